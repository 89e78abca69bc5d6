#pragma once

#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/ViewList.h"
#include "state/Stat.h"

namespace halcyon {

// One figure on a district's plaque, behind the emblems of the stats that it counts for.
class YieldView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_LIST(Image, icons);
  HALCYON_CONTROL(Label, value);

 public:
  YieldView(Node* parent, const RecordList<Stat>& stats) : Node(parent) {
    for (const Stat* stat : stats) {
      Image& icon = _icons.Add();
      icon.SetSprite(stat->LowResolutionIcon);
      icon.SetColor(stat->ProgressColor);
    }
  }
};

}  // namespace halcyon
