#pragma once

#include <string>

#include "core/GameSystem.h"
#include "events/IOverviewMenu.h"
#include "state/Enums.h"

namespace halcyon {

// The menu in which the player surveys the realm, and the words in which a game is judged.
class OverviewSystem final : public GameSystem, public IMenuSystem {
 public:
  explicit OverviewSystem(IOverviewMenu& menu) : _menu(menu) {}

  void Initialize() override;
  // On the tab shown last, the summary the first time.
  void ShowMenu() override;
  void HideMenu() override { _menu.Hide(); }
  void ShowOption(OverviewTab tab);
  OverviewTab ActiveTab() const { return _activeTab; }

  static std::string GetGoalText();
  static std::string GetTrialResult(Trial trial);
  // A victory also unlocks the score's achievements.
  static std::string GetScoreText(bool isWin, int winType);

 private:
  IOverviewMenu& _menu;
  OverviewTab _activeTab = OverviewTab::Summary;
};

inline OverviewSystem& Overview() { return GameSystem::Require<OverviewSystem>(); }

}  // namespace halcyon
