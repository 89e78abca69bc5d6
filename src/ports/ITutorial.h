#pragma once

#include "core/GameSystem.h"

namespace halcyon {

// The moments of which the tutorial wants to hear. A listener overrides those that concern it.
class ITutorial {
 public:
  virtual ~ITutorial() = default;

  virtual void HideAllHints() {}
  virtual void SaveHintsState() {}

  virtual void UpdatePopulationReminders() {}
  virtual void UpdateCityMapHints() {}
  virtual void UpdateMenuButtonHints() {}
  virtual void UpdateFarmHint() {}

  virtual void EnableTechMenuHints() {}
  virtual void DisableTechMenuHints() {}
  virtual void UpdateConstructionsMenuHints() {}
  virtual void DisableConstructionsMenuHints() {}
  virtual void EnableRegionsMenuHints() {}
  virtual void DisableRegionsMenuHints() {}
  virtual void UpdateDiplomacyMenuHints() {}

  virtual void ShowEventHints() {}
  // A central hint, by its number.
  virtual void ShowHint(int /*index*/) {}
  virtual void ShowReminder(int /*index*/) {}
  // Hiding the reminder of the first quest also marks it achieved.
  virtual void HideReminder(int /*index*/) {}
  virtual void Achive(int /*index*/) {}
};

inline ITutorial& Tutorial() { return GameSystem::Require<ITutorial>(); }

}  // namespace halcyon
