/*
 * Holds the position, name offset and ownership of a city's map icon as QML properties that share
 * one change signal.
 */
#pragma once

#include <QPointF>

#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "state/CityContext.h"

namespace halcyon {

// A city on the map.
class CityShieldMapIcon : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QPointF center MEMBER _center NOTIFY changed)
  Q_PROPERTY(QPointF nameOffset MEMBER _nameOffset NOTIFY changed)
  Q_PROPERTY(bool own MEMBER _own NOTIFY changed)
  HALCYON_CONTROL(Image, icon);
  HALCYON_CONTROL(Label, name);

 public:
  using Node::Node;

  // Keeps no reference to the city, so later changes need another call.
  void Show(const CityContext& city);

 private:
  QPointF _center;
  QPointF _nameOffset;
  bool _own = false;
};

}  // namespace halcyon
