#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/Slider.h"
#include "platform/controls/ViewList.h"

namespace halcyon {

// The military balance of the alliance, the coalition and Rome, with two orders: the army's pay, and dismissal.
class OverviewArmyOption : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  // The rows of the table, the heading first.
  HALCYON_LIST(Label, items);
  HALCYON_CONTROL(Label, infoTitle);
  HALCYON_CONTROL(Label, upkeepTitle);
  HALCYON_CONTROL(Label, upkeepEffect);
  HALCYON_CONTROL(Slider, upkeepSlider);
  HALCYON_CONTROL(Button, upkeepButton);
  HALCYON_CONTROL(Label, upkeepAction);
  HALCYON_CONTROL(Label, dismissTitle);
  HALCYON_CONTROL(Label, dismissEffect);
  HALCYON_CONTROL(Slider, dismissSlider);
  HALCYON_CONTROL(Button, dismissButton);
  HALCYON_CONTROL(Label, dismissAction);

 public:
  static constexpr int RowCount = 13;
  // In per cent of the usual pay.
  static constexpr float LowestUpkeep = -50;
  static constexpr float HighestUpkeep = 50;

  explicit OverviewArmyOption(Node* parent);

  void Show();
  void Hide() { SetActive(false); }

  // Gold for each soldier dismissed: what a worker earns at the market for what he would have made at the barracks.
  static float GetDismissPrice();
  // The soldiers that the dismiss slider stands for.
  int DismissedCount() const;

 private:
  void UpdateUpkeep();
  void UpdateUpkeepSlider(float value);
  void Upkeep();
  void UpdateDismiss();
  void Dismiss();
};

}  // namespace halcyon
