/*
 * Checks how game effects, written as strings like name=argument=value, become player-facing text.
 * Most tests replace the text table with one template and a few names, then compare the converted
 * effect with the expected words. The text can depend on the city that leads the current game, so
 * tests that need one set it first. The last test keeps the full English table and runs the
 * shipped effects through it.
 */
#include "platform/DeviceLanguage.h"
#include "services/LocalizationSystem.h"
#include "state/Content.h"
#include "state/GameState.h"
#include "support/SandboxTest.h"

namespace halcyon {
namespace {

class EffectTextsTest : public SandboxTest {
 protected:
  EffectTextsTest() { _texts.LoadLanguage(DeviceLanguage::English); }
  // The current game is shared by the whole process, so it is cleared before the next test.
  ~EffectTextsTest() override { GameState::SetCurrent(nullptr); }

  // The city must be in the shipped records and have at least one paradigm, because both are used
  // without a check.
  static void Lead(std::string_view city) {
    const GameModel* home = FindById(Records().Homes, city);
    GameState::SetCurrent(std::make_shared<GameState>(PlayerProfile{home, home->Paradigms.front(), "Solon"}));
  }

  // Leaves a single text, with a few names for it to use.
  void Define(const std::string& key, const std::string& text) {
    // Loading replaces the whole table, so the English texts are gone afterwards and the names
    // below are all that an effect can use. The key and text are pasted between quotes, so neither
    // may contain a quote.
    _texts.LoadTable('"' + key + "\" \"" + text + R"("
      "common_thousands" "K"
      "common_million" "M"
      "stat_modifier_from_exploring" "explored"
      "location_title_woods" "Woods"
      "location_activity_temple_sparta" "stewards"
      "location_activity_temple_culture_sparta" "steward"
      "location_activity_fields" "farmers"
      "location_activity_center_gold" "townsman")");
  }

  std::string Convert(std::initializer_list<const char*> texts) const {
    std::vector<Effect> effects;
    for (const char* text : texts) effects.push_back(Effect::Parse(text));
    return _texts.ConvertEffects(effects);
  }

  LocalizationSystem _texts{Records().Languages};
};

// One row of a table: the effect to parse, the template stored for it and the words it should
// give.
struct Case {
  const char* Effect;
  // What follows the usual key.
  const char* Variant;
  const char* Text;
  const char* Expected;
};

// Rows with the same shape can differ in sign and scale: a population modifier of 0.25 shows as
// +25, a bank modifier of 0.25 as plain 25. A value that is no number, such as "much", counts as
// 0. Source 7 has a name in the table and source 8 has none, which leaves its slot blank.
TEST_F(EffectTextsTest, EachKindOfEffectChoosesItsTextAndFigures) {
  const Case cases[] = {
      {"add_fleet_limit=4e1", "", "{0}", "40"},
      {"modify_population_limit=0.25", "", "{0}", "+25"},
      {"add_bank_modifier=0.25", "", "{0}", "25"},
      {"add_bank_modifier=much", "", "{0}", "0"},
      {"add_limit_modifier_to_stat=fleet=-0.5", "_fleet", "{0}", "-50"},
      {"unlock_location=woods", "", "{0}", "Woods"},
      {"add_capacity_to_location=temple=1500", "", "{0} {1}", "1.5K stewards"},
      {"add_max_population_modifier_to_location=fields=0.5", "", "{0} {1}", "+50 farmers"},
      {"add_productivity_to_location=temple=culture=0.5", "", "{0} {1} {2}", "0.5 steward <sprite=2>"},
      {"add_efficiency_to_location=temple=culture=0.5", "", "{0} {1} {2}", "50 steward <sprite=2>"},
      {"add_efficiency_to_location=center=gold=0.5", "_center", "{0} {1} {2}", "50 townsman <sprite=5>"},
      {"add_city_trade_bonus=argos=0=0.25", "_3", "{0}", "25"},
      {"add_city_trade_bonus=argos=1=0.25", "_1", "{0}", "25"},
      {"add_city_trade_bonus=argos=2=0.25", "_2", "{0}", "25"},
      {"add_city_raid_stat_modifier=argos=4=0.25", "_4", "{0}", "25"},
      {"enable_city_relations_growth=argos=9", "", "{0}", "+0.2"},
      {"add_relation_to_all=2", "", "{0}", "+2"},
      {"add_modifier_to_stat=gold=7=0.5", "_gold", "{0}|{1}", "explored|+50"},
      {"add_modifier_to_stat=gold=8=0.5", "_gold", "{0}|{1}", "|+50"},
      {"add_modifier_to_stat_all=8=0.5", "_default", "{0}", "+50"},
      {"add_value_to_stat=army=2000", "", "{0} {1}", "<sprite=3> 2K"},
      {"add_free_stat_every_turns=1=12", "_1", "{0}", "12"},
      {"special_stat_turn_mod=4=-2", "_4", "{0}", "-2"},
      {"unlock_special_stat=3", "_3", "Traders", "Traders"},
      {"oratory_chat_option=0.125", "", "{0}", "0.125"},
      {"philosopher_stone", "", "{0}", "50K"},
      {"ares_monument=2", "", "{0}", "60M"},
      {"athens_monument=9", "", "{0}", "500M"},
  };
  // Names can depend on the leading city: the temple's workers are found under the keys ending in
  // _sparta, while those of the fields have no such ending.
  Lead("sparta");
  for (const auto& [effect, variant, text, expected] : cases) {
    // The effect add_limit_modifier_to_stat=fleet=-0.5 with variant _fleet stores its template as
    // effect_add_limit_modifier_to_stat_fleet. If the converter asked for any other key, it would
    // not find the template and the row would fail.
    Define("effect_" + Effect::Parse(effect).KeyName + variant, text);
    EXPECT_EQ(Convert({effect}), expected) << effect;
  }
}

// Here the caller supplies the key, and the figures can differ from those in a list of effects:
// efficiency at the center shows as +50, not 50, and needs no _center ending. For add_army_limit
// the result is the key itself.
TEST_F(EffectTextsTest, AParadigmSignsItsFiguresUnderTheCallersKey) {
  const Case cases[] = {
      {"add_population_limit=300=of|houses_1", "", "{0}", "300"},
      {"add_efficiency_to_location=center=gold=0.5", "", "{0}", "+50"},
      {"add_fleet_upkeep_modifier=-0.5", "", "{0}", "-50"},
      {"add_bank_modifier=0.25", "", "{0}", "25"},
      {"add_limit_modifier_to_stat=army=0.5", "_army", "{0}", "+50"},
      {"add_modifier_to_stat=gold=7=0.5", "", "{0}|{1}", "explored|+50"},
      {"add_army_limit=10", "", "{0}", "way"},
  };
  for (const auto& [effect, variant, text, expected] : cases) {
    Define(std::string("way") + variant, text);
    EXPECT_EQ(_texts.ConvertEffect("way", Effect::Parse(effect)), expected) << effect;
  }
}

TEST_F(EffectTextsTest, ALimitIsShownAsTheCitysTalentCorrectsIt) {
  Define("effect_add_population_limit", "{0}");
  Lead("sparta");
  // The effect says 57, but with Sparta leading the text shows 45.
  EXPECT_EQ(Convert({"add_population_limit=57=of|houses_1"}), "45");
}

TEST_F(EffectTextsTest, AListLeavesOutWhatHasNoWordsAndStopsAtAnEmptyEffect) {
  Define("effect_add_army_limit", "Army {0}");
  // The second and third effects have no text in this table, so they are dropped along with their
  // separators.
  EXPECT_EQ(Convert({"add_army_limit=1", "add_fleet_upkeep_modifier=0.5", "unheard_of=1", "add_army_limit=2"}),
            "Army 1; Army 2");
  EXPECT_EQ(Convert({}), "");

  // An empty effect replaces the whole result, and the logged error names the other effect in the
  // list.
  EXPECT_EQ(Convert({"unlock_pro_army", ""}), "NOT IMPLEMENTED");
  EXPECT_TRUE(TakeLog(LogType::Error, "Effect is missing, 'unlock_pro_army'"));
  EXPECT_EQ(_texts.ConvertEffect("way", Effect::Parse("")), "NOT IMPLEMENTED");
  EXPECT_TRUE(TakeLog(LogType::Error, "Effect is missing, key:'way'"));
}

TEST_F(EffectTextsTest, EveryShippedEffectHasItsWords) {
  // A faulty text still yields a non-empty string, such as its key or an error message, so the
  // comparisons with "" below would miss it. The watcher fails the test instead.
  const auto watch = _texts.OnFault([](TextFault, std::string_view key) { ADD_FAILURE() << "Faulty text " << key; });
  for (const GameModel* home : Records().Homes) {
    // Wording can change with the leading city, so each one leads in turn.
    Lead(home->Id);
    for (const Tech* tech : home->Techs) EXPECT_NE(_texts.ConvertEffects(tech->Effects), "") << tech->Name;
    for (const Construction* building : home->Constructions) {
      EXPECT_NE(_texts.ConvertEffects(building->Effects), "") << building->Name;
    }
    for (const OpenedMap map : {OpenedMap::Greece, OpenedMap::World}) {
      for (const City* city : Records().Map(map).Cities) {
        for (const Effect& effect : {city->UnionEffect, city->AtWarEffect, city->TradeEffect}) {
          // The pointer and the count pass a single effect, so one without words cannot hide
          // behind its neighbours.
          EXPECT_NE(_texts.ConvertEffects({&effect, 1}), "") << city->Name;
        }
      }
    }
  }
}

}  // namespace
}  // namespace halcyon
