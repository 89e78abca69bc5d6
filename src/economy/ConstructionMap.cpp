/*
 * Keeps the city map in step with the finished buildings. At the start it shows the highest
 * finished level in each cell, and afterwards each new building takes the place of the level below
 * it. Map objects are found by the record's Id, and one that the map lacks is logged and passed
 * over.
 */
#include <string>

#include "economy/ConstructionSystem.h"
#include "economy/LocationSystem.h"

namespace halcyon {
namespace {

// A trading city walls its harbour too. Those walls stay when the city's own are replaced.
std::optional<std::string_view> HarborWallsOf(std::string_view id) {
  if (Home().CityType != CityType::Trade) return std::nullopt;
  if (id == "walls_1") return "walls_1_1";
  if (id == "walls_2") return "walls_2_2";
  return std::nullopt;
}

// The district whose first, humble graphics give way to this building.
LocationContext* DistrictRebuiltBy(std::string_view id) {
  if (id == "library_1") return Locations().FindContext(LocationIds::Temple);
  if (id == "drill_field_1") return Locations().FindContext(LocationIds::Barracks);
  return nullptr;
}

}  // namespace

void ConstructionSystem::ShowBuiltOnMap() {
  for (const ConstructionContext& building : _contexts) {
    if (!IsDone(building)) continue;
    const Construction& record = building.Model();
    // If walls_1 and walls_2 share a cell and both are done, only walls_2 is shown, yet a trading
    // city still gets both walls_1_1 and walls_2_2.
    const bool replaced = _contexts.Find([&](const ConstructionContext& other) {
      return IsDone(other) && other.Model().Cell == record.Cell && other.Model().Level > record.Level;
    });
    if (!replaced && FindMapObject(record.Id)) _map.ShowObject(record.Id);
    if (const auto walls = HarborWallsOf(record.Id); walls && FindMapObject(*walls)) _map.ShowObject(*walls);
  }
}

void ConstructionSystem::PlaceOnMap(const ConstructionContext& ctx, bool animated) {
  const ConstructionContext* previous = FindLowerLevelDone(ctx);
  // Only the previous building's own object is hidden, so its harbour walls remain.
  if (previous && FindMapObject(previous->Model().Id)) _map.HideObject(previous->Model().Id);

  const std::string& id = ctx.Model().Id;
  if (FindMapObject(id)) {
    const auto place = animated ? &ICityMap::RaiseObject : &ICityMap::ShowObject;
    (_map.*place)(id);
    if (const auto walls = HarborWallsOf(id); walls && FindMapObject(*walls)) (_map.*place)(*walls);
    if (!animated) Locations().UpdateLocationWorkers();
  } else {
    Log::Error("Failed to find map object: '" + id + "'");
  }

  // Being built is no change to the district's own properties, so its views must be told here to
  // redraw.
  if (LocationContext* district = DistrictRebuiltBy(id)) district->NotifySubscribers();
}

bool ConstructionSystem::FindMapObject(std::string_view id) const {
  if (_map.HasObject(id)) return true;
  Log::Info("Failed to find map object '" + std::string(id) + "'");
  return false;
}

}  // namespace halcyon
