/*
 * Changes districts and carries the result over into the stats. Most setters go through Alter,
 * which finds the district, changes it and rewrites its growth into the stat slots; growth totals
 * are summed from those slots later, by the stat calculations.
 */
#include "economy/LocationSystem.h"

#include <algorithm>
#include <string>

#include "economy/StatSystem.h"

namespace halcyon {

void LocationSystem::Initialize() {
  GameSystem::Add(*this);
  BindContexts(Home().Locations);
  // Center() dereferences this pointer, so it may be used only after Initialize. The lookup has to
  // follow the binding of the contexts.
  _center = FindContext(LocationIds::Center);
}

void LocationSystem::UnlockLocation(std::string_view locationId) {
  LocationContext* district = FindOrReport(locationId);
  if (!district) return;
  district->Unlocked.SetValue(true);
  // The barracks' places count towards the army's limit from the moment they open: 50 places add
  // 50.
  if (locationId == LocationIds::Barracks) Stats().AddArmyMax(static_cast<float>(district->MaxPopulation.Value()));
}

void LocationSystem::AddCapacity(std::string_view locationId, int value) {
  Alter(locationId, [&](LocationContext& district) { district.MaxPopulation.Add(value); });
}

void LocationSystem::AddPopulationLimitModifier(std::string_view locationId, float value) {
  Alter(locationId, [&](LocationContext& district) { district.MaxPopulationModifier.Add(value); });
}

void LocationSystem::AddPopulationLimitModifierToAllLocations(float value) {
  for (const LocationContext& district : _contexts) AddPopulationLimitModifier(district.Model().Id, value);
}

void LocationSystem::AddProductivity(std::string_view locationId, const Stat& stat, float value) {
  Alter(locationId, [&](LocationContext& district) {
    district.SetStatProductivity(stat, district.GetStatProductivity(stat) + value);
  });
}

void LocationSystem::AddEfficiency(std::string_view locationId, const Stat& stat, float value) {
  Alter(locationId,
        [&](LocationContext& district) { district.SetStatEfficiency(stat, district.GetStatEfficiency(stat) + value); });
}

void LocationSystem::SetPopulation(std::string_view locationId, int workers) {
  Alter(locationId, [&](LocationContext& district) { district.CurPopulation.SetValue(workers); });
}

int LocationSystem::KillPopulation(std::string_view locationId, int amount) {
  // Uses the silent lookup, so an unknown district gives 0 without an error. With 5 workers and an
  // amount of 8, all 5 go and 5 is returned.
  const LocationContext* district = FindContext(locationId);
  const int workers = district ? district->CurPopulation.Value() : 0;
  if (workers <= 0) return 0;
  const int killed = std::min(workers, amount);
  SetPopulation(locationId, SafeSubtract(workers, killed));
  return killed;
}

void LocationSystem::UpdateStatModifiers(const LocationContext& ctx) {
  for (const Stat* stat : ctx.Model().Stats) {
    // Replaces the slot instead of adding to it, so repeated calls don't pile up.
    Stats().SetStatModifier(*stat, ctx.Model().Modifier, ctx.GetStatGrowth(*stat));
  }
}

LocationContext* LocationSystem::FindOrReport(std::string_view locationId) const {
  LocationContext* district = FindContext(locationId);
  if (!district) Log::Error("Unknown location: " + std::string(locationId));
  return district;
}

// A yield changed without passing through here would leave the old growth in the stats until the
// next update.
template <typename Change>
void LocationSystem::Alter(std::string_view locationId, Change change) {
  LocationContext* district = FindOrReport(locationId);
  if (!district) return;
  change(*district);
  UpdateStatModifiers(*district);
}

}  // namespace halcyon
