#pragma once

#include "economy/views/stats/StatIconView.h"
#include "state/CityContext.h"
#include "world/views/BonusRowView.h"

namespace halcyon {

// A colony in the region panel: what one more settler would add or, on request, its stats.
class ColonyInfoView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, title);
  HALCYON_CONTROL(Label, type);
  HALCYON_CONTROL(StatIconView, people);
  HALCYON_CONTROL(StatIconView, tribute);
  HALCYON_CONTROL(Button, toggleDetails);
  HALCYON_CONTROL(Node, upgradeDetails);
  HALCYON_CONTROL(Label, upgradeInfo);
  HALCYON_CONTROL(BonusRowView, colonyUpgrade);
  HALCYON_CONTROL(BonusRowView, capitalUpgrade);
  HALCYON_CONTROL(Node, resourceDetails);
  HALCYON_CONTROL(Label, statsTitle);
  HALCYON_CONTROL(Label, stats);

 public:
  explicit ColonyInfoView(Node* parent);

  void UpdateColonyInfo(const CityContext& city);

 private:
  void ShowStats(bool shown);
};

}  // namespace halcyon
