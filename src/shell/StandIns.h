#pragma once

#include "ports/IScenario.h"
#include "ports/ITutorial.h"

// Answers for the ports that no service answers.
namespace halcyon {

// A history in which nothing happens.
class QuietScenario : public GameSystem, public IScenario {
 public:
  void Initialize() override { Add<IScenario>(*this); }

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

class SilentTutorial final : public GameSystem, public ITutorial {
 public:
  void Initialize() override { Add<ITutorial>(*this); }
};

}  // namespace halcyon
