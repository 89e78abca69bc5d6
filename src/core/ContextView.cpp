#include "core/ContextView.h"

#include <algorithm>

#include "platform/FrameClock.h"
#include "platform/controls/Node.h"

namespace halcyon {
namespace {

// A view that dies or redraws leaves a gap, so that the list can be walked while either happens.
std::vector<IContextView*> dirtyViews;

}  // namespace

IContextView::~IContextView() {
  if (_context) _context->DetachView(*this);
  if (_isDirty) std::ranges::replace(dirtyViews, this, static_cast<IContextView*>(nullptr));
}

void IContextView::Bind(Context& context) {
  Detach();
  _context = &context;
  context.AttachView(*this);
  Initialize();
  MarkDirty();
}

void IContextView::Detach() {
  if (!_context) return;
  _context->DetachView(*this);
  Dispose();
  _context = nullptr;
}

void IContextView::MarkDirty() {
  static const Subscription eachFrame = FrameClock::OnRedraw(RedrawDirtyViews);
  if (!std::exchange(_isDirty, true)) dirtyViews.push_back(this);
  if (!_node.IsActive()) SafeCallUpdateState();
}

void IContextView::SafeCallUpdateState() {
  if (_context) UpdateState();
}

void IContextView::RedrawDirtyViews() {
  // Views that a redraw makes dirty wait for the next frame.
  for (size_t i = 0, count = dirtyViews.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert): the list grows
    IContextView* view = dirtyViews[i];
    if (!view || !view->_node.IsVisible()) continue;
    view->SafeCallUpdateState();
    if (IContextView* survivor = std::exchange(dirtyViews[i], nullptr)) survivor->_isDirty = false;
  }
  std::erase(dirtyViews, nullptr);
}

}  // namespace halcyon
