/*
 * Fills a stat's modifier slots by hand, has it recalculated and compares single terms and the
 * stored growth with sums worked out by hand. Calculate returns the term it is asked for; without
 * one it returns 0 and leaves its result in the stat's Growth. The stats are not independent: the
 * gold figures rest on the fleet and army values set earlier in the same test.
 */
#include "BareCityTest.h"

namespace halcyon {
namespace {

using enum StatModifierType;

class RecalculationTest : public BareCityTest {
 protected:
  // Sources of 100 in the first district slot, 20 from colonies and 8 from trade; a multiplier of 2.75.
  static void Furnish(StatContext& stat, StatModifierType district) {
    // The multiplier slots add up, 2 + 0.5 + 0.25, and FromTradeCost is taken off afterwards,
    // unmultiplied. These fractions are exact in binary, so EXPECT_EQ can compare the products.
    const std::pair<StatModifierType, float> filled[] = {{district, 100},       {FromColony, 20},  {FromTrade, 8},
                                                         {FromTradeCost, 3},    {FromDefaults, 2}, {FromEvents, 0.5f},
                                                         {FromExploring, 0.25f}};
    for (const auto& [slot, value] : filled) stat.SetModifier(slot, value);
  }

  static void ExpectTerms(const StatContext& stat, std::initializer_list<std::pair<StatTerm, float>> terms) {
    for (const auto& [term, value] : terms) {
      EXPECT_EQ(Stats().Calculate(stat.Model(), term), value) << stat.ModelId << ", term " << static_cast<int>(term);
    }
  }

  static float Growth(const StatContext& stat) {
    EXPECT_EQ(Stats().Calculate(stat.Model()), 0);
    return stat.Growth.Value();
  }
};

TEST_F(RecalculationTest, OnlyGainsAreMultipliedAndNeverByLessThanZero) {
  const struct {
    // With 100 people eating 7, food of 50 at events 1 gives 50 * 2 - 7 = 93, but a shortfall of
    // -50 is taken as it is: -50 - 7 = -57. Events of -3 would turn the multiplier negative, so it
    // stops at 0 and leaves -7. A negative raw bonus is still multiplied: -10 * 2 - 7 = -27.
    float Food, Events, Bonus, Growth;
  } cases[] = {{0, 0, 0, -7}, {50, 1, 0, 93}, {-50, 1, 0, -57}, {50, -3, 10, -7}, {-50, -3, 0, -57}, {0, 1, -10, -27}};

  StatContext& population = Stats().Population();
  population.CurValue.SetValue(100);
  for (const auto& [food, events, bonus, growth] : cases) {
    population.SetModifier(FromEvents, events);
    Game().PopulationGrowthRawBonus.SetValue(bonus);
    // The forecast takes the food as an argument, while the slot still holds the food of the
    // previous case.
    EXPECT_EQ(Stats().CalculatePopulationGrowth(food), growth) << food << " " << events;
    population.SetModifier(FromLocationFields, food);
    EXPECT_EQ(Growth(population), growth) << food << " " << events;
  }
}

TEST_F(RecalculationTest, EachTermOfEachStat) {
  using enum StatTerm;
  // Halves the trade of population, production, culture and gold from 8 to 4; the army's 8 stays
  // whole.
  Game().GoldFromTradeModifier.SetValue(0.5f);
  Game().HasBizantiaBonus.SetValue(true);

  StatContext& population = Stats().Population();
  Furnish(population, FromLocationHarbor);
  population.CurValue.SetValue(100);
  Game().PopulationGrowthRawBonus.SetValue(4);
  // Events counts the bonus on top of its share of the total: 10'128 * 0.5 + 10'004 = 15'068.
  ExpectTerms(population, {{Locations, 100},
                           {Colony, 20},
                           {Trade, 4},
                           {Bonus, 10'004},
                           {Total, 10'128},
                           {Consumption, 7},
                           {TradeCost, 3},
                           {Defaults, 10'128},
                           {Events, 15'068},
                           {Exploring, 2532}});
  // The helper is qualified because StatTerm also has a Growth, which the using enum in this body
  // puts in front of it.
  EXPECT_EQ(RecalculationTest::Growth(population), 10'128 * 2.75f - 7 - 3);

  Furnish(Stats().Production(), FromLocationGold);
  Game().IsSuperCraftReached.SetValue(true);
  // The bonus is spread over two terms: 600'124 + 300'000 in Defaults and 300'062 + 300'000 in
  // Events.
  ExpectTerms(Stats().Production(), {{Bonus, 600'000}, {Total, 600'124}, {Defaults, 900'124}, {Events, 600'062}});
  EXPECT_EQ(RecalculationTest::Growth(Stats().Production()), 600'124 * 2.75f - 3);

  Furnish(Stats().Culture(), FromLocationProduction);
  Techs().FindContext("philosopher_stone_1")->Researched.SetValue(true);
  ExpectTerms(Stats().Culture(), {{Bonus, 350'000}, {Total, 350'124}, {Defaults, 400'124}, {Events, 475'062}});
  EXPECT_EQ(RecalculationTest::Growth(Stats().Culture()), 350'124 * 2.75f - 3);

  Furnish(Stats().Fleet(), FromLocationHarbor);
  Stats().Fleet().CurValue.SetValue(40);
  Game().FleetConsumption.SetValue(0.06f);
  // The fleet leaves out colonies, trade, trade cost and exploring, so its multiplier is 2.5. Its
  // consumption of 40 * 0.06 = 2.4 counts as 2.
  ExpectTerms(Stats().Fleet(), {{Locations, 100}, {Consumption, 2}, {Defaults, 100}, {Events, 50}, {Colony, 0}});
  EXPECT_EQ(RecalculationTest::Growth(Stats().Fleet()), 100 * 2.5f - 2);

  Furnish(Stats().Army(), FromLocationArmy);
  Stats().Army().CurValue.SetValue(60);
  Game().FreeArmyBonus.SetValue(12);
  ExpectTerms(Stats().Army(), {{Trade, 8}, {TradeCost, 3}, {Total, 140}, {Events, 70}, {Exploring, 35}});
  EXPECT_EQ(RecalculationTest::Growth(Stats().Army()), 140 * 2.75f - 3);

  StatContext& gold = Stats().Gold();
  Furnish(gold, FromLocationCulture);
  gold.SetModifier(FromTaxes, 2);
  gold.CurValue.SetValue(400);
  Game().BankModifier.SetValue(1.25f);
  Game().AthensMonumentLevel.SetValue(1);
  Game().ConstructionUpkeep.SetValue(9);
  // Taxes double the district's 100. The bank pays 400 * 0.25 = 100, which shows up in Defaults.
  // Consumption is 30 for the 60 soldiers, 40 for the 40 ships, 9 for buildings and 3 for trade
  // cost.
  ExpectTerms(gold, {{Locations, 200},
                     {Trade, 4},
                     {Colony, 20},
                     {Bonus, 800'100},
                     {Total, 800'324},
                     {Defaults, 800'424},
                     {Events, 1'200'162},
                     {ArmyUpkeep, 30},
                     {FleetUpkeep, 40},
                     {ConstructionUpkeep, 9},
                     {Consumption, 82},
                     {StatTerm::Growth, 800'324 * 2.75f - 82}});
}

TEST_F(RecalculationTest, AskingForATermStopsTheSumThere) {
  StatContext& population = Stats().Population();
  Furnish(population, FromLocationFields);
  // A marker that no step of the sum would produce, so an untouched Growth can be told from a
  // written one.
  population.Growth.SetValue(-1);
  population.CurValue.SetValue(130);
  Game().PopulationRawMax.SetValue(120);

  Stats().CalculatePopulation(StatTerm::Locations);
  EXPECT_EQ(population.Growth.Value(), -1);
  Stats().CalculatePopulation(StatTerm::Trade);
  // Growth is written in stages: here it holds the multiplied sources, with consumption not yet
  // taken off.
  EXPECT_EQ(population.Growth.Value(), 128 * 2.75f);
  Stats().CalculatePopulation(StatTerm::Total);
  EXPECT_EQ(population.CurValue.Value(), 130);
  Stats().CalculatePopulation();
  EXPECT_EQ(population.CurValue.Value(), 120);
}

TEST_F(RecalculationTest, GoldScalesItsTradeByTheSignOfTheSlot) {
  Game().GoldFromTradeModifier.SetValue(-1);
  for (StatContext* stat : {&Stats().Gold(), &Stats().Population()}) {
    stat->SetModifier(FromTrade, 10);
    stat->SetModifier(FromEvents, 1);
  }
  // Gold goes by the slot's own 10, a gain, and multiplies: 10 * -1 * 2 = -20. Population goes by
  // the resulting -10, a loss, and leaves it unmultiplied.
  EXPECT_EQ(Growth(Stats().Gold()), -20);
  EXPECT_EQ(Growth(Stats().Population()), -10);
}

TEST_F(RecalculationTest, AMonumentBeyondTheLastLevelPaysAsTheLast) {
  Game().AthensMonumentLevel.SetValue(6);
  EXPECT_EQ(Growth(Stats().Gold()), 500'000'000);
}

TEST_F(RecalculationTest, ALimitThatNoFloatHoldsEndsTheTrim) {
  Stats().Population().CurValue.SetValue(3e9f);
  Game().PopulationRawMax.SetValue(MaxInt);
  Stats().CalculatePopulation();
  // MaxInt, 2147483647, has no float of its own and rounds to 2147483648, so the trimmed value
  // ends one above the integer limit and must be accepted there.
  EXPECT_EQ(Stats().Population().CurValue.Value(), 2147483648.0f);
}

}  // namespace
}  // namespace halcyon
