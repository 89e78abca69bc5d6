#include "ui/PlateItem.h"

#include <QCache>
#include <QDataStream>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>

namespace halcyon {
namespace {

constexpr int ShadowLayers = 10;
constexpr QColor ShadowLayerColor(0x1E, 0x15, 0x11, 15);
// Where the shadow falls, as shares of the elevation: the sun stands at the upper left.
constexpr QPointF ShadowFall(0.3, 0.7);
// Plates of one look and size are painted once: a menu opens with dozens alike, and a tab with its row of cards. The
// largest, a window's or a page's, are each of their own and would only sit in memory.
constexpr qsizetype SheetCacheKiB = qsizetype{4} * 1024;
constexpr qsizetype LargestCachedSheetKiB = 1024;

QRectF Inset(const QRectF& rect, qreal by) { return rect.adjusted(by, by, -by, -by); }

}  // namespace

PlateItem::PlateItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  connect(this, &PlateItem::changed, this, &QQuickItem::update);
  connect(this, &PlateItem::colorChanged, this, &QQuickItem::update);
  connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
}

void PlateItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

QSGNode* PlateItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  delete old;
  const QRect body(0, 0, Pixels(width()), Pixels(height()));
  // A hidden plate, such as one on a menu built ahead, holds no picture until it is seen.
  if (body.isEmpty() || !isVisible()) return nullptr;

  // One clear pixel all round keeps the edges smooth wherever the plate stands.
  const int margin = 2 * Pixels(_elevation) + 1;
  const QRect sheet = body.adjusted(-margin, -margin, margin, margin);
  const QImage image = Paint(body, margin);

  QSGImageNode* node = window()->createImageNode();
  node->setTexture(window()->createTextureFromImage(image));
  node->setOwnsTexture(true);
  node->setFiltering(QSGTexture::Linear);
  node->setSourceRect(image.rect());
  node->setRect(QTransform::fromScale(1 / _density, 1 / _density).mapRect(QRectF(sheet)));
  return node;
}

QImage PlateItem::Paint(const QRect& body, int margin) const {
  static QCache<QByteArray, QImage> sheets(SheetCacheKiB);
  QByteArray key;
  QDataStream look(&key, QIODevice::WriteOnly);
  look << body.size() << margin << _density << _radius << _color << _footColor << _edgeColor << _edgeWidth
       << _inlayColor << _inlayWidth << _inlayInset << _elevation;
  if (const QImage* painted = sheets.object(key)) return *painted;

  QImage image(body.size() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(margin, margin);
  if (_elevation > 0) PaintShadow(painter, body);
  PaintBody(painter, body);
  painter.end();
  const qsizetype kib = std::max<qsizetype>(1, image.sizeInBytes() / 1024);
  if (kib <= LargestCachedSheetKiB) sheets.insert(key, new QImage(image), kib);
  return image;
}

void PlateItem::PaintShadow(QPainter& painter, const QRectF& body) const {
  const qreal reach = Pixels(_elevation);
  const QRect hidden = Inset(body, Pixels(_radius) + 1).toRect();
  painter.save();
  if (hidden.isValid()) painter.setClipRegion(QRegion(Inset(body, -2 * reach).toRect()) - hidden);
  painter.translate(ShadowFall * reach);
  for (int layer = 0; layer < ShadowLayers; ++layer) {
    painter.fillPath(Outline(body, std::lerp(-reach, reach, qreal(layer) / ShadowLayers)), ShadowLayerColor);
  }
  painter.restore();
}

void PlateItem::PaintBody(QPainter& painter, const QRectF& body) const {
  const auto line = [&](int inset, int thickness, const QColor& color) {
    if (thickness == 0) return;
    QPainterPath ring = Outline(body, inset);
    ring.addPath(Outline(body, inset + thickness));
    painter.fillPath(ring, color);
  };
  QLinearGradient fill(body.topLeft(), body.bottomLeft());
  fill.setStops({{0, _color}, {1, _footColor}});
  // The fill reaches the middle of the edge, in whole pixels.
  const int edgeMiddle = Pixels(_edgeWidth) / 2;
  painter.fillPath(Outline(body, edgeMiddle), fill);
  line(0, Pixels(_edgeWidth), _edgeColor);
  line(Pixels(_inlayInset), Pixels(_inlayWidth), _inlayColor);
}

QPainterPath PlateItem::Outline(const QRectF& body, qreal inset) const {
  const qreal outer = std::min({_radius * _density, body.width() / 2, body.height() / 2});
  const qreal radius = std::max(outer - inset, outer / 3);
  QPainterPath path;
  path.addRoundedRect(Inset(body, inset), radius, radius);
  return path;
}

int PlateItem::Pixels(qreal length) const { return length > 0 ? std::max(1, qRound(length * _density)) : 0; }

}  // namespace halcyon
