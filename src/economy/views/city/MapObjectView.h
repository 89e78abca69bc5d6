#pragma once

#include <QRectF>

#include "platform/Random.h"
#include "platform/controls/Image.h"
#include "platform/controls/ViewList.h"
#include "state/HomeRecords.h"
#include "ui/AnimationTrigger.h"

namespace halcyon {

// A building, a knot of workers or a bit of life on the city map. It starts hidden.
class MapObjectView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QRectF bounds READ LayoutBounds CONSTANT)
  Q_PROPERTY(int order READ Order CONSTANT)
  Q_PROPERTY(QString motion READ LayoutMotion CONSTANT)
  // How far its motion has come, from 0 to 1; 0 at rest.
  Q_PROPERTY(float phase READ Phase NOTIFY moved)
  HALCYON_CONTROL(Image, image);

 public:
  MapObjectView(Node* parent, const MapObject& mapObject);

  const MapObject& Model() const { return _model; }
  float Phase() const { return _phase; }
  // Lets so much time pass for its motion, if it has one.
  void Animate(float seconds);

 signals:
  void moved();

 private:
  QRectF LayoutBounds() const { return {_model.Bounds.X, _model.Bounds.Y, _model.Bounds.Width, _model.Bounds.Height}; }
  int Order() const { return _model.Depth; }
  QString LayoutMotion() const { return QString::fromStdString(_model.Motion); }

  const MapObject& _model;
  // Each starts at a moment of its own, or the whole city would move in step.
  AnimationTrigger _animationTrigger{Random::Decoration().Range(0.0f, float{AnimationTrigger::DefaultDelayMax})};
  float _phase = 0;
};

using MapObjectViews = std::vector<MapObjectView*>;

// Plays the objects' motions for as long as nothing covers their map.
Routine KeepAlive(const Node& map, const ViewList<MapObjectView>& objects);

}  // namespace halcyon
