/*
 * Fits the shared tree menu to buildings, which are paid for out of production, and adds a label
 * for upkeep.
 */
#pragma once

#include "economy/views/tree/TreeMenu.h"

namespace halcyon {

class ConstructionMenu final : public TreeMenu {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, upkeep);

 public:
  explicit ConstructionMenu(Node* parent);

  // Static, like the conditions below, so that the text can be had without a menu at hand.
  static std::string GetDescription(const ConstructionContext& src);
  static std::string GetConditions(const ConstructionContext& src);

 private:
  std::vector<TreeLevel> Levels() const override;
  const StatContext& Purse() const override;
  std::string Describe(const TreeRecord& level) const override;
  void UpdateInfo() override;
  void Select(const TreeRecord& level) override;
  void BuySelected() override;
};

}  // namespace halcyon
