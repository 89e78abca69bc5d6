#pragma once

#include <QQuickImageProvider>

namespace halcyon {

// Serves "image://pictures/<sprite>?<options>", joined by "&":
//   width=, height=     the box, in device pixels, that the picture is scaled to fit
//   cover, stretch      it covers the box instead, or takes the box's shape
//   grey                without its colours
//   tint=rrggbb         multiplied by a colour
//   silhouette=rrggbb   all in one colour
class PictureProvider final : public QQuickImageProvider {
 public:
  PictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace halcyon
