#pragma once

#include "platform/Random.h"

namespace halcyon {

// Goes off now and then, a few whole seconds apart.
class AnimationTrigger {
 public:
  // True when it goes off.
  bool Advance(float seconds) {
    _timeElapsed -= seconds;
    if (_timeElapsed >= 0) return false;
    _timeElapsed += static_cast<float>(Random::Decoration().Range(DelayMin, DelayMax));
    return true;
  }

 private:
  static constexpr int DelayMin = 1;
  static constexpr int DelayMax = 5;

  // Each starts at a moment of its own, or the whole city would move in step.
  float _timeElapsed = Random::Decoration().Range(0.0f, float{DelayMax});
};

}  // namespace halcyon
