#pragma once

#include "economy/ITreeMenu.h"
#include "economy/views/tree/TreeCell.h"
#include "services/Colored.h"
#include "state/Contexts.h"

namespace halcyon {

// What the research menu and the buildings menu share: the tree, the details of a cell, and the button that buys.
class TreeMenu : public Node, public ITreeMenu {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, title);
  HALCYON_CONTROL(Label, info);
  // The emblem of the stat that pays.
  HALCYON_CONTROL(Image, coin);
  HALCYON_CONTROL(Button, close);
  HALCYON_CONTROL(Button, action);
  HALCYON_CONTROL(Label, actionName);
  // The room that the layout has for the cells and the details.
  HALCYON_CONTROL(Box, board);
  HALCYON_LIST(TreeCell, cells);
  HALCYON_CONTROL(Box, details);
  HALCYON_CONTROL(Label, currentDescr);
  HALCYON_CONTROL(Label, upgradeDescr);

 public:
  void Initialize();
  // Builds the cards unseen, so that the first opening only brings them up to date.
  void Prepare() { GenerateTree(); }

  void Show() override;
  void Hide() override { SetActive(false); }
  bool IsShown() const override { return IsActive(); }
  void Update() override;
  void OnSelectionChanged() override;
  void OnPurchase() override { Refresh(); }

  // The cell that shows this level now, or nothing.
  TreeCell* FindCell(std::string_view levelId) const;

 protected:
  struct Traits {
    std::string_view TitleKey;
    std::string_view ActionKey;
    std::string_view LastLevelKey;
    // A finished line still describes its lower level.
    bool DescribesWholeLine;
    // Without touch, the details close at a click or a key too.
    bool AnyInputHidesDetails;
  };

  TreeMenu(Node* parent, Traits traits);

  // The first line of a description.
  static std::string Heading(const std::string& name, bool done, std::string_view stateKey);
  // The ink of a condition.
  static const std::string& ConditionColor(bool met);
  // The title of a level's line, with the number left out.
  static std::string LineName(std::string_view keyPrefix, const TreeRecord& level);

 private:
  virtual std::vector<TreeLevel> Levels() const = 0;
  virtual const StatContext& Purse() const = 0;
  virtual std::string Describe(const TreeRecord& level) const = 0;
  virtual void UpdateInfo() = 0;
  virtual void Select(const TreeRecord& level) = 0;
  virtual void BuySelected() = 0;

  void Refresh();
  void GenerateTree();
  void AddCell(TreeLine line);
  void PlaceCells();
  void GenerateLines();
  void OnCellClick(TreeCell& cell);
  void ShowDetails(const TreeCell& cell);
  void SetDescriptions(std::string current, std::string upgrade);
  void HideDetails();

  Traits _traits;
  const TreeCell* _described = nullptr;
  double _showTooltipTime = 0;
  float _shownFunds = 0;
  RoutineHost _detailsPlacement;
};

}  // namespace halcyon
