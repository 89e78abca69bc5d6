/*
 * Draws the panel of the attached region and carries out the one action it offers. Initialize
 * sorts the region into unreachable, explored or new, and each branch fills its texts and ends in
 * Offer, which stores the action for the button. A click reaches Execute, which acts on that
 * stored value. UpdateState touches only the scout and settler counters, so the rest stays as it
 * was drawn until Initialize runs again.
 */
#include "world/views/regions/RegionInfoView.h"

#include "services/Colored.h"
#include "services/LocalizationSystem.h"
#include "services/TooltipSystem.h"
#include "world/RegionSystem.h"
#include "world/views/CityTexts.h"

namespace halcyon {
namespace {

// Also activates the label, because Initialize hides the optional ones first.
void Show(Label& label, const std::string& text) {
  label.SetText(LocalizationSystem::ReplaceTags(text));
  label.SetActive(true);
}

std::string Lacking(std::string_view key) { return Colored(TooltipSystem::TextRequireColor, Text(key)); }
std::string Promising(std::string_view key) { return Colored(ColorWord(true), Text(key)); }

}  // namespace

RegionInfoView::RegionInfoView(Node* parent) : Node(parent), ContextView(this) {
  _action.OnClick = [this] { Execute(); };
}

void RegionInfoView::Initialize() {
  const RegionContext& region = *GetContext();
  // The panel is reused from region to region, and the branches below only turn parts on. Without
  // this reset, the colony of the last region would stay beside the texts of the next.
  for (Node* part :
       std::initializer_list<Node*>{&_rewards, &_capitalBonus, &_colonyBonus, &_canColonize, &_settlements, &_colony}) {
    part->SetActive(false);
  }
  _title.SetText(Texts().GetRegionName(region.Model().Id));
  _landscape.SetText(Texts().GetLandscapeName(region.Model().Landscape->Id));
  Show(_status, region.IsExplored() ? Promising("region_explored")
                                    : Colored(TooltipSystem::TitleLockedColor, Text("region_unexplored")));

  // Tested first, so a region that cannot be reached offers nothing, whatever else is true of it.
  if (!region.CanExplore.Value()) {
    Show(_canColonize, Lacking("region_unreachable"));
    Offer(ActionType::None, false);
  } else if (region.IsExplored()) {
    ExploreOldRegion(region);
  } else {
    ExploreNewRegion(region);
  }
}

void RegionInfoView::UpdateState() {
  ShowSpecialists(SpecialStat::Scout, _scouts);
  ShowSpecialists(SpecialStat::Settler, _settlers);
}

void RegionInfoView::ExploreNewRegion(const RegionContext& region) {
  // Land fit for a colony gives the capital only a share: a bonus of 30 with a factor of 0.5 is
  // passed on as 15.
  const float share = region.CanColonize() ? Game().ExploringCapitalPenaltyFromColony.Value() : 1;
  ShowBonuses(region, share * static_cast<float>(Game().ExploringCapitalBonus.Value()));
  Show(_canColonize, region.CanColonize() ? Promising("region_can_be_colony") : Text("region_no_colony"));
  Show(_settlements,
       region.HasSettlement.Value() ? Promising("region_has_settlements") : Lacking("region_no_settlements"));
  Offer(ActionType::Explore, RegionSystem::GetExploringState(region) == ExploringState::Ready);
}

void RegionInfoView::ExploreOldRegion(const RegionContext& region) {
  ShowBonuses(region, RegionSystem::GetBonusFromColony(region));
  if (!region.CanColonize()) {
    Show(_canColonize, Text("region_no_colony"));
    Offer(ActionType::None, false);
  } else if (region.HasColony.Value()) {
    // HasColony has to imply that the colony's city exists, for the result is dereferenced
    // directly.
    _colony.UpdateColonyInfo(*RegionSystem::GetColonyCity(region));
    Offer(ActionType::Upgrade, RegionSystem::CanColonize(region));
  } else {
    Show(_canColonize, Text("region_new_colony"));
    Offer(ActionType::Colonize, RegionSystem::CanColonize(region));
  }
}

void RegionInfoView::ShowBonuses(const RegionContext& region, float capitalPercent) {
  Show(_rewards, Text(region.IsExplored() ? "region_explored_rewards" : "region_exploring_reward"));
  _capitalBonus.Setup(Texts().GetCityName(Home().Id) + ":",
                      IconOf(StatIds::Culture) + " " + IconOf(region.Model().Landscape->CapitalBonus->Id),
                      PlusPercent(SafeFloorToInt(capitalPercent)));
  // The colony's row then stays hidden, as Initialize left it.
  if (!region.CanColonize()) return;
  _colonyBonus.Setup(Text("city_type_colony") + ":", GetColonyBonusIconTags(region.Model()),
                     PlusPercent(Game().ExploringColonyBonus.Value()));
}

void RegionInfoView::Offer(ActionType action, bool ready) {
  // Founding and upgrading both cost one settler; exploring costs scouts, in a number that depends
  // on the region. None falls through to the explore title, with the requirement hidden.
  const bool settles = action == ActionType::Colonize || action == ActionType::Upgrade;
  _curAction = action;
  _action.SetInteractable(ready);
  _actionTitle.SetText(Text(action == ActionType::Upgrade ? "region_upgrade_button"
                            : settles                     ? "region_colonize_button"
                                                          : "region_explore_button"));
  _requirement.SetActive(action != ActionType::None);
  _requirement.SetText(Text("region_requirements", ready ? ColorWord(true) : TooltipSystem::TextRequireColor,
                            IconOf(settles ? "settlers" : "scouts"),
                            settles ? 1 : RegionSystem::GetScoutCostToExplore(*GetContext())));
}

// Colonize and Upgrade share the last call, so they differ only in the button's title. The context
// is checked because a click may come when no region is attached.
void RegionInfoView::Execute() {
  if (_curAction == ActionType::None || !GetContext()) return;
  if (_curAction == ActionType::Explore) return Regions().ExploreRegion(*GetContext());
  Regions().Colonize(*GetContext());
}

}  // namespace halcyon
