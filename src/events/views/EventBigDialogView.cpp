#include "events/views/EventBigDialogView.h"

#include "ports/IHud.h"

namespace halcyon {
namespace {

// The founding of a colony, which the regions menu opens as it closes, and which gives the menu back.
constexpr std::string_view ColonyFoundingId = "110";

}  // namespace

void EventBigDialogView::Show(GameEventContext& ctx, const EventWindow& window) {
  Open(ctx, window.Title, window.Text, window.Painting);
  SetupCards(Cards(), window, [this](int index) { Resolve(index); });
  SetActive(true);
}

void EventBigDialogView::OnHidden(const GameEvent& event) {
  if (event.Id == ColonyFoundingId) Hud().ShowRegions();
}

}  // namespace halcyon
