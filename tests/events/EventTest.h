#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/BattleSystem.h"
#include "events/GameEventSystem.h"
#include "world/WorldTest.h"

namespace halcyon {

// An event that only notes what the engine does with it: "run Name", "show Name", "tick Name", "end Name".
class Probe : public GameEvent {
 public:
  static inline std::vector<std::string> Journal;

  bool OpensOnStart = false;
  // Without one it starts silently, as a quest does.
  bool HasDialog = false;
  bool GoalReached = false;

  std::optional<EventText> ShowDialog() const override {
    if (!HasDialog) return std::nullopt;
    return EventText{Name};
  }
  EventWindow ShowEffect() const override {
    Note("show");
    return {Name};
  }
  EventText ShowResult() const override { return {Name + " done"}; }
  void RunEffect() const override { Note("run"); }
  bool CanFinish() const override { return GoalReached; }
  void UpdateEventEffect() const override { Note("tick"); }
  void EndEffect() const override { Note("end"); }
  bool ShowEffectOnStart() const override { return OpensOnStart; }

 protected:
  void Note(std::string_view what) const { Journal.push_back(std::string(what) + " " + Name); }
};

// The windows, as the engine sees them: one open at a time, which the test closes as a player would.
class FakeWindows final : public IEventWindows {
 public:
  // Unless set, every window closes as soon as it opens, and nothing ever waits.
  bool StayOpen = true;

  // "dialog Title", "cards Title", "battle Title", "result Title", "union", "welcome", "final Victory".
  std::vector<std::string> TakeOpened() { return std::exchange(_opened, {}); }
  // The names of the running events, in the order of their icons.
  std::vector<std::string> Icons;

  void Close();
  GameEventContext* OpenEvent() const { return _open ? _open->Event.Get() : nullptr; }

  void ShowDialog(GameEventContext& event, const EventText& text) override { Open("dialog " + text.Title, &event); }
  void ShowCards(GameEventContext& event, const EventWindow& window) override { Open("cards " + window.Title, &event); }
  void ShowBattle(GameEventContext& event, const EventWindow& window) override {
    Open("battle " + window.Title, &event);
  }
  void ShowBattleResult(GameEventContext& event, const EventText& text, const BattleResult&) override {
    Open("result " + text.Title, &event);
  }
  void ShowUnion() override { Open("union", nullptr); }
  void ShowWelcome() override { _opened.emplace_back("welcome"); }
  void ShowFinal(FinalResult result) override {
    Open(result == FinalResult::Victory ? "final Victory" : "final Defeat", nullptr);
  }
  void HideAll() override { _open.reset(); }
  bool AnyOpen() const override { return _open.has_value(); }

  void AddIcon(GameEventContext&, bool) override {}
  void RemoveIcons() override { Icons.clear(); }
  void OrderIcons(const std::vector<const GameEventContext*>& order) override;

 private:
  struct Window {
    std::string Kind;
    ContextRef<GameEventContext> Event;
  };

  void Open(std::string what, GameEventContext* event);

  std::optional<Window> _open;
  std::vector<std::string> _opened;
};

// The real engine and battles over the world and the economy, with events made by the test. Every event that the
// turn's script names is there as a silent probe, so that a turn logs nothing unless a test wants it to.
class EventTest : public WorldTest {
 protected:
  EventTest();
  ~EventTest() override;

  // Begins a game of this home city at its first turn.
  void Play(std::string_view home, DifficultyLevel difficulty = DifficultyLevel::Normal);
  // Saves, loads, and starts the engine again over the loaded game, as the game scene does.
  void Reload();

  // A probe in place of the one of this name, if there is one.
  template <typename T = Probe>
  T& Define(std::string_view name, int duration = 0, std::string id = {}) {
    auto record = std::make_unique<T>();
    record->Name = name;
    record->Id = id.empty() ? "#" + std::string(name) : std::move(id);
    record->Duration = duration;
    T& made = *record;
    Replace(std::move(record));
    return made;
  }

  static std::vector<std::string> TakeJournal() { return std::exchange(Probe::Journal, {}); }
  // The next turn, as far as the engine is concerned.
  static void NextTurn();
  // This turn's script, after the turns before it.
  static void RunTurn(int turn);
  static GameEventContext* Running(std::string_view name);

  FakeWindows& Windows() const;
  static GameEventSystem& Engine() { return EventSystem(); }

 private:
  struct Services;

  void Replace(std::unique_ptr<GameEvent> record);
  void Start();

  std::vector<std::unique_ptr<GameEvent>> _records;
  RecordList<GameEvent> _list;
  std::unique_ptr<Services> _services;
};

}  // namespace halcyon
