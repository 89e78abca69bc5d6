/*
 * Checks how stat changes run through StatSystem: losses of people reach the workers, amounts stop
 * at their bounds, and turns pay growth and train specialists. Most tests use Settle to set the
 * people and their districts, call one of the adders and read the results from the shared game
 * state. The surroundings count defeats, which shows when a loss ends the game.
 */
#include "BareCityTest.h"

namespace halcyon {
namespace {

using testing::ElementsAre;

class AddersTest : public BareCityTest {
 protected:
  // Writes the population directly instead of through AddPopulation, then lets the centre take
  // whoever has no district. With 8 people and seven workers, one stays idle there.
  static void Settle(float people, std::initializer_list<std::pair<const char*, int>> workers = {}) {
    Stats().Population().CurValue.SetValue(people);
    for (const auto& [district, count] : workers) Locations().SetPopulation(district, count);
    Stats().UpdateCenterPopulation();
  }

  static int Workers(std::string_view district) { return District(district).CurPopulation.Value(); }
};

TEST_F(AddersTest, ALossTakesTheWholePersonsThatItCrosses) {
  const struct {
    float People, Change;
    // What counts is the whole persons before and after. 10.2 - 2.5 = 7.7 leaves 7 farmers, 10.2 -
    // 0.3 = 9.9 leaves 9, and 10.5 - 0.1 = 10.4 costs nobody.
    int Farmers;
  } cases[] = {{10.2f, -2.5f, 7}, {10.2f, -0.3f, 9}, {10.5f, -0.1f, 10}};
  for (const auto& [people, change, farmers] : cases) {
    Settle(people, {{"fields", 10}});
    Stats().AddPopulation(change);
    EXPECT_EQ(Workers("fields"), farmers) << people << change;
  }
}

TEST_F(AddersTest, TheIdleDieFirstAndTheFarmersLast) {
  Settle(8, {{"fields", 1}, {"harbor", 1}, {"quarry", 1}, {"temple", 1}, {"barracks", 1}, {"market", 1}, {"woods", 1}});
  // The list is the order of death. Each district holds one person, so each loss must empty
  // exactly the next one, and the defeat comes with the eighth.
  for (const char* district : {"center", "barracks", "quarry", "market", "temple", "woods", "harbor", "fields"}) {
    ASSERT_EQ(Workers(district), 1) << district;
    EXPECT_EQ(_around.Defeats, 0);
    Stats().AddPopulation(-1);
    ASSERT_EQ(Workers(district), 0) << district;
  }
  EXPECT_EQ(_around.Defeats, 1);

  Stats().AddArmy(10);
  // With no people left the loss falls on the army, 10 - 3 = 7, and the defeat is reported again.
  Stats().AddPopulation(-3);
  EXPECT_EQ(Stats().Army().CurValue.Value(), 7);
  EXPECT_EQ(Stats().Population().CurValue.Value(), 0) << "an empty city, not one owed people";
  EXPECT_EQ(Workers("center"), 0);
  EXPECT_EQ(_around.Defeats, 2);
}

TEST_F(AddersTest, ALimitBelowNothingEmptiesTheCityAndEndsTheGame) {
  Settle(50, {{"fields", 20}});
  // The negative limit acts as zero, so the people end at 0 and not at -100.
  Game().PopulationRawMax.SetValue(-100);
  Stats().CalculatePopulation();
  EXPECT_EQ(Stats().Population().CurValue.Value(), 0);
  EXPECT_EQ(Workers("fields"), 0);
  EXPECT_EQ(_around.Defeats, 1);
}

TEST_F(AddersTest, AGainAboveTheLimitCutsPeopleAndWorkers) {
  Settle(130, {{"fields", 125}});
  Stats().Population().MaxValue.SetValue(120);
  // Even a gain applies the limit: 130 people become 120, and the 125 farmers follow them down.
  Stats().AddPopulation(5);
  EXPECT_EQ(Stats().Population().CurValue.Value(), 120);
  EXPECT_EQ(Workers("fields"), 120);
}

TEST_F(AddersTest, AmountsKeepTheirBoundsAndOnlyGainsAreTotalled) {
  Stats().AddArmy(300);
  // A negative kill must not add soldiers.
  Stats().KillArmy(-3);
  EXPECT_EQ(Stats().Army().CurValue.Value(), 300);
  Stats().AddArmy(-1000);
  EXPECT_EQ(Stats().Army().CurValue.Value(), 0);
  EXPECT_EQ(Game().ArmyTotal.Value(), 300);

  // The false keeps this gain out of GoldTotal. Gold, unlike the army, may go below zero: 100 -
  // 150 = -50.
  Stats().AddGold(100, false);
  Stats().AddGold(-150);
  EXPECT_EQ(Stats().Gold().CurValue.Value(), -50);
  EXPECT_EQ(Game().GoldTotal.Value(), 0);
  Stats().AddGold(1e10f);
  // MaxInt has no exact float; the nearest one is 2147483648.
  EXPECT_EQ(Stats().Gold().CurValue.Value(), 2147483648.0f);

  Game().UsedFleet.SetValue(20);
  Stats().AddFleet(7.9f);
  // Used ships cannot exceed the whole ships owned, so 7.9 leaves 7 of the 20 in use.
  EXPECT_EQ(Game().UsedFleet.Value(), 7);
  Stats().AddFleet(-50);
  EXPECT_EQ(Stats().Fleet().CurValue.Value(), 0);
}

TEST_F(AddersTest, TheArmyLimitCompoundsItsModifier) {
  Game().ArmyMaxRaw.SetValue(100);
  Game().ArmyMaxModifier.SetValue(1.5f);
  Stats().AddArmy(1000);
  EXPECT_EQ(Stats().Army().CurValue.Value(), 150);
  Stats().AddArmyMax(10);
  // The modified limit serves as the base of the next change: 100 * 1.5 = 150, then (150 + 10) *
  // 1.5 = 240.
  EXPECT_EQ(Stats().Army().MaxValue.Value(), 240);
  Stats().AddArmyMax(3e9f);
  EXPECT_EQ(Stats().Army().MaxValue.Value(), MaxInt);
}

TEST_F(AddersTest, ATurnPaysTheGrowthThatItBeganWith) {
  Settle(100, {{"quarry", 100}});
  Locations().AddProductivity("quarry", Stats().Production().Model(), 2);
  Locations().AddEfficiency("quarry", Stats().Production().Model(), 0.5f);
  Stats().CalculateAllStats();

  Stats().Update();
  // Each worker yields 2 * (1 + 0.5) = 3. The turn pays 100 * 3 = 300 although it ends with 93
  // workers, whose 93 * 3 = 279 is the growth for the next one.
  EXPECT_EQ(Workers("quarry"), 93);
  EXPECT_EQ(Stats().Production().CurValue.Value(), 300);
  EXPECT_EQ(Stats().Production().Growth.Value(), 279);
}

TEST_F(AddersTest, TheWorldMapPaysForEachTurnAfterTheScythians) {
  const struct {
    CityType Type;
    int Turn;
    float Production, Gold, Fleet, Army;
    int Traders;
  } cases[] = {{CityType::Trade, 120, 0, 0, 0, 0, 1},
               {CityType::Trade, 142, 3'500'000, 5'000'000, 40'000, 50'000, 1},
               {CityType::Culture, 142, 3'500'000, 5'000'000, 20'000, 50'000, 0},
               {CityType::War, 300, 58'800'000, 84'000'000, 0, 750'000, 0}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.Turn);
    // The type must be set before Found, which starts the new game from _city.
    _city.CityType = expected.Type;
    Found();
    Game().Turn.SetValue(expected.Turn);
    Game().BankModifier.SetValue(1.05f);
    // Takes 960,000 off the million that Found added.
    Stats().AddFleetMax(-960'000);
    for (StatContext& stat : State().Stats) stat.CurValue.SetValue(77);

    // Turn 142 pays for ten turns and turn 300 for 168, at 350,000 production and 500,000 gold
    // each. Turn 120 pays nothing but still clears the 77s, except in the first stat.
    Stats().ResetStatsForWorld();
    std::vector<float> amounts;
    for (const StatContext& stat : State().Stats) amounts.push_back(stat.CurValue.Value());
    EXPECT_THAT(amounts, ElementsAre(77, expected.Production, expected.Production, expected.Fleet, expected.Army,
                                     expected.Gold));
    EXPECT_EQ(Game().BankModifier.Value(), 1.01f);
    EXPECT_EQ(Game().Traders.Value(), expected.Traders);
    EXPECT_EQ(Game().Scouts.Value(), 2);
  }
}

TEST_F(AddersTest, SpecialistsTrainOnlyWhileThereIsWorkForThem) {
  using enum SpecialStat;
  _city.SpecialStatTurns = {{4, 4, 4, 4, 4}};
  Game().SpecialStatLocked[General] = true;
  Settle(100);
  // Four turns train one scout and the other three count towards the next. The remaining counters
  // stay at 0 because those specialists have no work or are locked.
  for (int turn = 0; turn < 7; ++turn) Stats().Update();
  EXPECT_EQ(Stats().GetSpecialist("scouts")->Value(), 1);
  EXPECT_THAT(Game().SpecialStatTurns, ElementsAre(3, 0, 0, 0, 0));
  EXPECT_EQ(Stats().GetSpecialist("scout"), nullptr);

  // Training now takes 4 - 2 = 2 turns. Three are already served, so the second scout arrives
  // without another turn and the counter returns to 0.
  Apply({"special_stat_turn_mod=0=-2"});
  Techs().ResearchTech("crops_1", false);
  EXPECT_EQ(Game().Scouts.Value(), 2);
  EXPECT_EQ(Game().SpecialStatTurns[Scout], 0);

  _around.ExploredCity = true;
  EXPECT_THAT(Stats().GetUnlockedSpecialStats(), ElementsAre(Scout, Envoy, Trader));
  Game().ColonyCities = 1;
  EXPECT_THAT(Stats().GetUnlockedSpecialStats(), ElementsAre(Scout, Envoy, Trader, Settler));
}

TEST_F(AddersTest, AnEnemyTakesNoMoreThanThereIsAndNoDebt) {
  Settle(300);
  Stats().AddCulture(40);
  Stats().AddProduction(50);
  Stats().AddGold(-60);
  Stats().ApplyBattleCasualties(LossType::Production, 20);
  EXPECT_EQ(Stats().Production().CurValue.Value(), 30);

  // Here 1 is a share and not an amount: it takes all 40 culture and all 30 production, while the
  // gold debt stays as it was.
  Stats().ApplyBattleCasualties(LossType::AllWealth, 1);
  EXPECT_EQ(Stats().Culture().CurValue.Value(), 0);
  EXPECT_EQ(Stats().Production().CurValue.Value(), 0);
  EXPECT_EQ(Stats().Gold().CurValue.Value(), -60);

  Stats().ApplyBattleCasualties(LossType::Population, 500);
  EXPECT_EQ(Stats().Population().CurValue.Value(), 0);
  EXPECT_EQ(_around.Defeats, 1);
}

}  // namespace
}  // namespace halcyon
