#pragma once

#include "platform/controls/Image.h"
#include "platform/controls/Toggle.h"
#include "state/Stat.h"

namespace halcyon {

// A toggle that shows a stat's icon on the stat's colour.
class StatToggleView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Toggle, toggle);
  HALCYON_CONTROL(Image, background);
  HALCYON_CONTROL(Image, statIcon);

 public:
  using Node::Node;

  void Setup(const Stat& stat) {
    _statIcon.SetSprite(stat.Icon);
    _background.SetColor(stat.ProgressColor);
  }
};

}  // namespace halcyon
