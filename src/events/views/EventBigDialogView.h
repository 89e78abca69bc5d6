/*
 * Presents an event's choices on four cards: Show fills them and sends the chosen one to the base
 * class, which resolves the event and closes the window before OnHidden gets its turn.
 */
#pragma once

#include <array>

#include "events/views/EventActionView.h"
#include "events/views/EventWindowView.h"

namespace halcyon {

// The event window of four choices. Card n reports ResolveAction(n), counted from 1.
class EventBigDialogView : public EventWindowView {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(EventActionView, action1);
  HALCYON_CONTROL(EventActionView, action2);
  HALCYON_CONTROL(EventActionView, action3);
  HALCYON_CONTROL(EventActionView, action4);

 public:
  static constexpr int CardCount = 4;

  using EventWindowView::EventWindowView;

  void Show(GameEventContext& ctx, const EventWindow& window);
  // The pointers lead to this view's own controls, so they must not be kept beyond its life.
  std::array<EventActionView*, CardCount> Cards() { return {&_action1, &_action2, &_action3, &_action4}; }

 private:
  void OnHidden(const GameEvent& event) override;
};

}  // namespace halcyon
