#include "shell/views/TutorialView.h"

#include <algorithm>
#include <array>
#include <vector>

namespace halcyon {
namespace {

using Side = TutorialHintView::Side;

bool IsEmpty(const Rect& rect) { return rect.Width <= 0 || rect.Height <= 0; }

bool Overlap(const Rect& a, const Rect& b) {
  return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

float Clamp(float value, float low, float high) { return std::max(low, std::min(value, high)); }

Side Opposite(Side side) {
  switch (side) {
    case Side::Above: return Side::Below;
    case Side::Below: return Side::Above;
    case Side::Left: return Side::Right;
    case Side::Right: return Side::Left;
  }
  return side;
}

struct Spot {
  Rect Cloud;
  float Tip = 0;
  bool Inside = false;
};

// The cloud on one side of the target, slid along that side to stay on the screen.
Spot Beside(const Rect& target, float width, float height, Side side, const Rect& screen) {
  constexpr float Margin = TutorialView::Margin;
  constexpr float Reach = TutorialView::Reach;
  constexpr float Corner = TutorialView::CornerRoom;
  const Point center = target.Center();
  const float right = screen.Width - Margin;
  const float bottom = screen.Height - Margin;
  Spot spot;
  if (side == Side::Above || side == Side::Below) {
    const float x = Clamp(center.X - width / 2, Margin, right - width);
    const float y = side == Side::Above ? target.Y - Reach - height : target.Y + target.Height + Reach;
    spot.Cloud = {x, y, width, height};
    spot.Tip = Clamp(center.X - x, Corner, width - Corner);
    spot.Inside = y >= Margin && y + height <= bottom;
  } else {
    const float x = side == Side::Left ? target.X - Reach - width : target.X + target.Width + Reach;
    const float y = Clamp(center.Y - height / 2, Margin, bottom - height);
    spot.Cloud = {x, y, width, height};
    spot.Tip = Clamp(center.Y - y, Corner, height - Corner);
    spot.Inside = x >= Margin && x + width <= right;
  }
  return spot;
}

using T = TutorialSystem;

// The reminders, and the side of its control on which each cloud would rather stand.
constexpr std::pair<int, Side> Clouds[] = {
    {T::ADD_FOOD_SLIDER, Side::Right},
    {2, Side::Below},
    {3, Side::Below},
    {4, Side::Below},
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
    {T::SEND_GIFT, Side::Above},
    {T::TRADE, Side::Above},
    {T::RAID, Side::Above},
    {T::ARMY_LIMIT, Side::Below},
};

}  // namespace

TutorialView::TutorialView(Node* parent, TutorialTargets targets) : Node(parent), _targets(targets) {
  SetLayer(Layer::Hud);
  for (Node* node : std::initializer_list<Node*>{&_screen, &_room, &_normalHint, _normalHint.root()}) Watch(*node);
  for (const auto& [hint, side] : Clouds) {
    TutorialHintView& cloud = _reminders.Add(side, [this, hint] { return _targets.For(hint); });
    for (Node* node : std::initializer_list<Node*>{&cloud, cloud.root(), cloud.target()}) Watch(*node);
    _clouds.at(hint) = &cloud;
  }
}

IHintView* TutorialView::Cloud(int hint) { return CloudView(hint); }

TutorialHintView* TutorialView::CloudView(int hint) const {
  return hint >= 0 && hint < static_cast<int>(_clouds.size()) ? _clouds[hint] : nullptr;
}

void TutorialView::Watch(Node& node) {
  connect(&node, &Node::changed, this, [this] { Place(); });
}

void TutorialView::Place() {
  // Placing moves the clouds, which tell of it again.
  if (std::exchange(_placing, true)) return;
  PlaceNormalHint();

  const Rect& screen = _screen.GetRect();
  std::vector<Rect> taken;
  if (_normalHint.Visible()) taken.push_back(_normalHint.root()->GetRect());
  for (TutorialHintView& reminder : _reminders.All()) {
    if (reminder.Visible() && !IsEmpty(reminder.target()->GetRect())) taken.push_back(reminder.target()->GetRect());
  }

  for (TutorialHintView& reminder : _reminders.All()) {
    const Rect& target = reminder.target()->GetRect();
    const Rect& own = reminder.root()->GetRect();
    if (!reminder.Visible() || IsEmpty(target) || IsEmpty(own) || IsEmpty(screen)) {
      reminder.Unplace();
      continue;
    }
    const Side first = reminder.Preferred();
    const std::array<Side, 4> sides{first, Opposite(first),
                                    first == Side::Above || first == Side::Below ? Side::Right : Side::Above,
                                    first == Side::Above || first == Side::Below ? Side::Left : Side::Below};
    std::optional<std::pair<Spot, Side>> chosen;
    std::optional<std::pair<Spot, Side>> onScreen;
    for (Side side : sides) {
      const Spot spot = Beside(target, own.Width, own.Height, side, screen);
      if (!spot.Inside) continue;
      if (!onScreen) onScreen.emplace(spot, side);
      if (std::ranges::none_of(taken, [&](const Rect& other) { return Overlap(spot.Cloud, other); })) {
        chosen.emplace(spot, side);
        break;
      }
    }
    if (!chosen)
      chosen =
          onScreen ? onScreen : std::optional(std::pair{Beside(target, own.Width, own.Height, first, screen), first});
    const auto& [spot, side] = *chosen;
    reminder.Place({spot.Cloud.X, spot.Cloud.Y}, side, spot.Tip);
    taken.push_back(spot.Cloud);
  }
  _placing = false;
}

void TutorialView::PlaceNormalHint() {
  const Rect& room = _room.GetRect();
  const Rect& own = _normalHint.root()->GetRect();
  const Point share = _normalHint.Position();
  const float x = room.X + Margin + share.X * std::max(0.0f, room.Width - 2 * Margin - own.Width);
  const float y = room.Y + Margin + share.Y * std::max(0.0f, room.Height - 2 * Margin - own.Height);
  _normalHint.root()->MoveTo({x, y});
}

}  // namespace halcyon
