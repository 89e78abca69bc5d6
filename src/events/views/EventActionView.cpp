/*
 * Fills the choice cards of an event window and ties each button to its choice, numbered from 1
 * though the cards are indexed from 0.
 */
#include "events/views/EventActionView.h"

namespace halcyon {

void EventActionView::Setup(std::string title, std::string message, std::string action) {
  _title.SetText(std::move(title));
  _message.SetText(std::move(message));
  _action.SetText(std::move(action));
  _actionButton.OnClick = nullptr;
  SetEnabled(true);
  SetVisible(true);
}

void EventActionView::Setup(const EventCard& card) {
  Setup(card.Title, card.Effect, card.Button);
  // The Setup above turns both on, so the card's own flags must follow it.
  SetEnabled(card.Enabled);
  SetVisible(card.Visible);
}

void SetupCards(std::span<EventActionView* const> cards, const EventWindow& window,
                const std::function<void(int)>& choose) {
  for (size_t i = 0; i < cards.size(); ++i) {
    EventActionView& card = *cards[i];
    card.Setup(i < window.Cards.size() ? window.Cards[i] : EventCard::Hidden());
    // Must come after Setup, which clears the button's callback.
    card.AddCallback([choose, index = static_cast<int>(i) + 1] { choose(index); });
  }
}

}  // namespace halcyon
