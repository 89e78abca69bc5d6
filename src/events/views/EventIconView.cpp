/*
 * Draws one event's badge from its context and brings the event's window back on a click. Pointer
 * input only moves the look between its three states. UpdateState hides the badge once the event
 * is completed, which also makes IsFree true, so that EventScreens can bind the same view to
 * another event.
 */
#include "events/views/EventIconView.h"

#include "events/GameEventSystem.h"
#include "services/SoundSystem.h"
#include "state/Config.h"

namespace halcyon {
namespace {

// From here on an event is open-ended.
constexpr int Unending = 1000;

}  // namespace

EventIconView::EventIconView(Node* parent) : Node(parent), ContextView(this) {
  SetActive(false);
  // A finger leaves nothing to hover over.
  _button.OnEnter = [this] {
    if (!Config::IsMobile()) SetState(State::Hovered);
  };
  _button.OnExit = [this] { SetState(State::Clear); };
  _button.OnDown = [this] { SetState(State::Pressed); };
  _button.OnClick = [this] {
    // After a click the mouse is still over the button, whereas a finger has left it.
    SetState(Config::IsMobile() ? State::Clear : State::Hovered);
    if (GameEventContext* ctx = GetContext()) EventSystem().ShowEffect(*ctx);
  };
}

void EventIconView::Show() {
  Sounds().PlaySound(SoundEffect::EventPopup);
  // Counting up gives a new value on each call, so a reused icon can slide in again.
  Assign(_arrivals, _arrivals + 1);
}

bool EventIconView::IsFree() const {
  const GameEventContext* ctx = GetContext();
  return !IsActive() || !ctx || ctx->Completed.Value();
}

void EventIconView::Initialize() {
  const GameEvent& event = GetContext()->Model();
  _icon.SetSprite(event.Icon);
  _background.SetSprite(event.Background);
  SetState(State::Clear);
}

void EventIconView::UpdateState() {
  const GameEventContext& ctx = *GetContext();
  const int turns = ctx.Duration.Value();
  // 999 turns are shown as a number, 1000 as INF and without the countdown badge.
  _duration.SetText(turns < Unending ? std::to_string(turns) : "INF");
  _foreground.SetActive(turns < Unending);
  SetActive(!ctx.Completed.Value());
}

}  // namespace halcyon
