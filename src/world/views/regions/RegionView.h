#pragma once

#include "core/ContextView.h"
#include "economy/views/city/MapObjectView.h"
#include "platform/controls/Button.h"
#include "state/Contexts.h"
#include "world/views/regions/CityShieldMapIcon.h"

namespace halcyon {

// A region on the map: its name, its fog and its cities.
class RegionView : public Node, public ContextView<RegionContext> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QPointF center MEMBER _center CONSTANT)
  Q_PROPERTY(QPointF nameCenter MEMBER _nameCenter CONSTANT)
  Q_PROPERTY(Standing standing MEMBER _standing NOTIFY changed)
  // How far the clouds have drifted from the centre.
  Q_PROPERTY(float drift MEMBER _drift NOTIFY changed)
  HALCYON_CONTROL(Button, button);
  HALCYON_CONTROL(Label, name);
  // What the player could do here now.
  HALCYON_CONTROL(Image, action);
  HALCYON_LIST(MapObjectView, glow);
  HALCYON_CONTROL(Image, fog);
  HALCYON_LIST(MapObjectView, clouds);
  HALCYON_LIST(CityShieldMapIcon, shields);

 public:
  enum class Standing { Default, Marked, Unavailable, HasActions };
  Q_ENUM(Standing)

  RegionView(Node* parent, RegionContext& region);

  bool Contains(Point point) const;
  // Brings the names and the cities up to date while the map is closed; a fog built over an unexplored region stays.
  void Prepare() { UpdateState(); }

 private:
  void UpdateState() override;
  void UpdateNameColor();
  Routine AnimateClouds(float time);
  void OnClick();

  QPointF _center;
  QPointF _nameCenter;
  Standing _standing = Standing::Default;
  float _drift = 0;
  bool _animated = false;
  std::optional<double> _clickedAt;
};

}  // namespace halcyon
