#pragma once

#include <functional>
#include <span>
#include <string>

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "state/GameEvent.h"

namespace halcyon {

// One choice of an event window: what it is, what it does, and the button that chooses it.
class EventActionView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, title);
  HALCYON_CONTROL(Label, message);
  HALCYON_CONTROL(Label, action);
  HALCYON_CONTROL(Button, actionButton);

 public:
  using Node::Node;

  // Shows the card with its button usable, and forgets what the button did before.
  void Setup(std::string title, std::string message, std::string action);
  // The card as the event wants it.
  void Setup(const EventCard& card);
  // Replaces whatever the button did.
  void AddCallback(std::function<void()> callback) { _actionButton.OnClick = std::move(callback); }

  bool Enabled() const { return _actionButton.IsInteractable(); }
  void SetEnabled(bool enabled) { _actionButton.SetInteractable(enabled); }
  bool Visible() const { return IsActive(); }
  void SetVisible(bool visible) { SetActive(visible); }
};

// Fills the cards of a window in order, card n choosing n; cards beyond the event's are hidden.
void SetupCards(std::span<EventActionView* const> cards, const EventWindow& window,
                const std::function<void(int)>& choose);

}  // namespace halcyon
