/*
 * Finds points on a rectangle's rim and uses two opposite corners to place a tooltip beside its
 * source.
 */
#include "ui/Anchors.h"

#include <algorithm>

#include "platform/controls/Box.h"

namespace halcyon {
namespace {

constexpr float CornerReach = 0.94f;

float Sign(int value) { return static_cast<float>((value > 0) - (value < 0)); }

// What is too large to fit at all keeps its beginning in view.
float KeepInside(float start, float length, float room) { return std::max(0.0f, std::min(start, room - length)); }

}  // namespace

Point GetAnchorPosition(Rect root, int x, int y) {
  // The lower right corner of a 100 by 100 cell comes out at 97, 97 from its upper left.
  const float reach = x != 0 && y != 0 ? CornerReach : 1;
  return root.Center() + Point{Sign(x) * reach * root.Width / 2, Sign(y) * reach * root.Height / 2};
}

Routine ShowTooltip(Box& tooltip, Rect src, Size parent) {
  // Hidden until it is placed, so that it isn't seen at its old position during the wait.
  tooltip.SetActive(false);
  co_await EndOfFrame();

  const Rect box = tooltip.GetRect();
  const Point lowerRight = GetAnchorPosition(src, 1, 1);
  const Point upperLeft = GetAnchorPosition(src, -1, -1);
  // Each axis flips on its own. In a parent 800 wide, a box of 150 at X 700 would end at 850, so
  // it goes left of the source.
  const float x = lowerRight.X + box.Width <= parent.Width ? lowerRight.X : upperLeft.X - box.Width;
  const float y = lowerRight.Y + box.Height <= parent.Height ? lowerRight.Y : upperLeft.Y - box.Height;
  tooltip.MoveTo({KeepInside(x, box.Width, parent.Width), KeepInside(y, box.Height, parent.Height)});
  tooltip.SetActive(true);
}

}  // namespace halcyon
