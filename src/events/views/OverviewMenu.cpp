/*
 * Shows one of four panels under a row of tab buttons and a localized heading. A click only
 * reports its tab through OnTabChosen, and the panel changes when ShowTab is called. Show rewrites
 * the heading and makes the menu visible, leaving the tab as it was.
 */
#include "events/views/OverviewMenu.h"

#include "services/LocalizationSystem.h"

namespace halcyon {

OverviewMenu::OverviewMenu(Node* parent) : Node(parent) {
  MakeModal(Layer::Menu);
  SetActive(false);
  for (const OverviewTab tab :
       {OverviewTab::Summary, OverviewTab::Specialists, OverviewTab::Army, OverviewTab::Stats}) {
    TabButton(tab).button()->OnClick = [this, tab] {
      if (OnTabChosen) OnTabChosen(tab);
    };
  }
}

TabButtonView& OverviewMenu::TabButton(OverviewTab tab) {
  switch (tab) {
    case OverviewTab::Specialists: return _specialistsButton;
    case OverviewTab::Army: return _armyButton;
    case OverviewTab::Stats: return _statsButton;
    // Summary comes here too, so the reference returned is always bound to a real button.
    default: return _summaryButton;
  }
}

void OverviewMenu::Prepare() {
  WriteHeading();
  ShowTab(OverviewTab::Summary);
}

void OverviewMenu::Show() {
  WriteHeading();
  SetActive(true);
}

void OverviewMenu::WriteHeading() {
  _title.SetText(Text("common_overview_menu_title"));
  _summaryCaption.SetText(Text("overview_tab_summary"));
  _specialistsCaption.SetText(Text("overview_tab_specialists"));
  _armyCaption.SetText(Text("overview_tab_army"));
  _statsCaption.SetText(Text("overview_tab_stats"));
}

void OverviewMenu::ShowTab(OverviewTab tab) {
  // Each panel is hidden first, the open one too, so choosing the current tab again fills it anew.
  _summary.Hide();
  _specialists.Hide();
  _army.Hide();
  _stats.Hide();
  switch (tab) {
    case OverviewTab::Summary: _summary.Show(); break;
    case OverviewTab::Specialists: _specialists.Show(); break;
    case OverviewTab::Army: _army.Show(); break;
    case OverviewTab::Stats: _stats.Show(); break;
  }
  for (const OverviewTab each :
       {OverviewTab::Summary, OverviewTab::Specialists, OverviewTab::Army, OverviewTab::Stats}) {
    TabButton(each).SetPressed(each == tab);
  }
}

}  // namespace halcyon
