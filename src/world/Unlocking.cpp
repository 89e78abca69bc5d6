/*
 * Binds the opened map's cities and brings single cities into play. CreateCities makes the
 * contexts and rebuilds the menu's cards; UnlockCity then gives a bound city its status, its
 * starting numbers and its region's flags. A colony goes on through CreateColonyCity into
 * UpgradeColony, so founding one and raising its level share the same growth step.
 */
#include "economy/StatSystem.h"
#include "state/Content.h"
#include "world/CityEffects.h"
#include "world/DiplomacySystem.h"
#include "world/RegionSystem.h"

namespace halcyon {
namespace {

// The world map knows Greece only through the player's own city.
bool IsLeftBehind(const City* city) {
  return Game().IsWorldOpened() && city->Id != Home().Id && FindById(Records().Homes, city->Id);
}

}  // namespace

void DiplomacySystem::CreateCities() {
  RecordList<City> cities = Records().Map(Game().OpenedMapId.Value()).Cities;
  std::erase_if(cities, IsLeftBehind);
  BindContexts(cities);
  _menu.RebuildCards();
}

void DiplomacySystem::UnlockCity(CityContext& ctx, CityStatus status, int population) {
  ctx.Status = status;
  ctx.Unlocked.SetOrigin(true);
  if (status == CityStatus::Independent) {
    ctx.Enabled.SetOrigin(true);
    ++Game().IndependentCities;
    // Integer division rounds down: a population of 5 brings an army of 2.
    const int army = population / 2;
    ctx.Population.SetOrigin(static_cast<float>(population));
    ctx.Army.SetOrigin(static_cast<float>(army));
  }

  RegionContext& region = Regions().RequireRegion(ctx.Model().Region->Id);
  region.HasSettlement.SetOrigin(true);
  ctx.Explored.SetOrigin(region.IsExplored());
  if (status == CityStatus::Colony) {
    region.HasColony.SetValue(true);
    CreateColonyCity(ctx);
  }

  Stats().UpdateCityStats(ctx);
  // The call adds a change and takes no target, hence the subtraction of the present relation.
  if (IsArabicCity(ctx)) AddCityRelationToPlayer(ctx, UnitedArabsRelation - ctx.RelationToPlayer);
  CityEffects::OnUnlocked(ctx);
}

void DiplomacySystem::CreateColonyCity(CityContext& ctx) {
  ++Game().ColonyCities;
  AddCityRelationToPlayer(ctx, MaxRelation);
  UpgradeColony(ctx);
}

int DiplomacySystem::UpgradeColony(CityContext& ctx) {
  const int settlers = Stats().GetNewCityPopulation();
  ctx.ColonyLevel.Add(1);
  ctx.Population.Add(static_cast<float>(settlers));
  return settlers;
}

}  // namespace halcyon
