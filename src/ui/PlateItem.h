#pragma once

#include <QColor>
#include <QQuickItem>

namespace halcyon {

// Paints a Plate at the screen's own resolution. The software renderer's Rectangle has no soft shadow, and once the
// window scales it, its corners blur and its thin lines come and go.
class PlateItem : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal density MEMBER _density NOTIFY changed)
  Q_PROPERTY(qreal radius MEMBER _radius NOTIFY changed)
  Q_PROPERTY(QColor color MEMBER _color NOTIFY colorChanged)
  Q_PROPERTY(QColor footColor MEMBER _footColor NOTIFY changed)
  Q_PROPERTY(QColor edgeColor MEMBER _edgeColor NOTIFY changed)
  Q_PROPERTY(qreal edgeWidth MEMBER _edgeWidth NOTIFY changed)
  Q_PROPERTY(QColor inlayColor MEMBER _inlayColor NOTIFY changed)
  Q_PROPERTY(qreal inlayWidth MEMBER _inlayWidth NOTIFY changed)
  Q_PROPERTY(qreal inlayInset MEMBER _inlayInset NOTIFY changed)
  Q_PROPERTY(qreal elevation MEMBER _elevation NOTIFY changed)

 public:
  explicit PlateItem(QQuickItem* parent = nullptr);

 signals:
  void changed();
  // Apart from the rest, which may be bound to it.
  void colorChanged();

 protected:
  void geometryChange(const QRectF& now, const QRectF& before) override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

 private:
  // The body with its shadow, and a margin of so many pixels all round.
  QImage Paint(const QRect& body, int margin) const;
  void PaintShadow(QPainter& painter, const QRectF& body) const;
  void PaintBody(QPainter& painter, const QRectF& body) const;
  // The outline of the body, drawn in by so many device pixels.
  QPainterPath Outline(const QRectF& body, qreal inset) const;
  int Pixels(qreal length) const;

  qreal _density = 1;
  qreal _radius = 0;
  QColor _color;
  QColor _footColor;
  QColor _edgeColor;
  qreal _edgeWidth = 0;
  QColor _inlayColor;
  qreal _inlayWidth = 0;
  qreal _inlayInset = 0;
  qreal _elevation = 0;
};

}  // namespace halcyon
