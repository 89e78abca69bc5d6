/*
 * Checks that number conversions and arithmetic stop at the int limits, and that shuffling leaves
 * no item in its place.
 */
#include <gmock/gmock.h>

#include "core/ListExtensions.h"
#include "core/Numbers.h"

namespace halcyon {
namespace {

TEST(NumbersTest, ConversionsSaturate) {
  struct Case {
    float Value;
    int Floor, Truncated, Rounded;
  };
  // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. NAN converts to MinInt.
  for (const Case& c : std::initializer_list<Case>{{2.5f, 2, 2, 2},
                                                   {3.5f, 3, 3, 4},
                                                   {-2.5f, -3, -2, -2},
                                                   {2147483648.0f, MaxInt, MaxInt, MaxInt},
                                                   {-INFINITY, MinInt, MinInt, MinInt},
                                                   {NAN, MinInt, MinInt, MinInt}}) {
    SCOPED_TRACE(c.Value);
    EXPECT_EQ(SafeFloorToInt(c.Value), c.Floor);
    EXPECT_EQ(SafeTruncateToInt(c.Value), c.Truncated);
    EXPECT_EQ(SafeRoundToInt(c.Value), c.Rounded);
  }
  // 400 << 22 is 1,677,721,600 and still fits an int; four times that does not.
  EXPECT_EQ(SafeMultiply(400 << 22, 4), MaxInt);
  EXPECT_EQ(SafeSubtract(-2, MaxInt), MinInt);
}

TEST(ListExtensionsTest, ShuffleMovesEveryItemSoAPairAlwaysYieldsItsFirst) {
  Random random(7);
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 50; ++i) {
    std::vector list{1, 2, 3};
    ListExtensions::Shuffle(list, random);
    orders.insert(list);
    EXPECT_EQ(ListExtensions::GetRandom(std::vector{1, 2}, random), 1);
  }
  // Of the six orders of three items, these two alone leave none in place.
  EXPECT_THAT(orders, testing::ElementsAre(std::vector{2, 3, 1}, std::vector{3, 1, 2}));
  EXPECT_EQ(ListExtensions::GetRandom(std::vector<int>{}), std::nullopt);
}

}  // namespace
}  // namespace halcyon
