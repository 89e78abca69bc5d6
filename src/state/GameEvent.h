#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Sprite.h"
#include "state/Enums.h"
#include "state/Record.h"
#include "state/SavedFields.h"

// Lists the fields of an event class that its record may set, and lets the record reader reach them.
#define HALCYON_TUNING(...) \
  void VisitTuning(halcyon::ITuning& tuning) override { VisitNamed(tuning, #__VA_ARGS__, __VA_ARGS__); }

namespace halcyon {

// What the record reader does with each field of an event's tuning.
class ITuning {
 public:
  virtual ~ITuning() = default;

  virtual void operator()(std::string_view name, int& field) = 0;
  virtual void operator()(std::string_view name, float& field) = 0;
  virtual void operator()(std::string_view name, bool& field) = 0;
};

// A title and a text, with their markup, and the painting over them when it is not the event's own.
struct EventText {
  std::string Title;
  std::string Text;
  Sprite Painting;
};

// One choice of an event window. A card that an event does not need is not Visible.
struct EventCard {
  std::string Title;
  std::string Effect;
  std::string Button;
  bool Enabled = true;
  bool Visible = true;

  static EventCard Hidden() { return {.Visible = false}; }
};

// What an event's main window shows. Without cards it is the plain window; with them, the battle window for a
// battle event and the four-card window for any other. Card n reports ResolveAction(n), counted from 1.
struct EventWindow {
  std::string Title;
  std::string Text;
  std::vector<EventCard> Cards;
  // Where one event tells several stories, the one this window tells; none shows the event's own.
  Sprite Painting;
};

// An event's duration of 1 to 999 turns counts down; any other number is open-ended.
constexpr bool IsCountdown(int duration) { return duration >= 1 && duration <= 999; }

// The record of a scenario event. Its Name is that of its class, and its Id is its number, which its texts carry.
// The engine knows an event only by these fields and the operations below. Records are shared by every game, so an
// event keeps whatever lasts in the game state; a working field lives only while its window is open.
class GameEvent : public RecordBase {
 public:
  virtual ~GameEvent() = default;

  Sprite Icon;
  Sprite Background;
  // The vase painting over its windows.
  Sprite Painting;
  // In turns, when it is a countdown.
  int Duration = 0;
  // Its main window is the battle window, and its result sounds of battle.
  bool IsBattleEvent = false;
  // Chooses the sound of its window, which the completion sound follows if EventComplete is set.
  halcyon::EventType EventType = halcyon::EventType::Neutral;
  bool EventComplete = false;

  // The start dialog of an event that runs without its main window; nothing opens none.
  virtual std::optional<EventText> ShowDialog() const { return std::nullopt; }
  virtual EventWindow ShowEffect() const { return {Name}; }
  // The result of a reached goal, or of a fight.
  virtual EventText ShowResult() const { return {Name}; }
  // Once, when the event runs; never for an event that is only shown, and never again after a load.
  virtual void RunEffect() const {}
  // The goal of an open-ended event.
  virtual bool CanFinish() const { return false; }
  // On each turn of the countdown that does not end it.
  virtual void UpdateEventEffect() const {}
  // When it ends, but not when it is aborted.
  virtual void EndEffect() const {}
  // Card n of its window reports n; the submit button of the plain window, 0.
  virtual void ResolveAction(int /*index*/) const {}
  virtual bool CanCloseEvent() const { return true; }
  virtual bool ShowEffectOnStart() const { return false; }
  // The label of the plain window's submit button; without one there is no button.
  virtual std::string SubmitAction() const { return {}; }
  virtual bool SubmitEnabled() const { return false; }

  virtual void VisitTuning(ITuning& /*tuning*/) {}
};

}  // namespace halcyon
