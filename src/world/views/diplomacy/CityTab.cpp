/*
 * Gives the menu's tabs their shared showing, hiding, notices and card buttons.
 */
#include "world/views/diplomacy/CityTab.h"

#include "services/SoundSystem.h"

namespace halcyon {

CityTab::CityTab(Node* parent) : Node(parent), ContextView(this) {
  _notice.SetActive(false);
  // A tab stays hidden until Show gives it a city, since City() needs a context.
  SetActive(false);
}

void CityTab::Show(CityContext& city) {
  SetActive(true);
  Attach(city);
}

void CityTab::Hide() {
  Detach();
  SetActive(false);
}

bool CityTab::ShowNotice(std::string_view key) {
  _notice.SetActive(!key.empty());
  if (!key.empty()) _notice.SetText(Text(key));
  // Only cards passed to Wire are switched, so an unwired card would stay beside the notice.
  for (CityOptionView* card : _cards) card->SetActive(key.empty());
  return !key.empty();
}

void CityTab::Wire(CityOptionView& card, std::function<void()> order) {
  // The pointer is kept, so the card must live as long as the tab.
  _cards.push_back(&card);
  card.button()->OnClick = [order = std::move(order)] {
    Sounds().PlaySound(SoundEffect::UIDiplomacy);
    order();
  };
}

void CityTab::Offer(CityOptionView& card, bool enabled, std::string_view reward, std::string_view condition,
                    std::string_view actionKey) {
  card.Setup(reward, condition, Text(actionKey));
  card.button()->SetInteractable(enabled);
}

}  // namespace halcyon
