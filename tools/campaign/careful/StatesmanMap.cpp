#include <cmath>

#include "Hands.h"
#include "Statesman.h"
#include "economy/StatSystem.h"
#include "shell/views/HudView.h"
#include "world/RegionSystem.h"
#include "world/views/regions/RegionMenu.h"

namespace halcyon::campaign {
namespace {

// What the panel of an unexplored region promises: cities to meet come first, then a site for a colony.
int Promise(const RegionContext& region) {
  return (region.HasSettlement.Value() ? 2 : 0) + (region.CanColonize() ? 1 : 0);
}

RegionView* NextToExplore(RegionMenu& menu) {
  RegionView* chosen = nullptr;
  for (RegionView& view : menu.regions()->All()) {
    const RegionContext& region = *view.GetContext();
    if (RegionSystem::GetExploringState(region) != ExploringState::Ready) continue;
    if (!chosen || Promise(region) > Promise(*chosen->GetContext())) chosen = &view;
  }
  return chosen;
}

// What one more settler in the region's colony adds at home, as a share of that stat's growth; a new colony beats
// any enlargement.
float SettlingWorth(const RegionContext& region) {
  constexpr float NewColony = 1000;
  if (!region.HasColony.Value()) return NewColony;
  const CityContext* colony = RegionSystem::GetColonyCity(region);
  if (!colony) return 0;
  const ColonyYield gain = RegionSystem::GetUpgradeGain(*colony);
  if (!gain.Stat || gain.Amount <= 0) return 0;
  const StatContext* stat = Stats().FindContext(gain.Stat->Id);
  return gain.Amount / std::max(stat ? std::abs(stat->Growth.Value()) : 0.0f, 1.0f);
}

RegionView* NextToSettle(RegionMenu& menu) {
  RegionView* chosen = nullptr;
  float best = 0;
  for (RegionView& view : menu.regions()->All()) {
    const RegionContext& region = *view.GetContext();
    if (!RegionSystem::CanColonize(region)) continue;
    const float worth = SettlingWorth(region);
    if (worth > best) {
      best = worth;
      chosen = &view;
    }
  }
  return chosen;
}

// Marks the region and presses the panel's order for it: explore, found or enlarge.
bool Act(Table& table, RegionMenu& menu, RegionView& region) {
  return table.Press(*region.button()) && menu.info()->GetContext() == region.GetContext() &&
         table.Press(*menu.info()->action());
}

}  // namespace

void Statesman::Explore(Table& table) {
  if (!Regions().CanExploreRegionAny()) return;
  GameScene& scene = table.Scene();
  RegionMenu& menu = *scene.regionMenu();
  const OpenMenu open(table, *scene.hud()->showRegions(), *menu.close());
  if (!open.Shown()) return;
  while (menu.IsVisible()) {
    RegionView* region = NextToExplore(menu);
    if (!region || !Act(table, menu, *region)) break;
  }
}

void Statesman::Settle(Table& table) {
  GameScene& scene = table.Scene();
  RegionMenu& menu = *scene.regionMenu();
  // Founding a colony asks its kind in a window, which closes the map; the map is opened again for the next settler.
  for (int settler = Game().Settlers.Value(); settler > 0 && !table.Over(); --settler) {
    if (!Regions().CanColonizeRegionAny()) return;
    const OpenMenu open(table, *scene.hud()->showRegions(), *menu.close());
    if (!open.Shown()) return;
    RegionView* region = NextToSettle(menu);
    if (!region || !Act(table, menu, *region)) return;
  }
}

}  // namespace halcyon::campaign
