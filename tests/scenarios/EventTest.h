#pragma once

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "events/BattleSystem.h"
#include "events/GameEventSystem.h"
#include "scenarios/EventRecords.h"
#include "support/GameTest.h"

namespace halcyon {

// The windows of the events, as a player meets them: the last opened lies on top.
class FakeEventWindows final : public IEventWindows {
 public:
  struct Window {
    std::string Kind;
    const GameEvent* Event = nullptr;
    ContextRef<GameEventContext> Context;
    EventText Text;
    std::vector<EventCard> Cards;
  };

  void ShowDialog(GameEventContext& event, const EventText& text) override { Open("dialog", event, text, {}); }
  void ShowCards(GameEventContext& event, const EventWindow& window) override {
    Open("cards", event, {window.Title, window.Text}, window.Cards);
  }
  void ShowBattle(GameEventContext& event, const EventWindow& window) override {
    Open("battle", event, {window.Title, window.Text}, window.Cards);
  }
  void ShowBattleResult(GameEventContext& event, const EventText& text, const BattleResult& result) override {
    Open("result", event, text, {});
    LastResult = result;
  }
  void ShowUnion() override {}
  void ShowWelcome() override {}
  void ShowFinal(FinalResult) override { ++Finals; }
  void HideAll() override { _open.clear(); }
  bool AnyOpen() const override { return !_open.empty(); }

  void AddIcon(GameEventContext& event, bool) override { Icons.emplace_back(event); }
  void RemoveIcons() override { Icons.clear(); }
  void OrderIcons(const std::vector<const GameEventContext*>&) override {}

  const Window* Top() const { return _open.empty() ? nullptr : &_open.back(); }
  // Closes this window, as its close button or its cards do.
  void Close(const Window& window, GameEventSystem& engine);
  // "result DorianInvasion", for each window opened since the last time.
  std::vector<std::string> TakeOpened() { return std::exchange(_opened, {}); }

  std::vector<ContextRef<GameEventContext>> Icons;
  std::optional<BattleResult> LastResult;
  int Finals = 0;

 private:
  void Open(std::string kind, GameEventContext& event, EventText text, std::vector<EventCard> cards);

  std::list<Window> _open;
  std::vector<std::string> _opened;
};

// The whole game with the event engine and the battles, speaking through windows that the test presses.
// The records are the game's own, over stand-in pictures.
class EventTest : public GameTest {
 protected:
  void Begin(std::string_view home, DifficultyLevel difficulty = DifficultyLevel::Normal);
  // The engine and the battle service of the game in hand, after a start or a load.
  void StartEngine();
  void SaveLoadAndRestart();

  GameEventSystem& Engine() { return *_engine; }
  const FakeEventWindows::Window& Top() const;
  std::vector<std::string> TakeOpened() { return _windows.TakeOpened(); }
  // Presses card n of the window on top; it closes when its card has done its work.
  void Press(int card);
  // Its close button, which must be enabled.
  void Close();
  void CloseAll();
  // Taps the icon of a running event.
  void TapIcon(std::string_view eventId);
  void PassTurns(int turns);

  // Gives the player's side this army, and recomputes the alliance.
  static void Muster(float army);
  static float FromEvents(const StatContext& stat) { return stat[StatModifierType::FromEvents]; }

  FakeEventWindows _windows;

 private:
  std::optional<EventRecords> _records;
  std::optional<BattleSystem> _battles;
  std::optional<GameEventSystem> _engine;
};

}  // namespace halcyon
