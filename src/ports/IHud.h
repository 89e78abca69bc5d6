#pragma once

#include "core/GameSystem.h"

namespace halcyon {

// What the floors below ask of the game scene.
class IHud {
 public:
  virtual ~IHud() = default;

  // Recomputes the counters on the five menu buttons.
  virtual void UpdateMenuButtonText() = 0;
  virtual void ShowRegions() = 0;
  virtual void ShakeGroundEffect() = 0;
  // A menu or an event window is open.
  virtual bool AnyDialogOpened() const = 0;
};

inline IHud& Hud() { return GameSystem::Require<IHud>(); }

}  // namespace halcyon
