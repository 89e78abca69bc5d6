/*
 * Lays out the tutorial's hints on the screen. The constructor makes one cloud for each entry of
 * the table and watches the boxes on which the layout depends; a change of one of them, or a new
 * rectangle from the layout, leads to Place. Place sets the central window first, then takes the
 * clouds in the order of their list, tries the spots that Beside works out and scores them by the
 * area they cover. A cloud that has been placed counts as taken ground for the later ones, so that
 * order decides who gets a contested spot.
 */
#include "shell/views/TutorialView.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

namespace halcyon {
namespace {

using Side = TutorialHintView::Side;

// One missing dimension is enough: 40 by 0 is as empty as 0 by 0.
bool IsEmpty(const Rect& rect) { return rect.Width <= 0 || rect.Height <= 0; }

// Both sides of the intersection must be positive. For rectangles apart in both directions, say by
// 100 and 50, they are -100 and -50, and their product alone would read as an overlap of 5000.
float OverlapArea(const Rect& a, const Rect& b) {
  const float width = std::min(a.X + a.Width, b.X + b.Width) - std::max(a.X, b.X);
  const float height = std::min(a.Y + a.Height, b.Y + b.Height) - std::max(a.Y, b.Y);
  return width > 0 && height > 0 ? width * height : 0;
}

// When low exceeds high, low wins; std::clamp has no defined result there. A cloud longer than the
// screen thus keeps its start at the margin.
float Clamp(float value, float low, float high) { return std::max(low, std::min(value, high)); }

Side Opposite(Side side) {
  switch (side) {
    case Side::Above: return Side::Below;
    case Side::Below: return Side::Above;
    case Side::Left: return Side::Right;
    case Side::Right: return Side::Left;
  }
  // Reached only by a value that matches none of the cases.
  return side;
}

struct Spot {
  Rect Cloud;
  // Distance of the pointer from the cloud's left end, or from its top end when the cloud stands
  // left or right of the target.
  float Tip = 0;
  // Tells of the direction away from the target alone, since the other one is clamped to the
  // screen.
  bool Inside = false;
};

// The cloud on one side of the target: centred on it, or slid along that side as far as the pointer still meets it
// (`slide` -1 or 1), and in any case kept on the screen along that side.
Spot Beside(const Rect& target, Size size, Side side, int slide, const Rect& screen) {
  constexpr float Margin = TutorialView::Margin;
  constexpr float Reach = TutorialView::Reach;
  constexpr float Corner = TutorialView::CornerRoom;
  const Point center = target.Center();
  const float right = screen.Width - Margin;
  const float bottom = screen.Height - Margin;
  // Start of the cloud along the side. With the target's middle at 500 and a length of 200, slide
  // 0 gives 400, slide -1 gives 330 and slide 1 gives 470; the slid ones have the pointer 30 from
  // one end.
  const auto along = [&](float middle, float length, float last) {
    const float slid = slide == 0 ? middle - length / 2 : slide < 0 ? middle - length + Corner : middle - Corner;
    return Clamp(slid, Margin, last - length);
  };
  Spot spot;
  if (side == Side::Above || side == Side::Below) {
    const float x = along(center.X, size.Width, right);
    const float y = side == Side::Above ? target.Y - Reach - size.Height : target.Y + target.Height + Reach;
    spot.Cloud = {x, y, size.Width, size.Height};
    // Measured from the clamped x, so the pointer still aims at the control after the cloud was
    // pushed in from the edge. With the middle at 40 and x at 12 it would be 28, which CornerRoom
    // raises to 30.
    spot.Tip = Clamp(center.X - x, Corner, size.Width - Corner);
    spot.Inside = y >= Margin && y + size.Height <= bottom;
  } else {
    const float x = side == Side::Left ? target.X - Reach - size.Width : target.X + target.Width + Reach;
    const float y = along(center.Y, size.Height, bottom);
    spot.Cloud = {x, y, size.Width, size.Height};
    spot.Tip = Clamp(center.Y - y, Corner, size.Height - Corner);
    spot.Inside = x >= Margin && x + size.Width <= right;
  }
  return spot;
}

using T = TutorialSystem;

// The reminders, and the side of its control on which each cloud would rather stand.
constexpr std::pair<int, Side> Clouds[] = {
    {T::ADD_FOOD_SLIDER, Side::Right},
    {T::POPULATION_FALLS, Side::Below},
    {T::POPULATION_FULL, Side::Below},
    {T::POPULATION_SLOW, Side::Below},
    {T::FIRST_QUEST, Side::Right},
    {T::END_TURN_BUTTON, Side::Above},
    {T::NEW_RESEARCHES, Side::Above},
    {T::NEW_CONSTRUCTIONS, Side::Above},
    {T::NEW_REGIONS, Side::Above},
    {T::NEW_CITIES, Side::Above},
    {T::TECHS_SELECT_1, Side::Below},
    {T::TECHS_SELECT_2, Side::Right},
    {T::TECHS_SELECT_3, Side::Right},
    {T::TECHS_RESEARCH, Side::Above},
    {T::SELECT_REGION_1, Side::Below},
    {T::SELECT_REGION_2, Side::Above},
    {T::EXPLORE_REGION, Side::Left},
    {T::CONSTR_SELECT, Side::Below},
    {T::CONSTR_BUILD, Side::Above},
    {T::DORIAN_ARMY, Side::Below},
    {T::DORIAN_TECHS, Side::Above},
    {T::DORIAN_RESEARCH, Side::Right},
    {T::SELECT_REGION_3, Side::Above},
    {T::SELECT_REGION_4, Side::Below},
    {T::COLONIZE_REGION, Side::Left},
    {T::SELECT_CITY, Side::Right},
    {T::SELECT_OPTION, Side::Below},
    // Beside the card rather than over it, where the price of the order stands.
    {T::SEND_GIFT, Side::Left},
    {T::TRADE, Side::Left},
    {T::RAID, Side::Left},
    {T::ARMY_LIMIT, Side::Below},
};

}  // namespace

TutorialView::TutorialView(Node* parent, TutorialTargets targets) : Node(parent), _targets(targets) {
  SetLayer(Layer::Hud);
  // The roots are watched besides the hints themselves, because their rectangles carry the sizes
  // that Place works with.
  for (Node* node : std::initializer_list<Node*>{&_screen, &_room, &_normalHint, _normalHint.root()}) Watch(*node);
  for (const auto& [hint, side] : Clouds) {
    // The lookup is handed over as a function and not as a result, since the control for a hint
    // comes and goes with the menus.
    TutorialHintView& cloud = _reminders.Add(side, [this, hint] { return _targets.For(hint); });
    for (Node* node : std::initializer_list<Node*>{&cloud, cloud.root(), cloud.target()}) Watch(*node);
    // The address is kept as long as the view lives, so the list must not move its elements. An id
    // outside the array throws here instead of writing past its end.
    _clouds.at(hint) = &cloud;
  }
}

// Each index is a slot that a later call overwrites. A first call with index 2 makes three slots,
// the first two with default rectangles until they are reported. A negative index is ignored.
void TutorialView::keepClear(int index, float x, float y, float width, float height) {
  if (index < 0) return;
  if (static_cast<std::size_t>(index) >= _keepClear.size()) _keepClear.resize(index + 1);
  _keepClear[index] = {x, y, width, height};
  Place();
}

IHintView* TutorialView::Cloud(int hint) { return CloudView(hint); }

// Null for an id outside the array, and also for one inside it that has no entry in the table.
TutorialHintView* TutorialView::CloudView(int hint) const {
  return hint >= 0 && hint < static_cast<int>(_clouds.size()) ? _clouds[hint] : nullptr;
}

void TutorialView::Watch(Node& node) {
  connect(&node, &Node::changed, this, [this] { Place(); });
}

void TutorialView::Place() {
  // Placing moves the clouds, which tell of it again.
  if (std::exchange(_placing, true)) return;
  // Goes first, because its rectangle is among the taken ones when the clouds choose their spots.
  PlaceNormalHint();

  const Rect& screen = _screen.GetRect();
  // A copy, since the targets added below hold for this pass alone.
  std::vector<Rect> fixed = _keepClear;
  for (TutorialHintView& reminder : _reminders.All()) {
    if (reminder.Visible() && !IsEmpty(reminder.target()->GetRect())) fixed.push_back(reminder.target()->GetRect());
  }
  std::vector<Rect> hints;
  if (_normalHint.Visible()) hints.push_back(_normalHint.root()->GetRect());

  for (TutorialHintView& reminder : _reminders.All()) {
    const Rect& target = reminder.target()->GetRect();
    const Rect& own = reminder.root()->GetRect();
    // Without the control, the cloud's own size or the screen's size there is nothing to work out.
    // The watched nodes bring another pass when that changes.
    if (!reminder.Visible() || IsEmpty(target) || IsEmpty(own) || IsEmpty(screen)) {
      reminder.Unplace();
      continue;
    }
    const Side first = reminder.Preferred();
    const bool upright = first == Side::Above || first == Side::Below;
    // The preferred side, its opposite, then the two across: Left gives Left, Right, Above, Below.
    const std::array<Side, 4> sides{first, Opposite(first), upright ? Side::Right : Side::Above,
                                    upright ? Side::Left : Side::Below};
    const Size size{own.Width, own.Height};
    const auto area = [](const Rect& spot, const std::vector<Rect>& rects) {
      float covered = 0;
      for (const Rect& other : rects) covered += OverlapArea(spot, other);
      return covered;
    };
    // Where nothing fits, the spot that covers least of the screen's own controls.
    std::optional<std::pair<Spot, Side>> chosen;
    // Infinity lets the first spot inside the screen be taken whatever it covers.
    float least = std::numeric_limits<float>::infinity();
    float crowded = 0;
    for (Side side : sides) {
      for (int slide : {0, -1, 1}) {
        const Spot spot = Beside(target, size, side, slide, screen);
        if (!spot.Inside) continue;
        const float covered = area(spot.Cloud, fixed);
        const float onHints = area(spot.Cloud, hints);
        // Controls weigh before hints: a spot on 0 of the controls and 500 of a hint beats one on
        // 300 and 0. A tie keeps the earlier spot, hence the centred one before the slid ones.
        if (covered < least || (covered == least && onHints < crowded)) {
          least = covered;
          crowded = onHints;
          chosen.emplace(spot, side);
        }
        if (covered == 0 && onHints == 0) break;
      }
      if (least == 0 && crowded == 0) break;
    }
    // No side has room, so the cloud goes centred on its preferred side, though it runs over the
    // screen's edge there.
    if (!chosen) chosen.emplace(Beside(target, size, first, 0, screen), first);
    const auto& [spot, side] = *chosen;
    // Its place is another hint's: rather than stand on it, or dodge onto the HUD, it waits until that one goes.
    if (crowded > 0) {
      reminder.Unplace();
      continue;
    }
    reminder.Place({spot.Cloud.X, spot.Cloud.Y}, side, spot.Tip);
    hints.push_back(spot.Cloud);
  }
  // A return added between the guard and this line would leave the flag set and stop every later
  // layout.
  _placing = false;
}

// Position is a share of the free room: 0 is the left or top margin, 1 the far one. In a room 1000
// wide, a window of 400 leaves 576 free, and a share of 0.5 puts it 12 + 288 = 300 from the room's
// edge. A window larger than the room stays at the margin.
void TutorialView::PlaceNormalHint() {
  const Rect& room = _room.GetRect();
  const Rect& own = _normalHint.root()->GetRect();
  const Point share = _normalHint.Position();
  const float x = room.X + Margin + share.X * std::max(0.0f, room.Width - 2 * Margin - own.Width);
  const float y = room.Y + Margin + share.Y * std::max(0.0f, room.Height - 2 * Margin - own.Height);
  _normalHint.root()->MoveTo({x, y});
}

}  // namespace halcyon
