#pragma once

#include "platform/Geometry.h"
#include "platform/Routine.h"

namespace halcyon {

class Box;

// The point of a rectangle that the signs of x and y name: negative is left or top, positive right or bottom, and
// zero the middle. Corners are drawn in a little, so that a line to one ends on a rounded cell.
Point GetAnchorPosition(Rect root, int x, int y);

// Shows a tooltip at the corner of `src` where it fits into its parent, once its layout has reported its size.
// The tooltip must outlive the routine.
Routine ShowTooltip(Box& tooltip, Rect src, Size parent);

}  // namespace halcyon
