#pragma once

#include <QRectF>

#include "platform/Geometry.h"
#include "platform/controls/Node.h"

namespace halcyon {

// A rectangle that a view places itself. Where its size follows from its contents, the layout reports it.
class Box : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(BoxControl)
  QML_UNCREATABLE("")
  Q_PROPERTY(QRectF rect READ LayoutRect NOTIFY changed)

 public:
  using Node::Node;

  const Rect& GetRect() const { return _rect; }
  void SetRect(Rect rect) { Assign(_rect, rect); }
  void MoveTo(Point topLeft) { SetRect({topLeft.X, topLeft.Y, _rect.Width, _rect.Height}); }
  Q_INVOKABLE void resize(float width, float height) { SetRect({_rect.X, _rect.Y, width, height}); }
  Q_INVOKABLE void place(float x, float y, float width, float height) { SetRect({x, y, width, height}); }

 private:
  QRectF LayoutRect() const { return {_rect.X, _rect.Y, _rect.Width, _rect.Height}; }

  Rect _rect;
};

}  // namespace halcyon
