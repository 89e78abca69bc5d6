/*
 * Counts a delay down to below zero, then adds the next one, so that the overshoot carries over.
 */
#include "ui/AnimationTrigger.h"

#include "platform/Random.h"

namespace halcyon {

bool AnimationTrigger::Advance(float seconds) {
  _timeElapsed -= seconds;
  if (_timeElapsed >= 0) return false;
  _timeElapsed += static_cast<float>(Random::Decoration().Range(_delayMin, _delayMax));
  return true;
}

}  // namespace halcyon
