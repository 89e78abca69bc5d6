/*
 * Swaps Greece for the world: trades stop while the old contexts still exist, and OpenedMapId
 * changes before CreateCities picks its records by it.
 */
#include "world/WorldMap.h"

#include "economy/StatSystem.h"
#include "world/DiplomacySystem.h"
#include "world/RegionSystem.h"

namespace halcyon {

void UnlockWorldMap() {
  Diplomacy().StopAllTrades();
  Game().OpenedMapId.SetValue(OpenedMap::World);

  State().Cities.Clear();
  Diplomacy().CreateCities();
  State().Regions.Clear();
  Regions().CreateRegions();

  Diplomacy().SetupNewGame();
  Regions().SetupNewGame();
  Diplomacy().UnlockWorldCities();
  Stats().ResetStatsForWorld();
  Diplomacy().GreeceUnionCheck();
}

}  // namespace halcyon
