#include "screens/LayoutFaults.h"

#include <fmt/format.h>

#include <QFontMetricsF>
#include <QTextDocumentFragment>

#include <algorithm>
#include <map>
#include <string_view>

namespace halcyon::LayoutFaults {
namespace {

// The look's rules.
constexpr qreal FingerSize = 88;
constexpr qreal ShortestTrack = 240;
// Edges that merely touch, and lengths that differ by rounding, are no fault.
constexpr qreal Slack = 1;
// Texts side by side with less between them read as one.
constexpr qreal WordGap = 4;

// An item as it is painted: in what order, and what the clipping items above it leave of the canvas.
struct Painted {
  const QQuickItem* Item;
  int Order;
  // Left by the window and by the clipping items other than scrolling lists.
  QRectF Room;
  // Left by the window and by every clipping item: what can be seen now.
  QRectF Sight;
};

class PaintWalk {
 public:
  explicit PaintWalk(const QQuickItem& canvas) : _canvas(canvas) {
    const QRectF window(0, 0, canvas.width(), canvas.height());
    Visit(canvas, window, window);
  }

  const std::vector<Painted>& Items() const { return _items; }
  const Painted* Find(const QQuickItem* item) const {
    const auto found = _index.find(item);
    return found == _index.end() ? nullptr : &_items[found->second];
  }
  QRectF ToCanvas(const QQuickItem& item, const QRectF& rect) const { return item.mapRectToItem(&_canvas, rect); }

 private:
  // The scene graph paints children of negative z before their parent, and the rest after it, in order of z.
  void Visit(const QQuickItem& item, QRectF room, QRectF sight) {
    if (!item.isVisible() || item.opacity() <= 0) return;
    const Painted painted{&item, 0, room, sight};
    if (item.clip()) {
      const QRectF clip = ToCanvas(item, item.clipRect());
      sight &= clip;
      if (!item.inherits("QQuickFlickable")) room &= clip;
    }
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, [](const QQuickItem* child) { return child->z(); });
    const auto own = std::ranges::find_if(children, [](const QQuickItem* child) { return child->z() >= 0; });
    std::for_each(children.begin(), own, [&](const QQuickItem* child) { Visit(*child, room, sight); });
    _index[&item] = _items.size();
    _items.push_back(painted);
    _items.back().Order = static_cast<int>(_items.size());
    std::for_each(own, children.end(), [&](const QQuickItem* child) { Visit(*child, room, sight); });
  }

  const QQuickItem& _canvas;
  std::vector<Painted> _items;
  std::map<const QQuickItem*, size_t> _index;
};

// Text drawn as ornament, such as the halo of a name, is no label.
bool IsText(const QQuickItem& item) {
  return (item.inherits("QQuickText") || item.inherits("QQuickTextInput")) && !item.property("decoration").toBool();
}

QString PlainText(const QQuickItem& text) {
  const QString source = text.property("text").toString();
  const bool rich = text.property("textFormat").toInt() == Qt::RichText;
  return rich ? QTextDocumentFragment::fromHtml(source).toPlainText() : source;
}

// From the first line's tallest letter to the last line's deepest, across the laid-out lines, which may be smaller or
// larger than the text's item. A line's box stands above and below its letters, and may reach into the next label.
QRectF PaintedText(const QQuickItem& text) {
  const qreal width = text.property("contentWidth").toReal();
  const qreal height = text.property("contentHeight").toReal();
  const int across = text.property("effectiveHorizontalAlignment").toInt();
  const int down = text.property("verticalAlignment").toInt();
  const qreal x = across & Qt::AlignRight     ? text.width() - width
                  : across & Qt::AlignHCenter ? (text.width() - width) / 2
                                              : 0;
  const qreal y = down & Qt::AlignBottom    ? text.height() - height
                  : down & Qt::AlignVCenter ? (text.height() - height) / 2
                                            : 0;
  const QFont font = text.property("font").value<QFont>();
  const QFontMetricsF metrics(font);
  QString letters = PlainText(text);
  if (font.capitalization() == QFont::AllUppercase) letters = letters.toUpper();
  const QRectF ink = metrics.tightBoundingRect(letters);
  const qreal top = y + metrics.ascent() + ink.top();
  const qreal bottom = y + height - metrics.descent() + ink.bottom();
  const QRectF painted(x, top, width, std::max(0.0, bottom - top));
  return text.clip() ? painted & QRectF(0, 0, text.width(), text.height()) : painted;
}

std::string Words(const QQuickItem& text) {
  QString words = PlainText(text);
  constexpr int Longest = 60;
  if (words.size() > Longest) words = words.left(Longest) + "…";
  return "\"" + words.simplified().toStdString() + "\"";
}

std::string Where(const QRectF& rect) {
  return fmt::format("{:.0f}x{:.0f} at ({:.0f}, {:.0f})", rect.width(), rect.height(), rect.x(), rect.y());
}

// An item's type, and the first words in it.
std::string Describe(const QQuickItem* owner) {
  std::string name = owner->metaObject()->className();
  name = name.substr(0, name.find("_QML"));
  std::vector<const QQuickItem*> pending{owner};
  while (!pending.empty()) {
    const QQuickItem* item = pending.back();
    pending.pop_back();
    if (IsText(*item) && item->isVisible() && !item->property("text").toString().isEmpty()) {
      return name + " " + Words(*item);
    }
    for (const QQuickItem* child : item->childItems()) pending.push_back(child);
  }
  return name;
}

bool Crosses(const QRectF& a, const QRectF& b) {
  const QRectF both = a & b;
  return both.width() > Slack && both.height() > Slack;
}

// The surfaces that say they `covers` what lies beneath, which hold the item and not the other: whatever of the
// other they hide, they hide on purpose.
std::vector<const QQuickItem*> CoversOver(const QQuickItem& item, const QQuickItem& other) {
  std::vector<const QQuickItem*> surfaces;
  for (const QQuickItem* surface = &item; surface && !surface->isAncestorOf(&other); surface = surface->parentItem()) {
    if (surface->property("covers").toBool()) surfaces.push_back(surface);
  }
  return surfaces;
}

// Whether the later text lies on such a surface, painted after the earlier text, and round all that they share.
bool IsCovered(const PaintWalk& walk, const Painted& earlier, const Painted& later, const QRectF& shared) {
  return std::ranges::any_of(CoversOver(*later.Item, *earlier.Item), [&](const QQuickItem* surface) {
    const Painted* painted = walk.Find(surface);
    const QRectF area =
        walk.ToCanvas(*surface, {0, 0, surface->width(), surface->height()}).adjusted(-Slack, -Slack, Slack, Slack);
    return painted && painted->Order > earlier.Order && area.contains(shared);
  });
}

// The kit's slider, whose handle a finger pulls along a track: its range has many steps, where a list's scroll bar
// has few.
bool IsWorkSlider(const QQuickItem& item) {
  for (const QMetaObject* type = item.metaObject(); type; type = type->superClass()) {
    if (std::string_view(type->className()).starts_with("WorkSlider_QML")) return true;
  }
  return false;
}

bool HoldsFinger(const QRectF& rect) {
  return rect.width() >= FingerSize - Slack && rect.height() >= FingerSize - Slack;
}

// Whether a finger's breadth of the reach is left where none of the covers lies, kept as the largest rectangles that
// are free of them.
bool LeavesFinger(const QRectF& reach, const std::vector<QRectF>& covers) {
  std::vector<QRectF> free{reach};
  for (const QRectF& cover : covers) {
    std::vector<QRectF> left;
    for (const QRectF& rect : free) {
      if (!Crosses(rect, cover)) {
        left.push_back(rect);
        continue;
      }
      for (const QRectF part : {QRectF(rect.left(), rect.top(), cover.left() - rect.left(), rect.height()),
                                QRectF(cover.right(), rect.top(), rect.right() - cover.right(), rect.height()),
                                QRectF(rect.left(), rect.top(), rect.width(), cover.top() - rect.top()),
                                QRectF(rect.left(), cover.bottom(), rect.width(), rect.bottom() - cover.bottom())}) {
        if (HoldsFinger(part)) left.push_back(part);
      }
    }
    free = std::move(left);
  }
  return !free.empty();
}

}  // namespace

std::vector<std::string> CutTexts(const QQuickItem& canvas) {
  std::vector<std::string> faults;
  const PaintWalk walk(canvas);
  for (const Painted& painted : walk.Items()) {
    const QQuickItem& item = *painted.Item;
    if (item.property("overflows").toBool() && item.clip()) {
      faults.push_back(Words(item) + " is too long for its label");
      continue;
    }
    if (!IsText(item) || item.property("text").toString().isEmpty()) continue;
    const QRectF text = walk.ToCanvas(item, PaintedText(item));
    if (!Crosses(text, painted.Sight)) continue;
    const QRectF left = text & painted.Room;
    if (left.width() < text.width() - Slack || left.height() < text.height() - Slack)
      faults.push_back(Words(item) + ", " + Where(text) + ", is cut to " + Where(left));
  }
  return faults;
}

std::vector<std::string> OverlappingTexts(const QQuickItem& canvas) {
  const PaintWalk walk(canvas);
  std::vector<std::pair<const Painted*, QRectF>> surfaces;
  for (const Painted& painted : walk.Items()) {
    const QQuickItem& item = *painted.Item;
    if (item.property("covers").toBool()) surfaces.emplace_back(&painted, walk.ToCanvas(item, item.boundingRect()));
  }
  // Texts that a surface painted over them hides whole are not seen, and crowd nothing.
  const auto isHidden = [&](const Painted& text, const QRectF& rect) {
    return std::ranges::any_of(surfaces, [&](const auto& surface) {
      return surface.first->Order > text.Order && !surface.first->Item->isAncestorOf(text.Item) &&
             surface.second.contains(rect);
    });
  };
  std::vector<std::pair<const Painted*, QRectF>> texts;
  for (const Painted& painted : walk.Items()) {
    const QQuickItem& item = *painted.Item;
    if (!IsText(item) || item.property("text").toString().isEmpty()) continue;
    const QRectF seen = walk.ToCanvas(item, PaintedText(item)) & painted.Sight;
    if (seen.width() > Slack && seen.height() > Slack && !isHidden(painted, seen)) texts.emplace_back(&painted, seen);
  }
  std::vector<std::string> faults;
  for (auto later = texts.begin(); later != texts.end(); ++later) {
    for (auto earlier = texts.begin(); earlier != later; ++earlier) {
      const QRectF spaced = later->second.adjusted(-WordGap, 0, WordGap, 0);
      if (!Crosses(earlier->second, spaced)) continue;
      const QRectF shared = earlier->second & spaced;
      if (IsCovered(walk, *earlier->first, *later->first, shared)) continue;
      faults.push_back(Words(*later->first->Item) + ", " + Where(later->second) + ", lies on " +
                       Words(*earlier->first->Item) + ", " + Where(earlier->second));
    }
  }
  return faults;
}

std::vector<std::string> SmallTargets(const QQuickItem& canvas) {
  std::vector<std::string> faults;
  const PaintWalk walk(canvas);
  struct Target {
    const QQuickItem* Item;
    int Order;
    // What the window's edge and the clips leave of it.
    QRectF Reach;
    // What of that a list has not scrolled out of sight.
    QRectF Seen;
    bool Shields;
  };
  std::vector<Target> targets;
  for (const Painted& painted : walk.Items()) {
    const QQuickItem& item = *painted.Item;
    if (IsWorkSlider(item)) {
      const qreal travel = QLineF(walk.ToCanvas(item, {0, 0, 0, 0}).topLeft(),
                                  walk.ToCanvas(item, {item.property("travel").toReal(), 0, 0, 0}).topLeft())
                               .length();
      if (travel < ShortestTrack - Slack) faults.push_back(fmt::format("{} travels {:.0f}", Describe(&item), travel));
    }
    const bool takesFinger = item.inherits("QQuickMouseArea") || item.inherits("QQuickTextInput");
    // A mouse area has an `enabled` of its own, which leaves the item enabled.
    if (!takesFinger || !item.isEnabled() || !item.property("enabled").toBool()) continue;
    const QRectF area = walk.ToCanvas(item, {0, 0, item.width(), item.height()});
    // A list scrolls its rows into reach; the window's edge and any other clip take from the finger's reach.
    if (Crosses(area, painted.Sight))
      targets.push_back(
          {&item, painted.Order, area & painted.Room, area & painted.Sight, item.property("shields").toBool()});
  }
  // A finger reaches the topmost target under it, which is the last painted.
  std::ranges::sort(targets, {}, &Target::Order);
  for (auto target = targets.begin(); target != targets.end(); ++target) {
    if (target->Shields) continue;
    const auto above = std::ranges::subrange(target + 1, targets.end());
    const bool hidden = std::ranges::any_of(above, [&](const Target& other) {
      return other.Shields && other.Reach.adjusted(-Slack, -Slack, Slack, Slack).contains(target->Reach);
    });
    if (hidden) continue;
    const std::string name = Describe(target->Item->parentItem());
    if (!HoldsFinger(target->Reach)) {
      faults.push_back(name + " takes a finger over " + Where(target->Reach));
      continue;
    }
    // A window, a tooltip or a cloud may lie over part of it for a while.
    std::vector<QRectF> covers;
    std::string crowding;
    for (const Target& other : above) {
      if (!Crosses(other.Reach, target->Seen) || !CoversOver(*other.Item, *target->Item).empty()) continue;
      covers.push_back(other.Reach);
      crowding += (crowding.empty() ? "" : ", ") + Describe(other.Item->parentItem());
    }
    if (!LeavesFinger(target->Reach, covers))
      faults.push_back(fmt::format("{}, {}, is crowded out by {}", name, Where(target->Reach), crowding));
  }
  return faults;
}

}  // namespace halcyon::LayoutFaults
