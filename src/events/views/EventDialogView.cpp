/*
 * Shows an event as text with at most one action button, whose click resolves the event with index
 * 0 and closes the window through the base class.
 */
#include "events/views/EventDialogView.h"

#include "ports/ITutorial.h"

namespace halcyon {

EventDialogView::EventDialogView(Node* parent) : EventWindowView(parent) {
  _actionButton.OnClick = [this] { Resolve(0); };
}

void EventDialogView::Show(GameEventContext& ctx, const EventText& text) {
  Open(ctx, text.Title, text.Text, text.Painting);
  // Open sets what Event() returns, so the submit text and state can be asked for only after it.
  const std::string submit = Event()->SubmitAction();
  _actionTitle.SetText(submit);
  _actionButton.SetActive(!submit.empty());
  _actionButton.SetInteractable(Event()->SubmitEnabled());
  SetActive(true);
}

// The end-turn hints wait while a window is open.
void EventDialogView::OnClosed() { Tutorial().UpdateCityMapHints(); }

}  // namespace halcyon
