#pragma once

#include <span>

#include "core/GameSystem.h"
#include "state/Effect.h"

namespace halcyon {

// Carries out the effects of buildings, technologies, paradigms and other cities.
class EffectSystem final : public GameSystem {
 public:
  void Initialize() override { GameSystem::Add(*this); }

  // A sign of +1 applies and -1 reverts, though unlocks and monuments are never undone.
  // A faulty effect is logged, changes nothing and doesn't stop those after it.
  void ApplyEffects(std::span<const Effect> effects, int sign);
  void ApplyEffect(const Effect& effect, int sign);
};

inline EffectSystem& Effects() { return GameSystem::Require<EffectSystem>(); }

}  // namespace halcyon
