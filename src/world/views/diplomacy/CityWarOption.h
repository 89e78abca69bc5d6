#pragma once

#include <map>

#include "world/views/diplomacy/CityTab.h"
#include "world/views/diplomacy/StatChoiceView.h"

namespace halcyon {

// The generals' tab.
class CityWarOption : public CityTab {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(CityOptionView, raid);
  HALCYON_CONTROL(CityOptionView, invade);
  HALCYON_CONTROL(CityOptionView, ambush);
  HALCYON_CONTROL(StatChoiceView, raidTargets);
  HALCYON_CONTROL(Label, raidTargetLabel);
  HALCYON_CONTROL(Label, invadeTitle);
  HALCYON_CONTROL(Label, ambushTitle);

 public:
  explicit CityWarOption(Node* parent);

 private:
  void UpdateState() override;
  void UpdateRaid();
  void Raid();
  std::string Condition(AttackType attackType) const;

  // What was last chosen as the aim of a raid, by city.
  std::map<std::string, int> _selectedRaidOption;
};

}  // namespace halcyon
