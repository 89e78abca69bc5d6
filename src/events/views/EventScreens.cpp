/*
 * Passes each request on to the window that answers it, and keeps the row of event icons. Icons
 * are reused: AddIcon takes the first free one before it makes another, and OrderIcons renumbers
 * both the bound and the free ones.
 */
#include "events/views/EventScreens.h"

#include <algorithm>

namespace halcyon {

void EventScreens::ShowDialog(GameEventContext& event, const EventText& text) { _dialog.Show(event, text); }

void EventScreens::ShowCards(GameEventContext& event, const EventWindow& window) { _bigDialog.Show(event, window); }

void EventScreens::ShowBattle(GameEventContext& event, const EventWindow& window) { _battle.Show(event, window); }

void EventScreens::ShowBattleResult(GameEventContext& event, const EventText& text, const BattleResult& result) {
  _battleResult.Show(event, text, result);
}

void EventScreens::ShowUnion() { _unionDialog.Show(); }

void EventScreens::ShowWelcome() { _welcome.Show(); }

void EventScreens::ShowFinal(FinalResult result) { _finalScreen.Show(result); }

// Calls SetActive directly instead of the windows' own Hide, so closing them here does not go
// through the steps that destroy an event and move the queue on.
void EventScreens::HideAll() {
  for (Node* window : std::initializer_list<Node*>{&_dialog, &_bigDialog, &_battle, &_battleResult, &_unionDialog,
                                                   &_welcome, &_finalScreen}) {
    window->SetActive(false);
  }
}

bool EventScreens::AnyOpen() const {
  return _dialog.IsActive() || _bigDialog.IsActive() || _battle.IsActive() || _battleResult.IsActive() ||
         _unionDialog.IsActive() || _finalScreen.IsActive();
}

void EventScreens::AddIcon(GameEventContext& event, bool slideIn) {
  EventIconView* icon = nullptr;
  for (EventIconView& candidate : _icons.All()) {
    if (candidate.IsFree()) {
      icon = &candidate;
      break;
    }
  }
  if (!icon) icon = &_icons.Add();
  icon->Attach(event);
  // Counted after Attach, so that the new icon is among those in use: with two others running the
  // count is 3 and its slot is 2.
  icon->SetSlot(static_cast<int>(
                    std::ranges::count_if(_icons.All(), [](const EventIconView& shown) { return !shown.IsFree(); })) -
                1);
  if (slideIn) icon->Show();
}

void EventScreens::RemoveIcons() { _icons.DestroyChildren(); }

void EventScreens::OrderIcons(const std::vector<const GameEventContext*>& order) {
  int slot = 0;
  for (const GameEventContext* event : order) {
    // An event without an icon uses up no slot, so the row keeps no gap: if the second of three
    // has none, the other two get 0 and 1.
    if (EventIconView* icon = FindIcon(*event)) icon->SetSlot(slot++);
  }
  // The free ones wait beyond the row, so that a new icon slides in at its end.
  for (EventIconView& icon : _icons.All()) {
    if (icon.IsFree()) icon.SetSlot(slot++);
  }
}

EventIconView* EventScreens::FindIcon(const GameEventContext& event) const {
  for (EventIconView& icon : _icons.All()) {
    // Events are matched by Id, not by address, and an icon with no context is passed over.
    if (const GameEventContext* bound = icon.GetContext(); bound && bound->Id == event.Id) return &icon;
  }
  return nullptr;
}

}  // namespace halcyon
