#pragma once

#include <QPointF>

#include "core/ContextView.h"
#include "economy/views/city/MapObjectView.h"
#include "economy/views/city/WorkerSlider.h"
#include "economy/views/city/YieldView.h"
#include "platform/controls/Button.h"

namespace halcyon {

// A district's plaque, and what stands on the map once the district is open.
class LocationView : public Node, public ContextView<LocationContext> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QPointF center MEMBER _center CONSTANT)
  // Where the district lies, for the plaque to point at.
  Q_PROPERTY(QPointF site MEMBER _site CONSTANT)
  HALCYON_CONTROL(Label, title);
  HALCYON_CONTROL(Label, population);
  HALCYON_LIST(YieldView, yields);
  HALCYON_CONTROL(Slider, slider);
  // The plaque itself: a click moves the slider to zero growth.
  HALCYON_CONTROL(Button, plaque);

 public:
  LocationView(Node* parent, LocationContext& location, MapObjectViews graphics);

 private:
  void Initialize() override;
  void UpdateState() override;
  void UpdateTexts();
  void UpdateGraphics();
  int CountFigures() const;
  Routine ShowGraphics(float duration);

  QPointF _center;
  QPointF _site;
  WorkerSlider _workers;
  MapObjectViews _graphics;
  bool _graphicsVisible = false;
};

}  // namespace halcyon
