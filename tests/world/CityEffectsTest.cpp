/*
 * Checks when the effects attached to a city are applied and taken back as it appears, allies,
 * trades and fights. Probe swaps a city's own effects for three known ones that feed separate
 * figures on Game(), so each figure reads as the number of applications in force. The last test
 * applies the real effects directly and checks their texts on both maps.
 */
#include "economy/EffectSystem.h"
#include "services/LocalizationSystem.h"
#include "state/Content.h"
#include "world/WorldMap.h"
#include "world/WorldTest.h"

namespace halcyon {
namespace {

// Counts applications, by giving a city three effects that each add 1 to a figure of their own.
class CityEffectsTest : public WorldTest {
 protected:
  // Returns the city after it has appeared. The figures are zeroed before Meet, so the first
  // reading shows what the appearance itself applied.
  CityContext& Probe(std::string_view id) {
    City& record = _records.emplace_back(Town(id).Model());
    record.UnionEffect = Effect::Parse("oratory_chat_option=1");
    record.TradeEffect = Effect::Parse("ask_for_help_mod=1");
    record.AtWarEffect = Effect::Parse("add_raid_total_mod=1");
    Town(id).RestoreModel(record);
    Game().ImproveRelationChatBonus = Game().AskForHelpBonus = Game().RaidTotal = 0;
    return Meet(id, 100);
  }

  static float Unions() { return Game().ImproveRelationChatBonus; }
  static float Trades() { return Game().AskForHelpBonus; }
  static float Wars() { return Game().RaidTotal; }

 private:
  // A deque leaves its elements in place when it grows, so references to earlier records stay
  // valid while more cities are probed.
  std::deque<City> _records;
};

// Ephesus shows how to read a row: Union {1, 1, 0, 0, 0} means the effect came with the city, the
// first alliance added nothing, its end took the effect away and the second alliance did not bring
// it back.
TEST_F(CityEffectsTest, EachCityKeepsItsOwnTerms) {
  const struct {
    const char* City;
    // Applications in force: on appearing, then after each of two beginnings and two ends.
    std::array<float, 5> Union;
    std::array<float, 5> Trade;
    // On appearing, then after a raid, an invasion and an ambush.
    std::array<float, 4> War;
  } cases[] = {
      {"sardis", {0, 1, 0, 1, 0}, {0, 1, 0, 1, 0}, {0, 1, 2, 3}},
      {"troy", {0, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {0, 1, 1, 1}},
      {"corinth", {0, 1, 0, 1, 0}, {1, 1, 1, 1, 1}, {1, 1, 1, 1}},
      {"ephesus", {1, 1, 0, 0, 0}, {0, 1, 0, 1, 0}, {1, 1, 1, 1}},
      {"paris", {0, 1, 1, 1, 1}, {0, 1, 0, 1, 0}, {0, 0, 1, 1}},
      {"mecca", {0, 1, 1, 1, 1}, {0, 1, 1, 1, 1}, {0, 1, 2, 3}},
  };
  Begin("athens");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.City);
    // The first city not found opens the world map, and the rows after it run there, so the order
    // of rows matters.
    if (!Diplomacy().FindCityContext(test.City)) UnlockWorldMap();
    CityContext& city = Probe(test.City);
    std::vector unions{Unions()};
    std::vector trades{Trades()};
    std::vector wars{Wars()};

    for (const bool begins : {true, false, true, false}) {
      Diplomacy().SetCityAlliance(city, begins);
      if (begins) {
        city.TradeType = TradeType::Buy;
        Diplomacy().StartCityTrade(city);
      } else {
        Diplomacy().StopCityTrade(city, true);
      }
      unions.push_back(Unions());
      trades.push_back(Trades());
    }
    for (const AttackType attack : {AttackType::RaidGold, AttackType::Invade, AttackType::Ambush}) {
      Diplomacy().ApplyBattleResult(city, attack, 0, false);
      wars.push_back(Wars());
    }
    EXPECT_THAT(unions, testing::ElementsAreArray(test.Union));
    EXPECT_THAT(trades, testing::ElementsAreArray(test.Trade));
    EXPECT_THAT(wars, testing::ElementsAreArray(test.War));
  }
}

// The first war takes the figure from 1 to 0; peace and a second war must leave it at 0, not -1.
TEST_F(CityEffectsTest, TwoWarsWithEphesusCostItsUnionEffectOnce) {
  Begin("athens");
  CityContext& ephesus = Probe("ephesus");
  for (const float change : {-10.0f, 10.0f, -10.0f}) Diplomacy().AddCityRelationToPlayer(ephesus, change);
  EXPECT_EQ(Unions(), 0);
}

// The fixture fails on whatever an effect logs.
TEST_F(CityEffectsTest, EveryCityAndRegionHasItsTextsAndEveryEffectApplies) {
  Begin("sparta");
  LocalizationSystem texts(Records().Languages);
  texts.Initialize();
  for (const OpenedMap map : {OpenedMap::Greece, OpenedMap::World}) {
    if (map == OpenedMap::World) UnlockWorldMap();
    for (const CityContext& context : State().Cities) {
      const City& city = context.Model();
      SCOPED_TRACE(city.Name);
      EXPECT_TRUE(Texts().HasText("city_name_" + city.Id));
      EXPECT_TRUE(Texts().HasText(city.DescriptionId));
      if (city.Id == Home().Id) continue;
      for (const Effect& effect : {city.UnionEffect, city.TradeEffect, city.AtWarEffect}) {
        Effects().ApplyEffect(effect, +1);
        // Rejects an empty text, an effect key left untranslated and a placeholder left unfilled.
        EXPECT_THAT(Texts().ConvertEffects({&effect, 1}), testing::Not(testing::ContainsRegex("^$|effect_|[{]")));
      }
    }
    for (const Region* region : Records().Map(map).Regions) {
      EXPECT_TRUE(Texts().HasText("region_name_" + region->Id)) << region->Id;
      EXPECT_TRUE(Texts().HasText("region_type_" + region->Landscape->Id)) << region->Id;
    }
  }
}

}  // namespace
}  // namespace halcyon
