#pragma once

#include <QQuickItem>

#include <string>
#include <vector>

namespace halcyon::LayoutFaults {

// What a window shows wrongly, found among the items of its design canvas and told in words. Lengths are in design
// pixels, whatever the size and density of the window.

// Labels that shrank as far as they may and still had to cut their text short, and texts that the window's edge or a
// clipping item other than a scrolling list cuts through.
std::vector<std::string> CutTexts(const QQuickItem& canvas);
// Pairs of shown texts painted one on the other. A text may lie over another only on a surface of its own (one that
// `covers`, such as a window, a menu, a tooltip or a cloud) that is painted over the other.
std::vector<std::string> OverlappingTexts(const QQuickItem& canvas);
// Shown, enabled targets of a finger smaller than one, and slider tracks too short to set a value by a finger.
std::vector<std::string> SmallTargets(const QQuickItem& canvas);

}  // namespace halcyon::LayoutFaults
