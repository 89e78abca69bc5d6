#pragma once

#include <QPointer>
#include <QQuickItem>

#include "platform/Broadcast.h"
#include "platform/controls/Box.h"

namespace halcyon {

// Finds the shown item whose control or view is the target, and tells the box each frame where it stands, in the
// coordinates of the locator's parent. An item of no size of its own, such as a name on a map, counts by its children.
class LocatorItem : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(Locator)
  Q_PROPERTY(QObject* target READ Target WRITE SetTarget NOTIFY targetChanged)
  Q_PROPERTY(halcyon::Box* box MEMBER _box NOTIFY boxChanged)

 public:
  explicit LocatorItem(QQuickItem* parent = nullptr);

  QObject* Target() const { return _target; }
  void SetTarget(QObject* target);

 signals:
  void targetChanged();
  void boxChanged();

 private:
  void Follow();
  QQuickItem* Find(QQuickItem* item) const;

  QPointer<QObject> _target;
  QPointer<QQuickItem> _found;
  Box* _box = nullptr;
  Subscription _frames;
};

}  // namespace halcyon
