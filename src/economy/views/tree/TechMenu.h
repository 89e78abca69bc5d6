/*
 * Fits the shared tree menu to technologies, which are paid for out of culture.
 */
#pragma once

#include "economy/views/tree/TreeMenu.h"

namespace halcyon {

class TechMenu final : public TreeMenu {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")

 public:
  explicit TechMenu(Node* parent);

  void Show() override;

  // This and the conditions below work from the context and the game's systems, so neither needs a
  // menu.
  static std::string GetDescription(const TechContext& src);
  static std::string GetConditions(const TechContext& src);

 private:
  std::vector<TreeLevel> Levels() const override;
  const StatContext& Purse() const override;
  std::string Describe(const TreeRecord& level) const override;
  void UpdateInfo() override;
  void Select(const TreeRecord& level) override;
  void BuySelected() override;
};

}  // namespace halcyon
