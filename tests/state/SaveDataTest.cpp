/*
 * Checks that ReadSave restores what WriteSave wrote and refuses damaged text. The fixture fills a
 * game with contexts of every kind; tests change it through _state, write _save and read the text
 * back against the same content. Some compare exact text or bytes, which pins down the format.
 * Others put a single odd value into a good save and show which deviations are tolerated and which
 * give an empty result.
 */
#include <nlohmann/json.hpp>

#include <bit>
#include <cmath>

#include "state/GameState.h"
#include "state/SaveData.h"
#include "state/SmallContent.h"

namespace halcyon {
namespace {

using Json = nlohmann::ordered_json;
using testing::ElementsAre;
using testing::HasSubstr;

// Gives the names in the order of the text, which works because ordered_json keeps that order; the
// plain json type would sort them.
std::vector<std::string> Keys(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& member : object.items()) keys.push_back(member.key());
  return keys;
}

// A game with one context of every kind.
class SaveDataTest : public SmallContentTest {
 protected:
  SaveDataTest() {
    const GameModel& home = *_content.Homes[0];
    _state.Stats.Add(*_content.Stats[0]);
    _state.Locations.Add(*home.Locations[0]);
    _state.Constructions.Add(*home.Constructions[0]);
    _state.Techs.Add(*home.Techs[0]);
    _state.Cities.Add().ModelId = "greece.sparta";
    _state.Regions.Add().ModelId = "crete";
    _state.Events.Add().ModelId = "Plague";
    _state.EventBattles.Add().Attacker = {"huns", {"shields/huns"}, 22e6f, 3, 1.1f, false};
  }

  std::optional<SaveData> Read(std::string_view text) const { return ReadSave(text, _content); }

  // Reads the save with one value, named by a JSON pointer, replaced.
  std::optional<SaveData> ReadWith(const std::string& pointer, const std::string& value) const {
    // The value goes in as text, not as a JSON value, so it may be something the library would not
    // hold, such as 1e999. The marker "@" is set first and then replaced together with its quotes.
    // A pointer that names nothing makes at() throw, so a misspelt path fails the test instead of
    // passing as an unreadable save.
    Json json = Json::parse(WriteSave(_save));
    json.at(Json::json_pointer(pointer)) = "@";
    return Read(Replaced(json.dump(), "\"@\"", value));
  }

  // The order of these three members matters: _save takes records from _content, and _state refers
  // to the game that _save holds.
  const Content _content = Load();
  SaveData _save{{3, "Gorgo", 1, "sparta", "militia", "First", "1/2/26", SaveType::Manual, "1.0"},
                 std::make_shared<GameState>(PlayerProfile{_content.Homes[0], _content.Paradigms[0], "Gorgo"})};
  GameState& _state = *_save.GameState;
};

TEST_F(SaveDataTest, TheTextIsCompactAndPropertiesArePacked) {
  StatContext& stat = _state.Stats[0];
  stat.Id = ContextId::Empty();
  stat.CurValue.SetValue(1500.5f);
  stat.MaxValue.SetValue(2000);
  stat.Growth.SetValue(12.25f);
  const std::string text = WriteSave(_save);

  EXPECT_THAT(text,
              testing::StartsWith(R"({"Entry":{"Id":3,"Ruler":"Gorgo","Turn":1,"CityId":"sparta",)"
                                  R"("ParadigmId":"militia","SaveName":"First","Date":"1/2/26","SaveType":3,)"
                                  R"("GameVersion":"1.0"},"GameState":{"GameContext":{"Id":{"_serializedGuid":[)"));
  // Packed values are the bytes of each number, lowest first: 2000 = 7 x 256 + 208 gives
  // [208,7,0,0], and the float 1500.5 has the bits 0x44BB9000, so it gives [0,144,187,68]. The
  // named members remain as empty objects.
  EXPECT_THAT(text, HasSubstr(R"("Stats":[{"Id":{"_serializedGuid":[]},"_fieldValues":[{"Array":[0,144,187,68]},)"
                              R"({"Array":[208,7,0,0]},{"Array":[0,0,68,65]}],"ModelId":"population",)"
                              R"("CurValue":{},"MaxValue":{},"Growth":{},"_modifiers":[)"));
  // An empty id is written as an empty list, and the reader puts another id in its place.
  EXPECT_NE(Read(text).value().GameState->Stats[0].Id, ContextId::Empty());
}

TEST_F(SaveDataTest, EveryContextHasItsMembersInOrder) {
  // These two are the first and the last packed value, so both ends of the list can be checked
  // below. In two's complement, -2 is [254,255,255,255].
  _state.GameContext.CompletedConstructions.SetValue(-2);
  _state.GameContext.HungerLimit.SetValue(5);
  const Json state = Json::parse(WriteSave(_save))["GameState"];

  EXPECT_THAT(Keys(state), ElementsAre("GameContext", "Blackboard", "Stats", "Locations", "Constructions", "Techs",
                                       "Cities", "Regions", "Events", "EventBattles"));
  EXPECT_THAT(Keys(state["EventBattles"][0]), ElementsAre("Id", "_fieldValues", "EventId", "Attacker", "Defender"));
  EXPECT_THAT(Keys(state["EventBattles"][0]["Attacker"]),
              ElementsAre("NameId", "Shield", "Power", "Army", "Modifier", "IsPlayer"));
  // This 87 counts members that are written by name, as the blackboard's packed list is empty. The
  // 87 below counts the packed values of the game context.
  EXPECT_EQ(state["Blackboard"].size(), 2u + 87);
  EXPECT_EQ(state["Blackboard"]["_fieldValues"].dump(), "[]");

  const Json& packed = state["GameContext"]["_fieldValues"];
  ASSERT_EQ(packed.size(), 87u);
  EXPECT_EQ(packed.front().dump(), R"({"Array":[254,255,255,255]})");
  EXPECT_EQ(packed.back().dump(), R"({"Array":[5,0,0,0]})");
  for (const auto& [list, count] : {std::pair("Locations", 4u),
                                    {"Constructions", 2},
                                    {"Techs", 2},
                                    {"Cities", 20},
                                    {"Regions", 7},
                                    {"Events", 2}}) {
    EXPECT_EQ(state[list][0]["_fieldValues"].size(), count) << list;
  }
}

TEST_F(SaveDataTest, AGameComesBackAsItWas) {
  GameContext& game = _state.GameContext;
  game.RulerName = "Λεωνίδας \"I\"\\\n";
  game.OpenedMapId.SetValue(OpenedMap::World);
  game.TrialStatus[Trial::Huns] = TrialOutcome::Won;
  _state.Blackboard.DiplomacyMarriageCities[3] = "troy";
  _state.Stats[0].SetModifier(StatModifierType::FromLocationArmy, 0.1f);
  _state.Locations[0].Efficiency[1] = 1.3f;
  _state.Techs[0].Researched.SetValue(true);
  _state.Cities[0].Status = CityStatus::Colony;
  const std::string text = WriteSave(_save);

  const SaveData loaded = Read(text).value();
  // Comparing the texts covers every member that is written, with no need to list them here.
  EXPECT_EQ(WriteSave(loaded), text);
  EXPECT_EQ(loaded.Entry, _save.Entry);
  EXPECT_EQ(loaded.GameState->GameContext.RulerName, game.RulerName);
  // Addresses are compared: the ids in the text must lead back to the records of the given
  // content, not to copies.
  EXPECT_EQ(&loaded.GameState->GameContext.Model(), _content.Homes[0]);
  EXPECT_EQ(loaded.GameState->GameContext.SelectedParadigm, _content.Paradigms[0]);
}

TEST_F(SaveDataTest, EveryFloatSurvivesToTheBitPlainOrPacked) {
  using Limits = std::numeric_limits<float>;
  for (const float value : {0.11f, -0.0f, 123456792.0f, Limits::max(), Limits::denorm_min(), Limits::infinity(),
                            -Limits::infinity(), Limits::quiet_NaN()}) {
    _state.GameContext.RaidTotal = value;
    _state.GameContext.GoldTotal.SetOrigin(value);
    const SaveData loaded = Read(WriteSave(_save)).value();
    // Bits are compared because == would reject a NaN that survived and accept a -0.0 that came
    // back as 0.0.
    EXPECT_EQ(std::bit_cast<int>(loaded.GameState->GameContext.RaidTotal), std::bit_cast<int>(value)) << value;
    EXPECT_EQ(std::bit_cast<int>(loaded.GameState->GameContext.GoldTotal.Value()), std::bit_cast<int>(value)) << value;
  }
}

TEST_F(SaveDataTest, ANameThatIsNotUnicodeIsMended) {
  _save.Entry.Ruler = "Gor\xFFgo";
  // The byte 0xFF never occurs in UTF-8. It comes back as the replacement character, and the save
  // stays readable.
  EXPECT_EQ(Read(WriteSave(_save)).value().Entry.Ruler, "Gor\uFFFDgo");
}

TEST_F(SaveDataTest, SavesOfOtherVersionsAreRead) {
  // An unknown member, a model that is gone, a third packed value and a second byte in a flag are
  // all passed over. The first byte of a flag decides: [2] counts as true and [0,9] as false.
  const std::string tech = R"({"Id":{"_serializedGuid":[1]},"_model":{"any":[]},"ModelId":"gone",)"
                           R"("_fieldValues":[{"Array":[2]},{"Array":[0,9]},{"Array":[1]}]})";
  const SaveData loaded = ReadWith("/GameState/Techs/0", tech).value();
  EXPECT_TRUE(loaded.GameState->Techs[0].Researched.Value());
  EXPECT_FALSE(loaded.GameState->Techs[0].Marked.Value());

  // Members missing from the text keep their defaults, here a delay of 10.
  EXPECT_EQ(ReadWith("/GameState/Blackboard", R"({"_fieldValues":[]})").value().GameState->Blackboard.MigrationDelay,
            10);
  EXPECT_TRUE(ReadWith("/GameState/Locations/0/ModelId", R"("sparta.gone")"));
}

TEST_F(SaveDataTest, ADamagedValueMakesTheSaveUnreadable) {
  // Packed data may be too long but not too short: one packed value for a technology, or three
  // bytes for a float, makes the save unreadable. Numbers must fit their field, so 2^64 - 1 as a
  // turn or 256 as a byte is refused, not wrapped. The deep nesting at the end must also give an
  // empty result instead of using up the stack.
  const std::pair<std::string, std::string> cases[] = {
      {"/Entry", "null"},
      {"/Entry/Id", "2147483647"},
      {"/Entry/Turn", "18446744073709551615"},
      {"/Entry/Turn", "1e30"},
      {"/Entry/SaveType", "4"},
      {"/Entry/Ruler", "7"},
      {"/Entry/CityId", R"("atlantis")"},
      {"/GameState/GameContext/ModelId", R"("atlantis")"},
      {"/GameState/GameContext/SelectedParadigmId", R"("")"},
      {"/GameState/GameContext/Difficulty", "-1"},
      {"/GameState/GameContext/TrialStatus/8", "4"},
      {"/GameState/GameContext/WinTurns", "[1,2,3,4,5,6]"},
      {"/GameState/GameContext/RaidTotal", "1e999"},
      {"/GameState/GameContext/RaidTotal", R"("much")"},
      {"/GameState/GameContext/_fieldValues/9/Array", "[6,0,0,0]"},  // the monument's level
      {"/GameState/Blackboard/TrialIndex", "10"},
      {"/GameState/Blackboard/DorianShield", "-1"},
      {"/GameState/Stats", "{}"},
      {"/GameState/Stats/0/_modifiers", "[0]"},
      {"/GameState/Stats/0/_fieldValues/2/Array", "[0,0,0]"},
      {"/GameState/Stats/0/_fieldValues/2/Array/0", "256"},
      {"/GameState/Techs/0/_fieldValues", R"([{"Array":[1]}])"},
      {"/GameState/Locations/0/Efficiency", "[1]"},
      {"/GameState/Cities/0/TradeStatId", R"("wine")"},
      {"/GameState/Events/0", std::string(200'000, '[') + std::string(200'000, ']')},
  };
  // Shows that ReadWith alone spoils nothing; otherwise a fault in the helper could let all the
  // cases below pass.
  ASSERT_TRUE(ReadWith("/Entry/Turn", "2"));
  for (const auto& [pointer, value] : cases) EXPECT_FALSE(ReadWith(pointer, value)) << pointer;

  // WriteSave writes this map number unchecked, so it is the reader that has to refuse it.
  _state.GameContext.OpenedMapId.SetValue(OpenedMap{3});
  EXPECT_FALSE(Read(WriteSave(_save)));
}

TEST_F(SaveDataTest, WhatIsNotAWholeSaveIsUnreadable) {
  const std::string text = WriteSave(_save);
  // Cuts the save at 0, 499, 998 and so on, each time short of its full length.
  for (std::size_t length = 0; length < text.size(); length += 499) EXPECT_FALSE(Read(text.substr(0, length)));
  for (const char* other : {"{}", "[]", "7", "\xFF\xFE garbage"}) EXPECT_FALSE(Read(other)) << other;
}

}  // namespace
}  // namespace halcyon
