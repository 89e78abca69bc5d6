/*
 * Shows one notice at a time and hides it by a routine. A new notice replaces a passing one at
 * once, but during a failure it joins a queue that the routine empties in order of arrival.
 */
#include "shell/views/NoticeView.h"

#include <algorithm>

namespace halcyon {
namespace {

constexpr float GlanceTime = 1.5f;
constexpr float ReadingTime = 7;

}  // namespace

NoticeView::NoticeView() {
  SetLayer(Layer::Notice);
  SetActive(false);
}

void NoticeView::Show(NoticeKind kind, std::string text) {
  if (IsActive() && _failed) {
    const auto waits = [&](const auto& waiting) { return waiting.second == text; };
    // A text already shown or waiting is dropped, so a repeated failure does not pile up.
    if (text != _message.Text() && std::ranges::none_of(_waiting, waits)) _waiting.emplace_back(kind, std::move(text));
    return;
  }
  Present(kind, std::move(text));
  _hiding.Restart(ShowInTurn());
}

void NoticeView::Present(NoticeKind kind, std::string text) {
  Assign(_failed, kind == NoticeKind::Failed);
  _message.SetText(std::move(text));
  SetActive(true);
}

Routine NoticeView::ShowInTurn() {
  for (;;) {
    // The time is chosen anew each round, since Present below may have changed the kind.
    co_await Seconds(_failed ? ReadingTime : GlanceTime);
    if (_waiting.empty()) break;
    auto [kind, text] = std::move(_waiting.front());
    _waiting.pop_front();
    Present(kind, std::move(text));
  }
  SetActive(false);
}

}  // namespace halcyon
