/*
 * Stands in for the event engine: the test decides which events run and whether a window is
 * pending, and reads the game's requests back as text. Starts and stops share _started, while
 * shows, completion attempts, stops and conquests add lines to _calls. RunEventInQueue starts an
 * event without leaving a line, so it shows only through IsEventStarted and GetEventDuration.
 */
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ports/IScenario.h"

namespace halcyon {

// Events that do nothing but note what they are asked.
class ScriptedScenario final : public GameSystem, public IScenario {
 public:
  static constexpr int Legions = 7000;

  void Initialize() override { GameSystem::Add<IScenario>(*this); }

  void Start(std::string_view eventId) { _started.emplace(eventId); }
  // Such as "show RandomRaid", since the last time.
  std::vector<std::string> TakeCalls() { return std::exchange(_calls, {}); }

  GameEventContext* RunEventInQueue(std::string_view eventId) override {
    Start(eventId);
    return nullptr;
  }
  void ShowEventInQueue(std::string_view eventId) override { Note("show ", eventId); }
  // Only notes the attempt: the event stays started, and the flag is dropped.
  void TryCompleteEvent(std::string_view eventId, bool) override { Note("test ", eventId); }
  bool IsEventStarted(std::string_view eventId) const override { return _started.contains(eventId); }
  // A running event reports 1 however long it has run.
  int GetEventDuration(std::string_view eventId) const override { return IsEventStarted(eventId) ? 1 : 0; }
  void EndEvent(std::string_view eventId) override { Stop("end ", eventId); }
  void AbortEvent(std::string_view eventId) override { Stop("abort ", eventId); }

  void OnCityConquered() override { _calls.emplace_back("city conquered"); }
  int GetRomeLegionsArmy() const override { return Legions; }
  bool CanRunRandomRaid() const override { return true; }

  void RunNewGameEvents() override {}
  void ShowWelcomeScreen() override {}
  void ShowFinalScreen(FinalResult) override {}
  bool EventDialogOpened() const override { return false; }
  bool HasPendingWindows() const override { return WindowPending; }

  bool WindowPending = false;

 private:
  void Note(std::string_view verb, std::string_view eventId) { _calls.emplace_back(verb).append(eventId); }
  // Notes the call even if the event was not running, so "end X" does not prove that X had
  // started.
  void Stop(std::string_view verb, std::string_view eventId) {
    _started.erase(std::string(eventId));
    Note(verb, eventId);
  }

  // std::less<> lets contains look up a string_view without building a string.
  std::set<std::string, std::less<>> _started;
  std::vector<std::string> _calls;
};

}  // namespace halcyon
