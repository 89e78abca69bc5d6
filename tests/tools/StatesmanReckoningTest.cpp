#include <gmock/gmock.h>

#include <vector>

#include "StatesmanDesk.h"

namespace halcyon::campaign {
namespace {

using ::testing::ElementsAre;

// The warming of a gift as the envoys' tab words it: the bitterest enemies gain most.
float UsualGift(float relation) { return relation < 1 ? 3.0f : relation < 2 ? 2.0f : 1.0f; }

TEST(StatesmanReckoningTest, CountsTheGiftsToAnAllianceAndTheEnvoyWhoSealsIt) {
  struct Case {
    float Relation;
    float Gift;
    int Envoys;
  };
  const Case cases[] = {
      {8.0f, 1, 1},   // ready: the alliance alone
      {7.5f, 1, 2},   // one gift short
      {6.0f, 1, 3},   // the second gift lands exactly on the threshold
      {7.9f, 4, 2},   // a generous gift overshoots, and counts once
      {10.0f, 1, 1},  // warmer than needed
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EnvoysToAlly(c.Relation, [&](float) { return c.Gift; }), c.Envoys) << c.Relation << " by " << c.Gift;
  }
}

TEST(StatesmanReckoningTest, AnEnemyWarmsFastAtFirstAndThenByOnes) {
  // 0.5 + 3 = 3.5, then five gifts of one to 8.5, then the alliance.
  EXPECT_EQ(EnvoysToAlly(0.5f, UsualGift), 7);
  // 1.5 + 2 = 3.5, the same road from there.
  EXPECT_EQ(EnvoysToAlly(1.5f, UsualGift), 7);
}

TEST(StatesmanReckoningTest, GiftsThatWarmNothingNeverReachAnAlliance) {
  EXPECT_LT(EnvoysToAlly(5, [](float) { return 0.0f; }), 0);
  EXPECT_LT(EnvoysToAlly(5, [](float) { return 0.01f; }), 0);
}

TEST(StatesmanReckoningTest, ShipsGoToTheBestRoutesUntilTheFleetRunsOut) {
  const std::vector<Route> routes{
      {.Worth = 1.2f, .MostShips = 10},
      {.Worth = 1.5f, .MostShips = 4},
      {.Worth = 1.3f, .MostShips = 5},
  };
  EXPECT_THAT(ShipsFor(routes, 12, {0}, 1.1f), ElementsAre(3, 4, 5));
  EXPECT_THAT(ShipsFor(routes, 2, {0}, 1.1f), ElementsAre(0, 2, 0));
}

TEST(StatesmanReckoningTest, ARouteWorthTooLittleGetsNoShipsHoweverManyAreIdle) {
  const std::vector<Route> routes{{.Worth = 1.05f, .MostShips = 10}, {.Worth = 2, .MostShips = 1}};
  EXPECT_THAT(ShipsFor(routes, 50, {0}, 1.1f), ElementsAre(0, 1));
}

TEST(StatesmanReckoningTest, RoutesThatDrawOnOneBudgetShareIt) {
  // Two purchases spend the same gold; a sale draws on its own goods.
  const std::vector<Route> routes{
      {.Worth = 1.4f, .MostShips = 10, .Budget = 0, .CostPerShip = 50},
      {.Worth = 1.3f, .MostShips = 10, .Budget = 0, .CostPerShip = 50},
      {.Worth = 1.2f, .MostShips = 10, .Budget = 1, .CostPerShip = 50},
  };
  EXPECT_THAT(ShipsFor(routes, 100, {320, 120}, 1.1f), ElementsAre(6, 0, 2));
  // A budget already overspent takes no ships rather than giving some back.
  EXPECT_THAT(ShipsFor(routes, 100, {-100, 60}, 1.1f), ElementsAre(0, 0, 1));
}

}  // namespace
}  // namespace halcyon::campaign
