/*
 * Draws one map region and turns clicks on it into actions. The constructor places it from the
 * model and attaches the context; UpdateState then refreshes the name, glow and action icon, and
 * for an explored region fills the city shields. Fog and clouds exist until the region is
 * explored, when AnimateClouds fades and removes them.
 */
#include "world/views/regions/RegionView.h"

#include <QPolygonF>

#include "platform/FrameClock.h"
#include "platform/Tween.h"
#include "services/LocalizationSystem.h"
#include "state/WorldRecords.h"
#include "world/RegionSystem.h"

namespace halcyon {
namespace {

constexpr float CloudTime = 0.8f;
constexpr float CloudSpeed = 100;
constexpr double DoubleClickTime = 0.3;

QPointF ToLayout(Point point) { return {point.X, point.Y}; }

// Two words stand on two lines.
std::string Stacked(std::string name) {
  // A name with two or more spaces stays on one line.
  if (std::ranges::count(name, ' ') == 1) std::ranges::replace(name, ' ', '\n');
  return name;
}

}  // namespace

RegionView::RegionView(Node* parent, RegionContext& region)
    : Node(parent),
      ContextView(this),
      _center(ToLayout(region.Model().Position)),
      _nameCenter(_center + ToLayout(region.Model().NameOffset)) {
  // UpdateState reads _glow.At(0), so this entry must exist before Attach.
  _glow.Add(region.Model().FogImage);
  _fog.SetActive(!region.IsExplored());
  for (const MapObject& cloud : region.Model().Clouds) _clouds.Add(cloud).SetActive(_fog.IsActive());
  _button.OnClick = [this] { OnClick(); };
  Attach(region);
}

bool RegionView::Contains(Point point) const {
  QPolygonF outline;
  for (const Point corner : GetContext()->Model().Outline) outline << ToLayout(corner);
  return outline.containsPoint(ToLayout(point), Qt::OddEvenFill);
}

void RegionView::UpdateState() {
  const RegionContext& region = *GetContext();
  _name.SetText(Stacked(Texts().GetRegionName(region.Model().Id)));
  _glow.At(0).SetActive(region.Marked.Value());
  UpdateNameColor();
  if (!region.IsExplored()) return;

  // The exchange runs only while fog is up, so further updates during the fade start no second
  // one.
  if (_fog.IsActive() && !std::exchange(_animated, true)) StartRoutine(AnimateClouds(CloudTime));
  int index = 0;
  for (const CityContext* city : RegionSystem::GetCitiesForRegion(region.Model())) {
    (index < _shields.Count() ? _shields.At(index) : _shields.Add()).Show(*city);
    ++index;
  }
}

// Marked outranks HasActions, which outranks Unavailable: an unexplored region that can be
// explored shows HasActions until it is marked.
void RegionView::UpdateNameColor() {
  const RegionContext& region = *GetContext();
  const bool awaitsScout = region.CanExplore.Value() && !region.IsExplored();
  const bool hasActions = awaitsScout || RegionSystem::CanColonize(region);
  _action.SetActive(hasActions);
  _action.SetSprite({awaitsScout ? "tags/stat_scouts" : "tags/stat_settlers"});

  Standing standing = region.IsExplored() ? Standing::Default : Standing::Unavailable;
  if (hasActions) standing = Standing::HasActions;
  Assign(_standing, region.Marked.Value() ? Standing::Marked : standing);
}

Routine RegionView::AnimateClouds(float time) {
  // With a time of 0.8, at 0.4 seconds the fog is at alpha 0.5 and the drift at 40. The time is a
  // divisor, so it must not be zero.
  co_await Tween(0, time, time, Ease::Linear, [this, time](float elapsed) {
    _fog.SetAlpha(1 - elapsed / time);
    Assign(_drift, CloudSpeed * elapsed);
  });
  _fog.SetActive(false);
  _clouds.DestroyChildren();
}

void RegionView::OnClick() {
  RegionContext& region = *GetContext();
  Regions().ShowInfo(region);
  // A click 0.3 seconds or more after the remembered one counts as a new first click.
  if (!_clickedAt || FrameClock::Time() - *_clickedAt >= DoubleClickTime) {
    _clickedAt = FrameClock::Time();
  } else if (RegionSystem::GetExploringState(region) == ExploringState::Ready) {
    Regions().ExploreRegion(region);
  } else {
    Regions().Colonize(region);
  }
}

}  // namespace halcyon
