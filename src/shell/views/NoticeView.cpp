#include "shell/views/NoticeView.h"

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
  Assign(_failed, kind == NoticeKind::Failed);
  _message.SetText(std::move(text));
  SetActive(true);
  _hiding.Restart(HideAfter(_failed ? ReadingTime : GlanceTime));
}

Routine NoticeView::HideAfter(float seconds) {
  co_await Seconds(seconds);
  SetActive(false);
}

}  // namespace halcyon
