#pragma once

#include <string_view>

#include "core/GameSystem.h"
#include "state/Contexts.h"

namespace halcyon {

// What the rest of the game asks of the event engine. An event is named by its class: "NewCityLevel".
class IScenario {
 public:
  virtual ~IScenario() = default;

  // Its context, or nothing when no event has that name.
  virtual GameEventContext* RunEventInQueue(std::string_view eventId) = 0;
  virtual void ShowEventInQueue(std::string_view eventId) = 0;
  virtual void TryCompleteEvent(std::string_view eventId, bool forced) = 0;
  virtual bool IsEventStarted(std::string_view eventId) const = 0;
  // The turns that it has left; 0 unless it is started.
  virtual int GetEventDuration(std::string_view eventId) const = 0;
  // Both end a started event without a window, but only EndEvent runs its end effect.
  virtual void EndEvent(std::string_view eventId) = 0;
  virtual void AbortEvent(std::string_view eventId) = 0;

  // Tests the goals of the quests that count cities.
  virtual void OnCityConquered() = 0;
  virtual int GetRomeLegionsArmy() const = 0;
  virtual bool CanRunRandomRaid() const = 0;

  virtual void RunNewGameEvents() = 0;
  virtual void ShowWelcomeScreen() = 0;
  virtual void ShowFinalScreen(FinalResult result) = 0;

  virtual bool EventDialogOpened() const = 0;
  // A window is open or waits for its turn. Windows are not saved, so a save made now would lose them.
  virtual bool HasPendingWindows() const = 0;
};

inline IScenario& Scenario() { return GameSystem::Require<IScenario>(); }

}  // namespace halcyon
