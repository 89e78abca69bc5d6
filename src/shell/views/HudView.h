/*
 * Gathers the banner, the stats bar and the menu buttons, and keeps which button's menu is open.
 * The layout can follow that button through the opened property, which MarkOpened sets.
 */
#pragma once

#include "core/ContextView.h"
#include "economy/views/stats/StatsBarView.h"
#include "platform/controls/Image.h"
#include "state/GameContext.h"
#include "ui/MenuButtonView.h"

namespace halcyon {

// The bars above and below the city.
class HudView : public Node, public ContextView<GameContext> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Image, banner);
  HALCYON_CONTROL(StatsBarView, stats);
  HALCYON_CONTROL(Button, showMenu);
  HALCYON_CONTROL(MenuButtonView, showTechs);
  HALCYON_CONTROL(MenuButtonView, showConstructions);
  HALCYON_CONTROL(MenuButtonView, showRegions);
  HALCYON_CONTROL(MenuButtonView, showDiplomacy);
  HALCYON_CONTROL(MenuButtonView, showOverview);
  HALCYON_CONTROL(MenuButtonView, endTurn);
  HALCYON_CONTROL(Label, endTurnValue);
  // The button whose menu is open, or nothing.
  Q_PROPERTY(halcyon::MenuButtonView* opened MEMBER _opened NOTIFY changed)

 public:
  explicit HudView(Node* parent);

  // Initialize and UpdateState call neither of these two, so the owner has to, when the turn or
  // the counts change.
  void UpdateEndTurnText();
  void UpdateCounters();
  void MarkOpened(MenuButtonView* button) { Assign(_opened, button); }

 private:
  void Initialize() override { _stats.Initialize(); }
  void UpdateState() override;
  void UpdateSpecialistCounters();

  // Points to a button and does not own it.
  MenuButtonView* _opened = nullptr;
};

}  // namespace halcyon
