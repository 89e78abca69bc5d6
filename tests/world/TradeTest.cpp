/*
 * Checks trade prices, the life of a trade route and the purchase of a city. The fixture begins
 * each test as Corinth with ten traders, and Launch sets the ships at hand. TradeOrders opens,
 * staffs, improves and cancels a route for one city; the tests then read the effect in traders,
 * ships, stat modifiers and raised events.
 */
#include "world/TradeOrders.h"
#include "world/WorldTest.h"

namespace halcyon {
namespace {

using testing::Contains;
using testing::ElementsAre;

class TradeTest : public WorldTest {
 protected:
  TradeTest() {
    Begin("corinth");
    Game().Traders.SetValue(10);
  }

  static void Launch(float ships) { Stats().Fleet().CurValue.SetValue(ships); }
};

TEST_F(TradeTest, PricesFollowWhatACityHasAndWants) {
  // Sparta has soldiers and wants people; Sardis, a city of merchants, has production and wants soldiers.
  const struct {
    const char* City;
    TradeType Type;
    const StatContext& Goods;
    int Level;
    // A sale multiplies 50 by its factors and a purchase divides 50 by them: 760.5 for soldiers
    // sold to Sardis, about 3.57 for soldiers bought from Sparta.
    float PerShip;
  } cases[] = {
      {"sparta", TradeType::Sell, Stats().Population(), 0, 780},
      {"sparta", TradeType::Sell, Stats().Culture(), 5, 75},
      {"sardis", TradeType::Sell, Stats().Army(), 0, 10 * 0.9f * 1.3f * 1.3f * 50},
      {"sparta", TradeType::Buy, Stats().Population(), 0, 50 / 12.0f},
      {"sparta", TradeType::Buy, Stats().Army(), 0, 50 / (20 * 0.7f)},
      {"sardis", TradeType::Buy, Stats().Production(), 5, 50 / (0.7f * 0.5f * 0.7f)},
      {"sardis", TradeType::Buy, Stats().Gold(), 0, 0},
  };
  for (const auto& test : cases) {
    // Each row sets the level anew, so the 5 of one Spartan row doesn't leak into the next.
    Town(test.City).TradeLevel.SetValue(test.Level);
    EXPECT_FLOAT_EQ(World().GetTradeCostPerShip(Town(test.City), test.Goods.Model(), test.Type), test.PerShip)
        << test.City << ' ' << test.Goods.ModelId;
  }
}

TEST_F(TradeTest, ARouteIsOpenedStaffedImprovedAndCancelled) {
  CityContext& sardis = Meet("sardis", 40'000);
  TradeOrders orders(sardis);
  Launch(25.9f);
  orders.OpenTrade(TradeType::Sell, Stats().Culture().Model());
  // A request above the free fleet is cut to whole free ships: 25.9 gives 25.
  orders.AssignFleet(100);
  EXPECT_EQ(sardis.UsedFleet, 25) << "no more than are free";
  EXPECT_FLOAT_EQ(Stats().Culture()[StatModifierType::FromTrade], -25 * 50);
  EXPECT_FLOAT_EQ(Stats().Gold()[StatModifierType::FromTradeCost], -25 * 65);
  EXPECT_THAT(Events().TakeCalls(),
              ElementsAre("test RiskyInvestments", "test TradePartners", "test UsefulConnections", "test TradeRace"));

  // Opening took one trader and five improvements took five, leaving 4 of 10. The sixth order
  // finds the route at level 5 and takes nothing. Each level adds 0.5 to the relation.
  for (int order = 0; order < 6; ++order) orders.ImproveTrade();
  EXPECT_EQ(sardis.TradeLevel.Value(), 5);
  EXPECT_EQ(Game().Traders.Value(), 4);
  EXPECT_FLOAT_EQ(sardis.RelationToPlayer, 5.2f + 2.5f);

  Launch(25);
  orders.CancelTrade();
  EXPECT_EQ(Game().Traders.Value(), 6) << "an improved route returns two";
  EXPECT_EQ(Stats().Fleet().CurValue.Value(), 23);
  EXPECT_EQ(Game().UsedFleet.Value(), 0);
  EXPECT_EQ(Stats().Gold()[StatModifierType::FromTradeCost], 0);
}

TEST_F(TradeTest, CancellingCostsATenthOfTheFleet) {
  // A tenth is rounded, with 1 as the least: 14 gives 1, while 1.5 and 2.5 both come to 2.
  for (const auto& [fleet, cost] : {std::pair{0.0f, 1}, {14, 1}, {15, 2}, {25, 2}}) {
    Launch(fleet);
    EXPECT_EQ(TradeOrders::GetTradeCancelCost(), cost) << fleet;
  }
}

TEST_F(TradeTest, ASaleOfSoldiersEndsWhenTheyRunOut) {
  CityContext& sardis = Meet("sardis", 40'000);
  TradeOrders(sardis).OpenTrade(TradeType::Sell, Stats().Army().Model());
  PassTurns(1);
  EXPECT_EQ(Diplomacy().TradeRoutes(), 1) << "without ships it takes none";

  TradeOrders(sardis).AssignFleet(1);
  // One ship now carries soldiers off; the army can't keep it supplied, so the route closes and
  // gives back its one trader.
  PassTurns(1);
  EXPECT_EQ(Diplomacy().TradeRoutes(), 0);
  EXPECT_EQ(Game().Traders.Value(), 10);
}

TEST_F(TradeTest, TradeWithEveryoneIsRewardedOnce) {
  for (const char* id : {"athens", "sparta", "larissa", "knossos"}) {
    // Runs before each opening, so an award before the fourth city would fail. It also empties the
    // record.
    EXPECT_THAT(Events().TakeCalls(), testing::Not(Contains("show TradeEventBonus")));
    Town(id).Explored.SetValue(true);
    TradeOrders(Town(id)).OpenTrade(TradeType::Buy, Stats().Culture().Model());
  }
  // Reopening completes the trade with all four a second time, yet the event must not come again.
  TradeOrders(Town("athens")).CancelTrade();
  TradeOrders(Town("athens")).OpenTrade(TradeType::Buy, Stats().Culture().Model());
  EXPECT_THAT(Events().TakeCalls(), Contains("show TradeEventBonus").Times(1));
}

TEST_F(TradeTest, OnlyCorinthTradesWhileSmall) {
  EXPECT_TRUE(TradeOrders(Town("athens")).CanTrade());
  Begin("sparta");
  Game().Traders.SetValue(1);
  EXPECT_FALSE(TradeOrders(Town("athens")).CanTrade());
  Stats().Population().CurValue.SetValue(2000);
  EXPECT_TRUE(TradeOrders(Town("athens")).CanTrade());
}

TEST_F(TradeTest, LongTradeMakesACityCheapToBuy) {
  CityContext& athens = Town("athens");
  TradeOrders orders(athens);
  const auto price = static_cast<float>(athens.Model().BaseBuyOutCost);
  // Keeps the relation from sinking over the 35 turns played below.
  Game().RelationDecreaseFromTradeMod = 0;
  orders.OpenTrade(TradeType::Buy, Stats().Culture().Model());
  PassTurns(10);
  EXPECT_FLOAT_EQ(orders.CityBuyOutCost(), price * 0.8f);
  PassTurns(25);
  Events().Start("BuyingGreece");
  EXPECT_FLOAT_EQ(orders.CityBuyOutCost(), price * 0.2f);
  EXPECT_FALSE(orders.CanBuyCity());

  Events().Start("Revenge");
  Blackboard().InsultCityId = "athens";
  Stats().Gold().CurValue.SetValue(price);
  Events().TakeCalls();
  orders.BuyCity();
  EXPECT_TRUE(athens.IsColony());
  EXPECT_FALSE(orders.CanBuyCity());
  EXPECT_FLOAT_EQ(Stats().Gold().CurValue.Value(), price * 0.8f);
  // One trader went to the route and one to the purchase; the route stays open.
  EXPECT_EQ(Game().Traders.Value(), 8);
  EXPECT_EQ(Game().ConquredCities, 1);
  EXPECT_EQ(Diplomacy().TradeRoutes(), 1);
  EXPECT_TRUE(Blackboard().PlayerRevengeAttackSucceeded);
  EXPECT_THAT(Events().TakeCalls(), ElementsAre("test RestoreOfRome", "test UnionGreece", "show BoughtPolis",
                                                "city conquered", "end Revenge"));
}

}  // namespace
}  // namespace halcyon
