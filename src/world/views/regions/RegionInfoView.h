/*
 * Declares the region panel, whose single button serves several actions in turn. The drawing
 * methods choose the action through Offer, and Execute later reads it back from the shared field.
 */
#pragma once

#include "core/ContextView.h"
#include "state/Contexts.h"
#include "world/views/regions/ColonyInfoView.h"

namespace halcyon {

// The panel beside the map. It is drawn when a region is attached; after that only its counters follow.
class RegionInfoView : public Node, public ContextView<RegionContext> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, title);
  HALCYON_CONTROL(Label, landscape);
  HALCYON_CONTROL(Label, status);
  HALCYON_CONTROL(Label, rewards);
  HALCYON_CONTROL(BonusRowView, capitalBonus);
  HALCYON_CONTROL(BonusRowView, colonyBonus);
  HALCYON_CONTROL(Label, canColonize);
  HALCYON_CONTROL(Label, settlements);
  HALCYON_CONTROL(ColonyInfoView, colony);
  HALCYON_CONTROL(StatIconView, scouts);
  HALCYON_CONTROL(StatIconView, settlers);
  HALCYON_CONTROL(Label, requirement);
  HALCYON_CONTROL(Button, action);
  HALCYON_CONTROL(Label, actionTitle);

 public:
  explicit RegionInfoView(Node* parent);

 private:
  // None means that the region offers nothing: Execute then returns without doing anything.
  enum class ActionType { None, Explore, Colonize, Upgrade };

  void Initialize() override;
  void UpdateState() override;
  void ExploreNewRegion(const RegionContext& region);
  void ExploreOldRegion(const RegionContext& region);
  void ShowBonuses(const RegionContext& region, float capitalPercent);
  void Offer(ActionType action, bool ready);
  void Execute();

  // Set together with the button's title and state in Offer, so that what the button says and what
  // it does stay in step.
  ActionType _curAction = ActionType::None;
};

}  // namespace halcyon
