#include "core/Context.h"

#include <algorithm>

#include "core/ContextView.h"
#include "platform/Routine.h"

namespace halcyon {
namespace {

Routine KeepForThisFrame(std::shared_ptr<Context> context) {
  co_await NextFrame();
  context.reset();
}

}  // namespace

void Context::NotifySubscribers() {
  if (_subscribers.empty()) return;
  // A hidden view redraws on the spot, and may attach or detach others as it does.
  for (IContextView* view : std::vector(_subscribers)) {
    if (std::ranges::find(_subscribers, view) != _subscribers.end()) view->MarkDirty();
  }
}

void Context::DetachAll() {
  while (!_subscribers.empty()) _subscribers.back()->Detach();
}

void Context::AttachView(IContextView& view) { _subscribers.push_back(&view); }

void Context::DetachView(IContextView& view) { std::erase(_subscribers, &view); }

void Context::Retire() {
  _retired = true;
  DetachAll();
  // The rule that removed this context, and its callers, may still hold plain references to it.
  static RoutineHost keeper;
  keeper.Start(KeepForThisFrame(shared_from_this()));
}

}  // namespace halcyon
