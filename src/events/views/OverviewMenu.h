#pragma once

#include "events/IOverviewMenu.h"
#include "events/views/OverviewArmyOption.h"
#include "events/views/OverviewSpecialistOption.h"
#include "events/views/OverviewStatsOption.h"
#include "events/views/OverviewSummaryOption.h"
#include "ui/TabButtonView.h"

namespace halcyon {

// The full-screen survey of the realm, in four tabs.
class OverviewMenu : public Node, public IOverviewMenu {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, title);
  HALCYON_CONTROL(Button, close);
  HALCYON_CONTROL(TabButtonView, summaryButton);
  HALCYON_CONTROL(TabButtonView, specialistsButton);
  HALCYON_CONTROL(TabButtonView, armyButton);
  HALCYON_CONTROL(TabButtonView, statsButton);
  HALCYON_CONTROL(Label, summaryCaption);
  HALCYON_CONTROL(Label, specialistsCaption);
  HALCYON_CONTROL(Label, armyCaption);
  HALCYON_CONTROL(Label, statsCaption);
  HALCYON_CONTROL(OverviewSummaryOption, summary);
  HALCYON_CONTROL(OverviewSpecialistOption, specialists);
  HALCYON_CONTROL(OverviewArmyOption, army);
  HALCYON_CONTROL(OverviewStatsOption, stats);

 public:
  explicit OverviewMenu(Node* parent);

  // Writes the heading and the first tab unseen, so that the first opening lays out only what has changed since.
  void Prepare();
  void Show() override;
  void Hide() override { SetActive(false); }
  void ShowTab(OverviewTab tab) override;

  TabButtonView& TabButton(OverviewTab tab);

 private:
  void WriteHeading();
};

}  // namespace halcyon
