/*
 * Bends the elapsed share of a duration by an easing curve and hands the blended value to a
 * callback, one step per frame, inside a routine that suspends between steps.
 */
#include "platform/Tween.h"

#include <cmath>
#include <numbers>

#include "platform/FrameClock.h"

namespace halcyon {

float Eased(Ease ease, float fraction) {
  constexpr float Pi = std::numbers::pi_v<float>;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return fraction * fraction;
    case Ease::OutQuad: return fraction * (2 - fraction);
    case Ease::OutSine: return std::sin(fraction * Pi / 2);
    case Ease::InOutSine: return (1 - std::cos(fraction * Pi)) / 2;
  }
  return fraction;
}

Routine Tween(float from, float to, float seconds, Ease ease, std::function<void(float)> apply) {
  for (float elapsed = 0; elapsed < seconds; elapsed += FrameClock::DeltaTime()) {
    apply(std::lerp(from, to, Eased(ease, elapsed / seconds)));
    co_await NextFrame();
  }
  // Frames seldom land exactly on the end; a duration of zero comes straight here.
  apply(to);
}

}  // namespace halcyon
