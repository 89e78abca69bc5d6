/*
 * Checks the figures of other cities and what they bring home through trade, colonies and raids.
 * AddNeighbour and AddRoute put cities into the shared state, the tests set their growth or the
 * cargo per ship, and StatSystem works out rates, ships and bonuses from these. Expected values
 * are mostly written as the sums behind them.
 */
#include "BareCityTest.h"

namespace halcyon {
namespace {

using enum StatModifierType;
using testing::ElementsAre;

class NeighboursTest : public BareCityTest {
 protected:
  // The stat and the growths are set before the ships are assigned, because the growth limits how
  // many ships a route can use. Repeated calls add further cities under the same id.
  CityContext& AddRoute(TradeType type, int ships) {
    CityContext& city = AddNeighbour("rhodes");
    city.TradeType = type;
    city.TradeStatId = "culture";
    city.CultureGrowth.SetValue(1000);
    city.GoldGrowth.SetValue(1000);
    Stats().AddCityUsedFleet(city, ships);
    return city;
  }

  static std::vector<int> Ships() {
    std::vector<int> ships;
    for (const CityContext& city : State().Cities) ships.push_back(city.UsedFleet);
    return ships;
  }
};

TEST(SizeClasses, AnAmountBelongsToTheFirstThresholdAboveIt) {
  const struct {
    int (*Rate)(float);
    float First, Second, Last;
  } tables[] = {{StatSystem::GetPopulationRate, 26, 38, 2'960'205},
                {StatSystem::GetArmyRate, 5, 8, 592'041},
                {StatSystem::GetProductionRate, 8, 15, 7'761'537},
                {StatSystem::GetCultureRate, 8, 16, 12'639'953},
                {StatSystem::GetGoldRate, 8, 13, 6'454'285}};
  for (const auto& [rate, first, second, last] : tables) {
    // An amount equal to a threshold belongs to the next class: for population 25.9 gives 1, 26
    // gives 2 and 38 gives 3. The last thresholds are small enough for a float to tell them from
    // the number just below.
    EXPECT_THAT((std::array{rate(first - 0.1f), rate(first), rate(second), rate(last - 1), rate(last)}),
                ElementsAre(1, 2, 3, 98, 99));
  }

  // Rates outside the table, such as 0 and 101, give a population of 0.
  const std::pair<int, int> populations[] = {{0, 0}, {1, 10}, {2, 25}, {3, 59}, {99, 2'995'919}, {101, 0}};
  for (const auto& [rate, population] : populations) EXPECT_EQ(StatSystem::GetPopulationByRate(rate), population);
}

TEST_F(NeighboursTest, GrowthFollowsSizeTypeAndLandscape) {
  using enum CityType;
  const Stat& population = Stats().Population().Model();
  const Stat& production = Stats().Production().Model();
  const Stat& culture = Stats().Culture().Model();
  const Stat& gold = Stats().Gold().Model();
  _landscape.ColonyBonus = {&culture, &gold};
  // Adds 20 * 0.01 = 0.2 to the factor of the trade colony below: (1 + 0.4 + 0.2) * 1,000,000 *
  // 3.2 = 5,120,000 gold.
  Game().ExploringColonyBonus.SetValue(20);

  // The growths are compared exactly as floats, so regrouping a product can change its last digit
  // and fail the test.
  const struct {
    CityType Type;
    bool Colony;
    const Stat& Of;
    float People, Growth;
  } cases[] = {{War, false, population, 1000, 1000 * 0.25f / 1779 * 436},
               {War, false, population, 200'000, 200'000 * 0.25f / 502'325 * (128'657 * 0.5f)},
               {War, false, population, 4e6f, 4e6f * 0.25f / 2'995'919 * 35'714 * 0.3f},
               {Mega, true, population, 1000, 1000 * 0.25f / 1779 * 436},
               {Mega, true, production, 1000, (1 - 0.4f) * 1000 * 0.8f},
               {Production, false, production, 500'000, (1 + 0.4f) * 500'000 * 1.6f},
               {Culture, false, culture, 2e6f, (1 + 0.2f) * 2e6f * 4.8f},
               {Trade, true, gold, 1e6f, (1 + 0.4f + 20 * 0.01f) * 1e6f * 3.2f},
               {War, false, Stats().Army().Model(), 1000, 1000 * 0.025f * 1.5f},
               {Trade, false, Stats().Fleet().Model(), 1000, 0}};
  for (const auto& [type, colony, stat, people, growth] : cases) {
    CityContext& city = AddNeighbour("troy", colony ? None : type);
    // A colony carries its kind in ColonyType and has no CityType; for other cities it is the
    // reverse.
    city.ColonyType = colony ? type : None;
    if (colony) city.Status = CityStatus::Colony;
    EXPECT_EQ(Stats().EvaluateCityStatGrowth(city, stat, people), growth) << stat.Id << " of " << people;
  }
}

TEST_F(NeighboursTest, AnOutgrownCityHurriesAndGreeceCapsItsSize) {
  CityContext& city = AddNeighbour("troy");
  // Sets both populations on each call, so the calls do not depend on their order.
  const auto growth = [&](float home, float people) {
    Stats().Population().CurValue.SetValue(home);
    city.Population.SetValue(people);
    Stats().UpdateCityStats(city);
    return city.PopulationGrowth.Value();
  };
  // The city hurries once home has more than 1.2 times its people: 121 against 100 does, 120 does
  // not.
  EXPECT_EQ(growth(121, 100), growth(120, 100) * 1.5f);

  // The cap cuts the people to 300,000 but not the growth, which matches that of 350,000 on the
  // world map.
  const float inGreece = growth(1, 350'000);
  EXPECT_EQ(city.Population.Value(), 300'000);
  Game().OpenedMapId.SetValue(OpenedMap::World);
  EXPECT_EQ(growth(1, 350'000), inGreece);
  EXPECT_EQ(city.Population.Value(), 350'000);
}

TEST_F(NeighboursTest, ColoniesAndRoutesFeedTheCityUntilThePlagueClosesIt) {
  _around.CargoPerShip = 30;
  const CityContext& seller = AddRoute(TradeType::Buy, 4);
  const CityContext& buyer = AddRoute(TradeType::Sell, 1);
  CityContext& colony = AddNeighbour("thebes");
  colony.Status = CityStatus::Colony;
  colony.ColonyType = CityType::Culture;
  colony.CultureGrowth.SetValue(500);

  // Runs again after the plague starts, so the updates must clear the earlier bonuses and not just
  // add none.
  const auto filled = [] {
    Stats().UpdateTradeBonuses();
    Stats().UpdateColonyStatModifiers();
    return std::array{Stats().Culture()[FromTrade], Stats().Gold()[FromTradeCost], Stats().Culture()[FromColony]};
  };
  // Four ships bring 4 * 30 = 120 culture for 200 gold, and one ship sells 50 culture for 30 gold.
  // The colony passes on a fifth of its 500.
  EXPECT_THAT(filled(), ElementsAre(120 - 50, 200 - 30, 100));
  // These values take the other city's side, so what it hands over is negative.
  EXPECT_THAT(seller.TradeStatValue, ElementsAre(0, 0, -120, 0, 200));
  EXPECT_THAT(buyer.TradeStatValue, ElementsAre(0, 0, 50, 0, -30));
  Game().PlagueBlocked = true;
  EXPECT_THAT(filled(), ElementsAre(0, 0, 0));
}

TEST_F(NeighboursTest, LostShipsLeaveTheRoutesInProportion) {
  _around.CargoPerShip = 10;
  for (const int ships : {10, 20, 30}) AddRoute(TradeType::Buy, ships);
  Stats().AddFleet(30);
  // The routes use 60 ships and only 30 exist, so each keeps half.
  EXPECT_THAT(Ships(), ElementsAre(5, 10, 15));
  EXPECT_EQ(Game().UsedFleet.Value(), 30);

  // Every route loses a ship, and one whose city has grown poor loses more.
  State().Cities[2].CultureGrowth.SetValue(35);
  Stats().AddFleet(-1);
  // With 29 ships for 30 the shares are 4.8, 9.7 and 14.5, rounded down. The third route then
  // drops to 3, as a growth of 35 fills no more at 10 a ship.
  EXPECT_THAT(Ships(), ElementsAre(4, 9, 3));
  EXPECT_EQ(Game().UsedFleet.Value(), 16);
}

TEST_F(NeighboursTest, ARouteWithoutAPriceTakesOneShipAndBringsNothing) {
  // Neither value gives a usable number of ships when a growth is divided by it.
  for (const float cargo : {0.0f, std::numeric_limits<float>::infinity()}) {
    _around.CargoPerShip = cargo;
    CityContext& city = AddRoute(TradeType::Buy, 5);
    Stats().UpdateCityMaxFleet(city);
    Stats().UpdateTradeBonuses();
    EXPECT_EQ(city.UsedFleet, 1);
    EXPECT_EQ(Stats().Culture()[FromTrade], 0);
  }
  // The first round's city is still there, so each of the two holds one ship.
  EXPECT_EQ(Game().UsedFleet.Value(), 2);
}

TEST_F(NeighboursTest, ARaidSparesTwoPeopleAndPaysAWarCityMore) {
  Stats().AddPopulation(1234);
  // A new city takes a tenth of the people, rounded down.
  EXPECT_EQ(Stats().GetNewCityPopulation(), 123);
  CityContext& city = AddNeighbour("troy");
  city.Population.SetValue(10);
  city.PopulationGrowth.SetValue(500);
  city.GoldGrowth.SetValue(100.5f);
  city.TradeStatValue[StatCategory::Culture] = -50;

  const auto loot = [&](const StatContext& stat) { return Stats().GetRewardFromRaid(city, stat.Model()); };
  // The growth of 500 would allow more, but of 10 people two must stay.
  EXPECT_EQ(loot(Stats().Population()), 8);
  // Three times the growth of 100.5 is 301.5, rounded down.
  EXPECT_EQ(loot(Stats().Gold()), 301);
  // Trade already takes more culture than the city makes, and the loot stops at 0 instead of
  // turning negative.
  EXPECT_EQ(loot(Stats().Culture()), 0);
  _city.CityType = CityType::War;
  // The war city's extra quarter comes on top of the 8, after the two people are spared.
  EXPECT_EQ(loot(Stats().Population()), 10);
}

}  // namespace
}  // namespace halcyon
