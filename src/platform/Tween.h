#pragma once

#include <functional>

#include "platform/Routine.h"

namespace halcyon {

enum class Ease { Linear, InQuad, OutQuad, OutSine, InOutSine };

float Eased(Ease ease, float fraction);

// Hands `apply` a value each frame, beginning now with `from` and ending on exactly `to`.
Routine Tween(float from, float to, float seconds, Ease ease, std::function<void(float)> apply);

}  // namespace halcyon
