#pragma once

#include "core/GameSystem.h"
#include "events/IOverviewMenu.h"

namespace halcyon {

// The menu in which the player surveys the realm.
class OverviewSystem final : public GameSystem, public IMenuSystem {
 public:
  explicit OverviewSystem(IOverviewMenu& menu) : _menu(menu) {}

  void Initialize() override;
  // On the tab shown last, the summary the first time.
  void ShowMenu() override;
  void HideMenu() override { _menu.Hide(); }
  void ShowOption(OverviewTab tab);

 private:
  IOverviewMenu& _menu;
  OverviewTab _activeTab = OverviewTab::Summary;
};

inline OverviewSystem& Overview() { return GameSystem::Require<OverviewSystem>(); }

}  // namespace halcyon
