#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "services/LocalizationSystem.h"

namespace halcyon {

// A card that offers one action: what it brings, what it takes, and a button that its owner wires and enables.
class CityOptionView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Button, button);
  HALCYON_CONTROL(Label, rewardTitle);
  HALCYON_CONTROL(Label, rewardText);
  HALCYON_CONTROL(Label, conditionTitle);
  HALCYON_CONTROL(Label, conditionText);
  HALCYON_CONTROL(Label, actionTitle);

 public:
  using Node::Node;

  // The texts may hold bracketed tag words.
  void Setup(std::string_view reward, std::string_view condition, std::string action) {
    _rewardTitle.SetText(Text("common_reward_title"));
    _rewardText.SetText(LocalizationSystem::ReplaceTags(reward));
    _conditionTitle.SetText(Text("common_condition_title"));
    _conditionText.SetText(LocalizationSystem::ReplaceTags(condition));
    _actionTitle.SetText(std::move(action));
  }
};

}  // namespace halcyon
