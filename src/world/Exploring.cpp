/*
 * Decides which regions can be explored and carries an exploration through, from the scouts' price
 * to the bonuses. UpdateExploringMap opens regions along the Roads table, GetExploringState judges
 * whether one is ready, and ExploreRegion pays, raises the level and then recomputes both bonuses
 * and roads. The bonuses reach the stats through one modifier slot, which is rebuilt from all
 * explored regions each time.
 */
#include "economy/StatSystem.h"
#include "platform/Random.h"
#include "ports/IScenario.h"
#include "ports/ITutorial.h"
#include "services/SoundSystem.h"
#include "world/RegionSystem.h"

namespace halcyon {
namespace {

// Once all the regions of From are explored, scouts can reach those of To.
struct Road {
  OpenedMap Map;
  std::vector<std::string_view> From;
  std::vector<std::string_view> To;
};

// A row with an empty From holds from the beginning, so its regions are the first within reach. A
// new Id must exist on the row's own map, or RequireRegion throws.
const Road Roads[] = {
    {OpenedMap::Greece, {}, {"middle_greece", "peloponnese"}},
    {OpenedMap::Greece, {"middle_greece", "peloponnese"}, {"thessaly", "crete_sea"}},
    {OpenedMap::Greece, {"thessaly"}, {"epirus", "aegean_sea"}},
    {OpenedMap::Greece, {"crete_sea"}, {"crete"}},
    {OpenedMap::Greece, {"aegean_sea"}, {"ionia", "phrygia", "lydia"}},
    {OpenedMap::Greece, {"lydia"}, {"caria"}},
    {OpenedMap::Greece, {"epirus"}, {"ionian_sea", "macedonia"}},
    {OpenedMap::Greece, {"ionian_sea"}, {"illyria"}},
    {OpenedMap::Greece, {"macedonia"}, {"thrace"}},

    {OpenedMap::World, {}, {"greece", "italy", "phrygia"}},
    {OpenedMap::World, {"italy"}, {"gaul"}},
    {OpenedMap::World, {"gaul"}, {"britain", "iberian", "germany"}},
    {OpenedMap::World, {"germany"}, {"illyria"}},
    {OpenedMap::World, {"illyria"}, {"dacia"}},
    {OpenedMap::World, {"dacia"}, {"scythia"}},
    {OpenedMap::World, {"scythia"}, {"hyperborea"}},
    {OpenedMap::World, {"phrygia"}, {"parthia", "syria"}},
    {OpenedMap::World, {"syria"}, {"arabia", "egypt"}},
    {OpenedMap::World, {"egypt"}, {"libya"}},
    {OpenedMap::World, {"libya"}, {"mauritania"}},
};

constexpr int MaxScoutCost = 5;
constexpr float DiscoveryChance = 0.3f;
constexpr float Percent = 0.01f;
// This slot belongs to exploring alone here, so clearing it leaves a stat's modifiers in other
// slots as they are.
constexpr StatModifierType Slot = StatModifierType::FromExploring;

}  // namespace

void RegionSystem::UpdateExploringMap() {
  const auto isExplored = [&](std::string_view id) { return RequireRegion(id).IsExplored(); };
  for (const Road& road : Roads) {
    // The map is compared first, because the other map's Ids would make RequireRegion throw.
    if (road.Map != Game().OpenedMapId.Value() || !std::ranges::all_of(road.From, isExplored)) continue;
    // Roads only ever open regions. One pass is enough, since opening a region doesn't make it
    // explored and so can't satisfy another row.
    for (const std::string_view id : road.To) RequireRegion(id).CanExplore.SetOrigin(true);
  }
}

// The next level's number, up to the cap: level 0 costs 1 scout, level 3 costs 4, and level 4 or
// higher costs 5.
int RegionSystem::GetScoutCostToExplore(const RegionContext& region) {
  return std::min(SafeAdd(region.ExploringLevel.Value(), 1), MaxScoutCost);
}

ExploringState RegionSystem::GetExploringState(const RegionContext& region) {
  // Reachability is tested before anything else, so a region that is closed to scouts reads as
  // Unreachable even if it is explored.
  if (!region.CanExplore.Value()) return ExploringState::Unreachable;
  if (region.IsExplored()) return ExploringState::Explored;
  return Game().Scouts.Value() < GetScoutCostToExplore(region) ? ExploringState::NoScouts : ExploringState::Ready;
}

void RegionSystem::ExploreRegion(RegionContext& region) {
  if (GetExploringState(region) != ExploringState::Ready) return;
  Sounds().PlaySound(SoundEffect::OrderExploreWhoosh);
  // Pay before the level rises, since the price is derived from it; the other way round, a region
  // at level 0 would cost 2 scouts.
  Game().Scouts.Add(-GetScoutCostToExplore(region));
  region.ExploringLevel.Add(1);
  if (region.HasSettlement.Value()) {
    for (CityContext* city : GetCitiesForRegion(region.Model())) city->Explored.SetValue(true);
  }

  // Both calls look at which regions are explored, so they must follow the new level.
  ApplyBonusesFromExplore();
  UpdateExploringMap();
  Tutorial().DisableRegionsMenuHints();
  NotifyAllRegions();

  // The exchange stands last so that the flag is set only when the other conditions hold; the
  // event is then queued once.
  if (!Game().IsWorldOpened() && AllRegionsExplored() && !std::exchange(Blackboard().ExploreEventBonusAchieved, true)) {
    Scenario().ShowEventInQueue("ExploreEventBonus");
  }
  if (Random::Rules().Value() <= DiscoveryChance) Scenario().ShowEventInQueue("ExploringRandom");
  AttachInfo(region);
}

void RegionSystem::ApplyBonusesFromExplore() {
  // The loop below adds to the slot region by region, so without this reset a second call would
  // count earlier regions again.
  for (StatContext& stat : Stats().Contexts()) stat.SetModifier(Slot, 0);

  for (RegionContext& region : Contexts()) {
    if (!region.IsExplored()) continue;
    const float factor = region.CanColonize() ? Game().ExploringCapitalPenaltyFromColony.Value() : 1;
    region.CapitalBonus.SetOrigin(factor * static_cast<float>(Game().ExploringCapitalBonus.Value()));
    region.ColonyBonus.Add(static_cast<float>(Game().ExploringColonyBonus.Value()));

    // Culture gains from every explored region, and the landscape's own stat gains beside it. A
    // CapitalBonus of 4 adds 0.04 to the slot.
    for (StatContext* stat : {&Stats().Culture(), Stats().FindContext(region.Model().Landscape->CapitalBonus->Id)}) {
      stat->SetModifier(Slot, (*stat)[Slot] + region.CapitalBonus.Value() * Percent);
    }
  }
  Stats().CalculateAllStats();
}

// A region that can be colonized yields by level: a CapitalBonus of 1.5 at level 2 gives 3. Any
// other yields the game's full bonus, whatever its level.
float RegionSystem::GetBonusFromColony(const RegionContext& region) {
  if (region.CanColonize()) return region.CapitalBonus.Value() * static_cast<float>(region.ExploringLevel.Value());
  return static_cast<float>(Game().ExploringCapitalBonus.Value());
}

bool RegionSystem::CanExploreRegionAny() const {
  return std::ranges::any_of(
      Contexts(), [](const RegionContext& region) { return GetExploringState(region) == ExploringState::Ready; });
}

bool RegionSystem::AllRegionsExplored() const { return std::ranges::all_of(Contexts(), &RegionContext::IsExplored); }

}  // namespace halcyon
