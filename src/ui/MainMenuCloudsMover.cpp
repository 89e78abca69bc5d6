/*
 * Shifts each cloud by its speed times the seconds passed and wraps it round.
 */
#include "ui/MainMenuCloudsMover.h"

namespace halcyon {

void MainMenuCloudsMover::Update(float deltaTime) {
  for (CloudView& cloud : _clouds.All()) {
    Rect rect = cloud.GetRect();
    rect.X += _moveDirection.X * MoveSpeed * deltaTime;
    rect.Y += _moveDirection.Y * MoveSpeed * deltaTime;
    // The right edge has passed zero. Adding the width puts the left edge just at the root's far
    // side.
    if (rect.X < 0) rect.X = _rootWidth + rect.Width;
    cloud.SetRect(rect);
  }
}

}  // namespace halcyon
