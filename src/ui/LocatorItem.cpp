/*
 * Keeps a box on the target's item. The frame clock and a change of target both lead to Follow,
 * which searches the window's item tree only while it has no visible item in hand.
 */
#include "ui/LocatorItem.h"

#include <QQuickWindow>

#include "platform/FrameClock.h"

namespace halcyon {

LocatorItem::LocatorItem(QQuickItem* parent) : QQuickItem(parent) {
  _frames = FrameClock::OnUpdate([this] { Follow(); });
}

void LocatorItem::SetTarget(QObject* target) {
  if (_target == target) return;
  _target = target;
  // The item found for the former target may still be visible, and Follow would keep to it.
  _found = nullptr;
  emit targetChanged();
  Follow();
}

void LocatorItem::Follow() {
  if (!_box || !_target || !isVisible() || !window() || !parentItem()) return;
  if (!_found || !_found->isVisible()) _found = Find(window()->contentItem());
  if (!_found) return;
  const bool sized = _found->width() > 0 && _found->height() > 0;
  const QRectF own = sized ? QRectF(0, 0, _found->width(), _found->height()) : _found->childrenRect();
  const QRectF rect = parentItem()->mapRectFromItem(_found, own);
  _box->SetRect({static_cast<float>(rect.x()), static_cast<float>(rect.y()), static_cast<float>(rect.width()),
                 static_cast<float>(rect.height())});
}

QQuickItem* LocatorItem::Find(QQuickItem* item) const {
  // A hidden item rules out its whole subtree.
  if (!item->isVisible() || item == this) return nullptr;
  for (const char* name : {"control", "view"}) {
    // An item without such a property gives null, which can't match, as Follow stops when there is
    // no target.
    if (item->property(name).value<QObject*>() == _target) return item;
  }
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = Find(child)) return found;
  }
  return nullptr;
}

}  // namespace halcyon
