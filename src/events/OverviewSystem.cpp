/*
 * Pressing a tab and opening the menu both go through ShowOption, which draws the tab and then
 * remembers it.
 */
#include "events/OverviewSystem.h"

namespace halcyon {

void OverviewSystem::Initialize() {
  Add(*this);
  _menu.Hide();
  _menu.OnTabChosen = [this](OverviewTab tab) { ShowOption(tab); };
}

void OverviewSystem::ShowMenu() {
  ShowOption(_activeTab);
  _menu.Show();
}

void OverviewSystem::ShowOption(OverviewTab tab) {
  _menu.ShowTab(tab);
  _activeTab = tab;
}

}  // namespace halcyon
