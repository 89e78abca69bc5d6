#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/ContextSystem.h"
#include "events/IEventWindows.h"
#include "platform/Routine.h"
#include "ports/IScenario.h"
#include "state/GameState.h"

namespace halcyon {

class StatSystem;

// The event engine. It runs events by name (their state stays in the game, with an icon and a countdown) or only
// shows them (one window, nothing kept), opens one window at a time through a queue, counts running events down,
// asks open-ended ones for their goal, and opens the welcome, final and union screens.
class GameEventSystem final : public ContextSystem<GameEventContext>, public IScenario {
 public:
  // The turns on which fortune draws: the city's own special event, or else the lottery's window.
  static bool IsLotteryTurn(int turn);

  // Every event of the game; they outlive the service.
  GameEventSystem(IEventWindows& windows, const RecordList<GameEvent>& events);

  void Initialize() override;
  // The turn's scenario: countdowns, crises, the history of the turn, fortune and incidents.
  void Update() override;

  // Runs an event: a second run lengthens the first by the record's Duration. Nothing for an unknown name.
  GameEventContext* RunEventInQueue(std::string_view eventId) override;
  void RunEventInQueue(GameEventContext& ctx);
  void ShowEventInQueue(std::string_view eventId) override;
  void ShowEventInQueue(GameEventContext& ctx);
  // The result window, after which the event has ended.
  void ShowResultInQueue(GameEventContext& ctx);
  void TryCompleteEvent(std::string_view eventId, bool forced) override;
  void EndEvent(GameEventContext& ctx);
  void AbortEvent(const GameEvent& model);
  // Drops the context of a shown event, when its window closes.
  void DestroyEvent(GameEventContext* ctx);
  // Serves the oldest waiting window, if none is open.
  void UpdateEventQueue();

  // The event's main window and its start dialog, now.
  void ShowEffect(GameEventContext& ctx);
  void ShowEventDialog(GameEventContext& ctx);
  void ShowBattleResult(const GameEvent& model, const BattleResult& result);

  const GameEvent* FindEventModel(std::string_view eventId) const;
  GameEventContext* FindContext(const GameEvent& model) const;
  bool IsEventStarted(std::string_view eventId) const override;
  int GetEventDuration(std::string_view eventId) const override;
  // "DorianInvasion (25)", for each started event.
  std::vector<std::string> ActiveEvents() const;

  void EndEvent(std::string_view eventId) override;
  void AbortEvent(std::string_view eventId) override;
  void OnCityConquered() override;
  int GetRomeLegionsArmy() const override;
  bool CanRunRandomRaid() const override;

  void RunNewGameEvents() override;
  void UnlockWorldMap(bool isBezantia);

  void ShowWelcomeScreen() override;
  // Each waits until no window is open and none waits, then opens.
  void ShowFinalScreen(FinalResult result) override;
  void ShowUnionScreen();
  bool EventDialogOpened() const override;
  bool HasPendingWindows() const override;

 private:
  void RunEvent(GameEventContext& ctx);
  void Enqueue(GameEventContext& ctx, EventQueueMode mode);
  void OrderEventIcons();
  // Requests whose context is still in the game.
  bool HasQueuedRequests() const;
  void CountDown();
  Routine OpenWhenQuiet(FinalResult result);
  Routine OpenWhenQuiet();
  GameEventContext* FindShownContext(const GameEvent& model) const;

  // EventScript.cpp: the turn's scenario.
  void RunScriptedEvents();
  bool TryRunSpecialRandomEvent();
  // Crises.cpp
  void ValidateHunger();
  void ValidateGoldCollapse();
  void ValidateEnemyActions();
  void ValidateMigration();
  void ValidateDomination();
  // Incidents.cpp
  void ValidateDiplomacyEvents();

  IEventWindows& _windows;
  const RecordList<GameEvent>& _events;
  std::deque<ContextRef<GameEventContext>> _eventQueue;
  // Contexts of the events that are only shown; never saved.
  ContextList<GameEventContext> _nonEffectEvents;
  // Screens asked for that have not opened yet.
  int _screensWaiting = 0;
  RoutineHost _screenRoutines;
  StatSystem* _stats = nullptr;
};

inline GameEventSystem& EventSystem() { return GameSystem::Require<GameEventSystem>(); }

}  // namespace halcyon
