/*
 * Declares labels for the stats and three bonus rows, all refilled together by UpdateState.
 */
#pragma once

#include "economy/views/stats/StatIconView.h"
#include "world/views/BonusRowView.h"
#include "world/views/diplomacy/CityTab.h"

namespace halcyon {

// The tab that tells what a city makes, and why.
class CityStatsAndBonusOption : public CityTab {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, statsTitle);
  HALCYON_CONTROL(Label, stats);
  HALCYON_CONTROL(Label, bonusTitle);
  HALCYON_CONTROL(BonusRowView, cityBonus);
  HALCYON_CONTROL(BonusRowView, regionBonus);
  // Shown only for a colony.
  HALCYON_CONTROL(BonusRowView, colonyBonus);
  // Worded one way for a colony and another way for a city that is not one.
  HALCYON_CONTROL(Label, colonyState);
  HALCYON_CONTROL(StatIconView, colonyValue);

 public:
  explicit CityStatsAndBonusOption(Node* parent) : CityTab(parent) {}

 private:
  void UpdateState() override;
};

}  // namespace halcyon
