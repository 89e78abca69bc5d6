#include "events/OverviewSystem.h"

#include "events/Goals.h"
#include "state/GameState.h"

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

std::string OverviewSystem::GetGoalText() { return Goals::GoalText(); }

std::string OverviewSystem::GetTrialResult(Trial trial) { return Goals::TrialResult(Game(), trial); }

std::string OverviewSystem::GetScoreText(bool isWin, int winType) { return Goals::ScoreText(Game(), isWin, winType); }

}  // namespace halcyon
