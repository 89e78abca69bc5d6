#pragma once

#include <functional>

namespace halcyon {

enum class OverviewTab { Summary, Specialists, Army, Stats };

// What the overview's rules ask of its menu.
class IOverviewMenu {
 public:
  virtual ~IOverviewMenu() = default;

  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Redraws that tab from the game, hides the others and presses its button.
  virtual void ShowTab(OverviewTab tab) = 0;

  // A tab button was pressed.
  std::function<void(OverviewTab)> OnTabChosen;
};

}  // namespace halcyon
