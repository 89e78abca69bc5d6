/*
 * Gathers the event windows and the icon row behind one interface, so that callers need not know
 * the views. There is a single window of each kind, filled anew whenever it is shown, while the
 * icons form a list that grows when no free one is left.
 */
#pragma once

#include "events/IEventWindows.h"
#include "events/views/EventBattleResultView.h"
#include "events/views/EventBattleView.h"
#include "events/views/EventBigDialogView.h"
#include "events/views/EventDialogView.h"
#include "events/views/EventIconView.h"
#include "events/views/EventUnionView.h"
#include "events/views/FinalScreenView.h"
#include "events/views/WelcomeView.h"
#include "platform/controls/ViewList.h"

namespace halcyon {

// Every window through which the events speak, and the icons of the running ones.
class EventScreens : public Node, public IEventWindows {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(EventDialogView, dialog);
  HALCYON_CONTROL(EventBigDialogView, bigDialog);
  HALCYON_CONTROL(EventBattleView, battle);
  HALCYON_CONTROL(EventBattleResultView, battleResult);
  HALCYON_CONTROL(EventUnionView, unionDialog);
  HALCYON_CONTROL(WelcomeView, welcome);
  HALCYON_CONTROL(FinalScreenView, finalScreen);
  // The icon of a finished event stays in the list and may be bound again, so the place on screen
  // follows from the slot and not from the order of this list.
  HALCYON_LIST(EventIconView, icons);

 public:
  using Node::Node;

  void ShowDialog(GameEventContext& event, const EventText& text) override;
  void ShowCards(GameEventContext& event, const EventWindow& window) override;
  void ShowBattle(GameEventContext& event, const EventWindow& window) override;
  void ShowBattleResult(GameEventContext& event, const EventText& text, const BattleResult& result) override;
  void ShowUnion() override;
  void ShowWelcome() override;
  void ShowFinal(FinalResult result) override;
  void HideAll() override;
  bool AnyOpen() const override;

  // With slideIn the popup sound plays as well; without it the icon is just bound and given its
  // slot.
  void AddIcon(GameEventContext& event, bool slideIn) override;
  void RemoveIcons() override;
  void OrderIcons(const std::vector<const GameEventContext*>& order) override;

  // The icon of this event, if it has one.
  EventIconView* FindIcon(const GameEventContext& event) const;
};

}  // namespace halcyon
