#pragma once

#include "state/CityContext.h"
#include "state/Effect.h"

namespace halcyon {

// What an effect key does to the game.
struct EffectAction {
  EffectKey Key;
  // The effect must be valid, and all that it names must exist.
  void (*Change)(const Effect& effect, int sign);
  // Without one, the change counts from the next recalculation of whatever it concerns.
  void (*Recompute)() = nullptr;
};

// Nothing for a key that the interpreter doesn't support.
const EffectAction* FindAction(EffectKey key);

// The other city that the effect names, if it is on the opened map.
CityContext* FindCityOf(const Effect& effect);

}  // namespace halcyon
