#pragma once

#include <vector>

#include "events/BattleSystem.h"
#include "state/Contexts.h"

namespace halcyon {

// The windows through which the events speak, and the icons of the running ones. Each window binds itself
// to the event's context, and tells the engine when it closes (DestroyEvent, then UpdateEventQueue).
class IEventWindows {
 public:
  virtual ~IEventWindows() = default;

  // The plain window, with its submit button as the event wants it.
  virtual void ShowDialog(GameEventContext& event, const EventText& text) = 0;
  virtual void ShowCards(GameEventContext& event, const EventWindow& window) = 0;
  virtual void ShowBattle(GameEventContext& event, const EventWindow& window) = 0;
  // Opens over the battle window from which the fight was chosen.
  virtual void ShowBattleResult(GameEventContext& event, const EventText& text, const BattleResult& result) = 0;
  virtual void ShowUnion() = 0;
  virtual void ShowWelcome() = 0;
  virtual void ShowFinal(FinalResult result) = 0;
  // Every window, the welcome screen among them, when the game scene starts.
  virtual void HideAll() = 0;
  // Whether an event window, the union window or the final screen is open; the welcome screen does not count.
  virtual bool AnyOpen() const = 0;

  // Binds a free icon to a running event; slideIn when the event has just started.
  virtual void AddIcon(GameEventContext& event, bool slideIn) = 0;
  virtual void RemoveIcons() = 0;
  // Puts the icons of these events in this order, first first.
  virtual void OrderIcons(const std::vector<const GameEventContext*>& order) = 0;
};

}  // namespace halcyon
