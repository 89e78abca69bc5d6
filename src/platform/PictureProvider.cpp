/*
 * Finds a sprite's file, decodes and scales it, then recolours it as the id's options ask.
 * Pictures other than JPEGs pass through a small list of recent ones, kept at natural size, so
 * requests with different options share one decoding. Decoding leaves 32-bit pixels, which the
 * recolouring steps rely on.
 */
#include "platform/PictureProvider.h"

#include <QImageReader>
#include <QUrlQuery>

#include <algorithm>
#include <list>
#include <mutex>
#include <optional>
#include <span>

#include "platform/Sprite.h"

namespace halcyon {
namespace {

// A box lacking a width or height leaves the natural size. A 400x200 picture in a 100x100 box
// becomes 100x50, with cover 200x100, with stretch 100x100. A 1000x1 one would round to 100x0,
// hence the minimum of one pixel.
QSize ScaledSize(QSize natural, const QUrlQuery& options) {
  const QSize box(options.queryItemValue("width").toInt(), options.queryItemValue("height").toInt());
  if (box.isEmpty()) return natural;
  if (options.hasQueryItem("stretch")) return box;
  const auto mode = options.hasQueryItem("cover") ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
  return natural.scaled(box, mode).expandedTo({1, 1});
}

// A card asks for the same icon grey and in colour, and many cards for one ground: the last few decoded pictures
// are kept, so that a menu opening decodes each file once.
constexpr qsizetype RecentBytes = 4 << 20;

struct Decoded {
  std::filesystem::path File;
  QImage Image;
};

// Guards the list, as Qt may request images from several threads.
std::mutex recentGuard;
std::list<Decoded> recent;

std::optional<QImage> FindRecent(const std::filesystem::path& file) {
  const std::scoped_lock lock(recentGuard);
  const auto found = std::ranges::find(recent, file, &Decoded::File);
  if (found == recent.end()) return std::nullopt;
  // Moving the entry to the front marks it as the latest used; splice keeps the iterator valid for
  // the return below.
  recent.splice(recent.begin(), recent, found);
  return found->Image;
}

void KeepRecent(const std::filesystem::path& file, const QImage& image) {
  // A picture above a quarter of the budget, 1 MiB, would push out too many others. 512x512 at
  // four bytes a pixel is just kept.
  if (image.sizeInBytes() > RecentBytes / 4) return;
  const std::scoped_lock lock(recentGuard);
  recent.push_front({file, image});
  qsizetype bytes = 0;
  // Walks from the newest to the oldest. Erased entries still count in the sum, so once the budget
  // is passed all older ones go too.
  for (auto kept = recent.begin(); kept != recent.end();) {
    bytes += kept->Image.sizeInBytes();
    kept = bytes > RecentBytes ? recent.erase(kept) : std::next(kept);
  }
}

QImage Read(const std::filesystem::path& file, const QUrlQuery& options) {
  QImageReader reader(QString::fromStdString(file.string()));
  const QSize size = ScaledSize(reader.size(), options);
  // A JPEG decodes straight to a smaller size; the other readers' own scaling is coarse.
  if (reader.format() == "jpeg") {
    reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull()) return image;
    image.convertTo(QImage::Format_RGB32);
    // Corrects the size if the decoder did not reach it exactly.
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  std::optional<QImage> image = FindRecent(file);
  if (!image) {
    image = reader.read();
    if (image->isNull()) return *image;
    // Alpha is premultiplied here, so the recolouring functions work on channels already scaled by
    // it.
    image->convertTo(image->hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    KeepRecent(file, *image);
  }
  return image->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void Recolor(QImage& image, auto recolor) {
  // Calling bits() detaches the image from any copy sharing its pixels, so the one in the recent
  // list keeps its colours. Rows of 32-bit pixels have no padding, so one span covers them all.
  const std::span pixels(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb));
  for (QRgb& pixel : pixels) pixel = recolor(pixel);
}

QRgb Shade(int level, QRgb pixel) { return qRgba(level, level, level, qAlpha(pixel)); }

QRgb Multiply(QRgb pixel, QRgb by) {
  return qRgba(qRed(pixel) * qRed(by) / 255, qGreen(pixel) * qGreen(by) / 255, qBlue(pixel) * qBlue(by) / 255,
               qAlpha(pixel));
}

std::optional<QRgb> ColorOption(const QUrlQuery& options, const QString& name) {
  if (!options.hasQueryItem(name)) return std::nullopt;
  return QColor::fromString('#' + options.queryItemValue(name)).rgb();
}

}  // namespace

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& /*requestedSize*/) {
  const auto file = Sprite{id.section('?', 0, 0).toStdString()}.FindFile();
  if (!file) return {};

  const QUrlQuery options(id.section('?', 1));
  QImage image = Read(*file, options);
  // The order matters: a tint colours the grey picture, not the other way round.
  if (options.hasQueryItem("grey")) Recolor(image, [](QRgb pixel) { return Shade(qGray(pixel), pixel); });
  if (const auto tint = ColorOption(options, "tint")) {
    Recolor(image, [&](QRgb pixel) { return Multiply(pixel, *tint); });
  }
  if (const auto color = ColorOption(options, "silhouette")) {
    // Alpha as a grey level is premultiplied white, which the colour then multiplies: alpha 128
    // with pure red gives red 128, alpha 128.
    Recolor(image, [&](QRgb pixel) { return Multiply(Shade(qAlpha(pixel), pixel), *color); });
  }
  if (size) *size = image.size();
  return image;
}

}  // namespace halcyon
