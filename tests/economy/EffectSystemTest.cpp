/*
 * Checks that effect texts do what they say once parsed and applied. The tests send texts through
 * Apply, with a sign for giving or taking back, and read the game state or the surroundings
 * afterwards. They cover effects that can be reverted, those that act again whatever the sign, and
 * faulty ones, which are logged without stopping the rest.
 */
#include "BareCityTest.h"
#include "economy/EffectActions.h"
#include "state/EffectGrammar.h"

namespace halcyon {
namespace {

using EffectSystemTest = BareCityTest;
using testing::ElementsAre;

TEST(EffectActions, EveryKeyButThePhilosophersStoneHasOne) {
  for (const auto& rule : EffectGrammar::Rules) {
    // Comparing two conditions checks both directions: the stone must have no action and every
    // other rule must have one.
    EXPECT_EQ(FindAction(rule.Key) == nullptr, rule.Key == EffectKey::PhilosopherStone) << rule.Name;
  }
}

TEST_F(EffectSystemTest, RevertingTakesBackWhatApplyingGave) {
  const CityContext& troy = AddNeighbour("troy");
  // Both amounts feed the table below. The ten people are idle in the centre, so a productivity of
  // 2 there gives 20, and 100 soldiers at 0.25 more upkeep cost 25 gold.
  Stats().AddPopulation(10);
  Stats().AddArmy(100);
  // Each row names an effect, a way to read one figure afresh, and the expected change. A change
  // of 0 also tests something: "all" skips the centre for capacity and the woods for the
  // population modifier, and trade bonus kind 3 leaves the sum of the two costs alone while kind 0
  // moves both, 0.5 + 0.5 = 1.
  const struct {
    const char* Text;
    std::function<float()> Figure;
    float Change;
  } cases[] = {
      {"add_population_limit=40", [] { return Stats().Population().MaxValue.Value(); }, 40},
      {"add_value_to_stat=population=10=max", [] { return Stats().Population().MaxValue.Value(); }, 10},
      {"add_value_to_stat=army=10=max", [] { return Stats().Army().MaxValue.Value(); }, 10},
      {"add_value_to_stat_from_raid=gold=10=max", [] { return Stats().Gold().CurValue.Value(); }, 10},
      {"add_army_upkeep_modifier=0.25", [] { return Stats().Gold().Growth.Value(); }, -25},
      {"add_food_consumption_mod=1", [] { return Game().FoodConsumption.Value(); }, 0.07f},
      {"add_limit_modifier_to_stat=fleet=0.5", [] { return Game().FleetMaxModifier.Value(); }, 0.5f},
      {"add_army_from_sell_mod=0.5", [] { return Game().ArmyFromTradeMod[TradeSide::Sell]; }, 0.5f},
      {"add_modifier_to_stat_all=6=0.5", [] { return Stats().Gold()[StatModifierType::FromEvents]; }, 0.5f},
      {"add_free_stat_every_turns=1=5", [] { return Game().FreeStatLifeTimes[FreeSpecialist::General]; }, 5},
      {"add_capacity_to_location=all=2", [] { return District("woods").MaxPopulation.Value(); }, 2},
      {"add_capacity_to_location=all=2", [] { return District("center").MaxPopulation.Value(); }, 0},
      {"add_max_population_modifier_to_location=all=1", [] { return District("market").MaxPopulationModifier.Value(); },
       1},
      {"add_max_population_modifier_to_location=all=1", [] { return District("woods").MaxPopulationModifier.Value(); },
       0},
      {"add_productivity_to_location=center=gold=2", [] { return Stats().Culture().Growth.Value(); }, 20},
      {"add_city_trade_bonus=troy=0=0.5", [&] { return troy.BuyCostModifier.Value() + troy.SellCostModifier.Value(); },
       1},
      {"add_city_trade_bonus=troy=2=0.5", [&] { return troy.SellCostModifier.Value() - troy.BuyCostModifier.Value(); },
       0.5f},
      {"add_city_trade_bonus=troy=3=0.5", [&] { return troy.BuyCostModifier.Value() + troy.SellCostModifier.Value(); },
       0},
      {"add_city_raid_stat_modifier=troy=4=0.5", [&] { return troy.RaidStatModifier[StatCategory::Gold]; }, 0.5f},
      {"enable_city_double_help=troy", [&] { return troy.IsDoubleHelp; }, 1},
      {"add_relation_to_all=2", [&] { return _around.Relations; }, 2},
  };
  for (const auto& [text, figure, change] : cases) {
    const float before = figure();
    Apply({text});
    // The comparison is exact, so both the change and its reversal must leave no rounding error.
    EXPECT_EQ(figure(), before + change) << text;
    Apply({text}, -1);
    EXPECT_EQ(figure(), before) << text;
  }
}

TEST_F(EffectSystemTest, UnlocksAndMonumentsIgnoreTheirSign) {
  const int armyLimit = Stats().Army().MaxValue.Value();
  Locations().AddPopulationLimitModifierToAllLocations(1);
  // The second pass repeats the effects instead of undoing them: the monument level reads 2 and
  // the event is raised twice, while the unlocks stay.
  for (const int sign : {+1, -1}) {
    Apply({"unlock_pro_army", "unlock_location=barracks", "ares_monument", "lycurgus_laws"}, sign);
  }
  EXPECT_EQ(Game().ArmyType, ArmyType::Pro);
  EXPECT_TRUE(District("barracks").Unlocked.Value());
  EXPECT_EQ(Stats().Army().MaxValue.Value(), armyLimit + 2 * District("barracks").Model().Capacity);
  EXPECT_EQ(Game().AthensMonumentLevel.Value(), 2);
  EXPECT_THAT(_around.Events, ElementsAre("LycurgusLaws", "LycurgusLaws"));
}

TEST_F(EffectSystemTest, AFaultyEffectIsLoggedAndSkipped) {
  const int limit = Game().PopulationRawMax.Value();
  int applied = 0;
  // The faults are a missing value, text for a number, a bad third part, an index past the five
  // specialists, and an unknown stat, location and city.
  for (const char* text : {"add_bank_modifier", "add_population_limit=abc", "add_population_limit=5=of|palace_1",
                           "unlock_special_stat=5", "add_value_to_stat=wine=1", "unlock_location=moon",
                           "add_city_raid_modifier=atlantis=1", "enable_city_double_help=atlantis"}) {
    // The good effect comes after the faulty one in the same list, so the bonus grows only if the
    // list is carried on to its end.
    Apply({text, "add_free_army_bonus=1"});
    EXPECT_TRUE(TakeLog(LogType::Error, "Invalid params for Effect: " + Effect::Parse(text).KeyName)) << text;
    EXPECT_EQ(Game().FreeArmyBonus.Value(), ++applied) << text;
  }
  EXPECT_EQ(Game().PopulationRawMax.Value(), limit);

  // A key without an action gives a warning and not an error, whether the grammar knows it or not.
  Apply({"summon_kraken=1", "philosopher_stone"});
  EXPECT_TRUE(TakeLog(LogType::Warning, "Unsupported effect: summon_kraken"));
  EXPECT_TRUE(TakeLog(LogType::Warning, "Unsupported effect: philosopher_stone"));
}

}  // namespace
}  // namespace halcyon
