/*
 * Checks where the anchors of a cell fall, and on which side of a cell a tooltip opens on a screen
 * of 1000 by 800.
 */
#include "platform/controls/Box.h"
#include "support/SandboxTest.h"
#include "ui/Anchors.h"

namespace halcyon {
namespace {

using AnchorsTest = SandboxTest;

TEST_F(AnchorsTest, OnlyCornersAreDrawnIn) {
  const Rect cell{100, 200, 200, 100};
  EXPECT_EQ(GetAnchorPosition(cell, 0, 0), (Point{200, 250}));
  EXPECT_EQ(GetAnchorPosition(cell, 0, 5), (Point{200, 300}));
  EXPECT_EQ(GetAnchorPosition(cell, -3, 0), (Point{100, 250}));
  // The corner itself is (300, 200); it is drawn in by 3% of each side, 6 and 3.
  EXPECT_EQ(GetAnchorPosition(cell, 1, -1), (Point{294, 203}));
}

TEST_F(AnchorsTest, ATooltipOpensWhereItFits) {
  // At x 800, opening rightwards from 897 would pass 1000, so the tooltip ends at the left corner:
  // 803 - 300 = 503. The last one fits neither way and goes to 0, 0.
  const struct {
    Point Cell;
    Size Tooltip;
    Point Expected;
  } cases[] = {
      {{0, 0}, {300, 200}, {97, 97}},       {{800, 0}, {300, 200}, {503, 97}}, {{0, 700}, {300, 200}, {97, 503}},
      {{800, 700}, {300, 200}, {503, 503}}, {{400, 300}, {600, 900}, {0, 0}},
  };
  for (const auto& [cell, size, expected] : cases) {
    Box tooltip;
    tooltip.StartRoutine(ShowTooltip(tooltip, {cell.X, cell.Y, 100, 100}, {1000, 800}));
    EXPECT_FALSE(tooltip.IsActive());
    // Resized after the routine has started: the position must follow the size at the next frame.
    tooltip.resize(size.Width, size.Height);
    Step();
    EXPECT_TRUE(tooltip.IsActive());
    EXPECT_EQ(tooltip.GetRect(), (Rect{expected.X, expected.Y, size.Width, size.Height})) << cell.X << ',' << cell.Y;
  }
}

}  // namespace
}  // namespace halcyon
