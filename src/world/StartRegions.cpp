/*
 * Lays out the regions of a new game from two tables, filtered by the opened map and the type of
 * the home city. MakeKnown turns a row into a region's starting state, and the colony sites then
 * tie one city to each of their regions. The regions and the cities of the map must exist
 * beforehand, since both are looked up by Id and required.
 */
#include "world/DiplomacySystem.h"
#include "world/RegionSystem.h"

namespace halcyon {
namespace {

using enum CityType;
using OpenedMap::Greece;
using OpenedMap::World;

// The games for which a row of these tables holds. No home type means any.
struct Games {
  OpenedMap Map;
  std::vector<CityType> Homes;

  bool IncludeThisOne() const {
    return Map == Game().OpenedMapId.Value() && (Homes.empty() || std::ranges::count(Homes, Home().CityType) > 0);
  }
};

// AsHome is explored and settled; AsNeighbour is explored and carries a colony bonus. ToBeSettled
// only has a settlement, and ToBeReachable is only open to scouts.
enum class Known { AsHome, AsNeighbour, ToBeSettled, ToBeReachable };

struct StartRegion {
  Games In;
  std::string_view RegionId;
  Known How;
  // Read for AsHome and AsNeighbour only.
  float CapitalBonus = 0;
};

struct ColonySite {
  Games In;
  std::string_view CityId;
};

constexpr float NeighbourColonyBonus = 5;

// clang-format off
const StartRegion StartRegions[] = {
    {{Greece, {Culture, Mega}}, "middle_greece", Known::AsNeighbour, 2},
    {{Greece, {Culture, Mega}}, "peloponnese",   Known::ToBeSettled},
    {{Greece, {War, Trade}},    "middle_greece", Known::AsHome, 4},
    {{Greece, {War, Trade}},    "peloponnese",   Known::AsNeighbour, 2},
    {{Greece, {War}},           "crete_sea",     Known::AsNeighbour, 4},
    {{Greece, {War}},           "thessaly",      Known::ToBeReachable},
    {{Greece, {War}},           "crete",         Known::ToBeReachable},
    {{Greece, {Trade}},         "thessaly",      Known::AsNeighbour, 4},
    {{Greece, {Trade}},         "epirus",        Known::ToBeReachable},
    {{Greece, {Trade}},         "aegean_sea",    Known::ToBeReachable},
    {{Greece, {Trade}},         "crete_sea",     Known::ToBeReachable},
    {{World},                   "greece",        Known::AsHome, 4},
};

// Each lies in the region that its record names.
const ColonySite ColonySites[] = {
    {{Greece},               "dodona"},
    {{Greece},               "amphipolis"},
    {{Greece},               "halicarnassus"},
    {{Greece, {Culture}},    "thebes"},
    {{Greece, {War, Trade}}, "olympia"},
    {{Greece, {Mega}},       "athens"},
    {{World},                "syracuse"},
    {{World},                "marceille"},
    {{World},                "chersonesus"},
    {{World},                "cyrene"},
};
// clang-format on

void MakeKnown(RegionContext& region, const StartRegion& start) {
  if (start.How == Known::AsHome || start.How == Known::AsNeighbour) {
    region.ExploringLevel.SetOrigin(1);
    region.CapitalBonus.SetOrigin(start.CapitalBonus);
  }
  if (start.How == Known::AsNeighbour) region.ColonyBonus.SetOrigin(NeighbourColonyBonus);
  if (start.How == Known::AsHome || start.How == Known::ToBeSettled) region.HasSettlement.SetOrigin(true);
  // A region to be settled is left closed here and relies on the roads: the Peloponnese is opened
  // by a Greek road that asks for nothing.
  if (start.How != Known::ToBeSettled) region.CanExplore.SetValue(true);
}

}  // namespace

void RegionSystem::SetupNewGame() {
  // Empties the panel first, so that the menu next opens on the map's default region and not on
  // one kept from before.
  DetachInfo();
  SetupRegions();
  SetupCitiesForRegions();
  // Must follow SetupRegions, because the roads depend on which regions start out explored.
  UpdateExploringMap();
}

void RegionSystem::SetupRegions() {
  for (const StartRegion& start : StartRegions) {
    // The filter comes before the lookup, as a row for the other map may name a region that this
    // one lacks.
    if (start.In.IncludeThisOne()) MakeKnown(RequireRegion(start.RegionId), start);
  }
}

void RegionSystem::SetupCitiesForRegions() {
  for (const ColonySite& site : ColonySites) {
    if (!site.In.IncludeThisOne()) continue;
    const City& city = Diplomacy().RequireCity(site.CityId).Model();
    // A region holds one ColonyId, so two rows that hold in the same game must not lie in the same
    // region; the later would replace the earlier.
    RequireRegion(city.Region->Id).ColonyId = city.Id;
  }
}

}  // namespace halcyon
