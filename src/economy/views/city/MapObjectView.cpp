#include "economy/views/city/MapObjectView.h"

namespace halcyon {
namespace {

constexpr float MotionTime = 1.6f;
// Everything moves on the same few frames, so that an idle map is seldom drawn.
constexpr float MotionInterval = 1.0f / 13;

}  // namespace

MapObjectView::MapObjectView(Node* parent, const MapObject& mapObject) : Node(parent), _model(mapObject) {
  _image.SetSprite(mapObject.AddSprite);
  SetActive(false);
}

void MapObjectView::Animate(float seconds) {
  if (_model.Motion.empty() || !IsVisible()) return;
  if (_phase == 0 && !_animationTrigger.Advance(seconds)) return;
  _phase += seconds / MotionTime;
  if (_phase >= 1) _phase = 0;
  emit moved();
}

Routine KeepAlive(const Node& map, const ViewList<MapObjectView>& objects) {
  while (true) {
    co_await Seconds(MotionInterval);
    if (!map.IsReachable()) continue;
    for (MapObjectView& object : objects.All()) object.Animate(MotionInterval);
  }
}

}  // namespace halcyon
