/*
 * Runs the life that event windows share: Open binds and fills the window, the derived Show
 * activates it, and Hide takes it down. A choice goes through Resolve, which tells the event first
 * and hides afterwards.
 */
#include "events/views/EventWindowView.h"

#include "events/GameEventSystem.h"
#include "ports/IHud.h"
#include "state/EventPaintings.h"
#include "state/GameState.h"

namespace halcyon {

EventWindowView::EventWindowView(Node* parent) : Node(parent), ContextView(this) {
  MakeModal(Layer::EventWindow);
  SetActive(false);
  _closeButton.OnClick = [this] { Hide(); };
}

void EventWindowView::Open(GameEventContext& ctx, std::string title, std::string message, const Sprite& painting) {
  Attach(ctx);
  _event = &ctx.Model();
  _shown = ContextRef<GameEventContext>(ctx);
  _painting.SetSprite(PaintingForHome(painting.Name.empty() ? _event->Painting : painting, Home().Id));
  _title.SetText(std::move(title));
  _message.SetText(std::move(message));
  _closeButton.SetInteractable(_event->CanCloseEvent());
}

void EventWindowView::Resolve(int index) {
  // The event may end, and so detach the window, as it resolves.
  if (const GameEvent* event = _event) event->ResolveAction(index);
  Hide();
}

void EventWindowView::Hide() {
  if (!IsActive()) return;
  // Done first, so that a Hide called again from one of the steps below returns at once.
  SetActive(false);
  if (!_event) return;
  OnHidden(*_event);
  // The reference is emptied before the queue moves on, since the queue may open this same window
  // for another event and set it afresh.
  EventSystem().DestroyEvent(std::exchange(_shown, {}).Get());
  EventSystem().UpdateEventQueue();
  Hud().UpdateMenuButtonText();
  OnClosed();
}

}  // namespace halcyon
