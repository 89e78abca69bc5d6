#pragma once

#include <deque>

#include "economy/views/city/MapObjectView.h"
#include "platform/controls/Box.h"
#include "platform/controls/ViewList.h"

namespace halcyon {

// Raises new buildings in a cloud of dust, one after another, once the buildings menu no longer hides them.
class BuildingVfx : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  // The clouds lie relative to their root and fade with their canvas.
  HALCYON_CONTROL(Box, cloudsRoot);
  HALCYON_CONTROL(Image, cloudsCanvas);
  HALCYON_LIST(Box, clouds);

 public:
  static constexpr Size CloudSize{110, 70};
  static constexpr float CloudStep = CloudSize.Width - 40;

  explicit BuildingVfx(Node* parent) : Node(parent) {}

  void Show(MapObjectView& construction);
  // It has been replaced before its turn came.
  void Forget(MapObjectView& construction) { std::erase(_constructionsQueue, &construction); }

 private:
  Routine PlayQueue();
  Routine ShowEffect(MapObjectView& construction);
  void GatherClouds(float width);

  std::deque<MapObjectView*> _constructionsQueue;
  RoutineHost _player;
};

}  // namespace halcyon
