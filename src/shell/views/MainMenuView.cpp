/*
 * Picks one of two fixed places for the other game's button by the screen's shape.
 */
#include "shell/views/MainMenuView.h"

namespace halcyon {
namespace {

constexpr float WideScreen = 1.7f;

}  // namespace

VantrelPlacement VantrelPlacement::For(Size screen) {
  // 1600 by 1200 is 1.33 and goes left; 1920 by 1080 is 1.78 and goes to the top middle.
  if (screen.Width / screen.Height < WideScreen) return {{0, 0.5f}, {0, 0.5f}, {55, 225}};
  return {{0.5f, 1}, {0.5f, 1}, {0, -62}};
}

}  // namespace halcyon
