/*
 * Turns pointer input into handler calls and a feedback broadcast shared by all buttons. Feedback
 * goes out before the button's own handler runs, and a refused click causes neither.
 */
#include "platform/controls/Button.h"

namespace halcyon {
namespace {

Broadcast<const Button&, PointerEvent> feedback;

}  // namespace

Subscription Button::OnFeedback(std::function<void(const Button&, PointerEvent)> listener) {
  return feedback.Subscribe(std::move(listener));
}

void Button::enter() {
  if (!AcceptsInput()) return;
  GiveFeedback(PointerEvent::Enter);
  Call(OnEnter);
}

// Unchecked, so a button disabled or covered under the pointer still learns that it left.
void Button::exit() { Call(OnExit); }

void Button::press() {
  if (!IsReachable()) return;
  // Even a disabled button lets the player hear that the finger landed.
  GiveFeedback(PointerEvent::Down);
  if (IsInteractable()) Call(OnDown);
}

bool Button::click() {
  if (!AcceptsInput()) return false;
  GiveFeedback(PointerEvent::Click);
  Activate();
  return true;
}

void Button::GiveFeedback(PointerEvent event) const {
  if (!Silent) feedback.Notify(*this, event);
}

}  // namespace halcyon
