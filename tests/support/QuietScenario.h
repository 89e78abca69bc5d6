/*
 * Answers every question of IScenario with null, zero or false and ignores every request, so that
 * systems which need a scenario can run with no events behind them.
 */
#pragma once

#include "ports/IScenario.h"

namespace halcyon {

// A history in which nothing happens, for the floors below the events.
class QuietScenario : public GameSystem, public IScenario {
 public:
  // Registers the object itself, not a copy, so it must outlive the systems that look it up.
  void Initialize() override { Add<IScenario>(*this); }

  // Null even for a known event name, so no caller gets a context to follow.
  GameEventContext* RunEventInQueue(std::string_view) override { return nullptr; }
  void ShowEventInQueue(std::string_view) override {}
  void TryCompleteEvent(std::string_view, bool) override {}
  bool IsEventStarted(std::string_view) const override { return false; }
  int GetEventDuration(std::string_view) const override { return 0; }
  void EndEvent(std::string_view) override {}
  void AbortEvent(std::string_view) override {}
  void OnCityConquered() override {}
  int GetRomeLegionsArmy() const override { return 0; }
  bool CanRunRandomRaid() const override { return false; }
  void RunNewGameEvents() override {}
  void ShowWelcomeScreen() override {}
  void ShowFinalScreen(FinalResult) override {}
  bool EventDialogOpened() const override { return false; }
  bool HasPendingWindows() const override { return false; }
};

}  // namespace halcyon
