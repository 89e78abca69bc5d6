/*
 * Builds the regions of the opened map, finds them by Id, and keeps the info panel in step with
 * the region it shows. _infoRegion remembers that region between openings of the menu, while
 * Marked highlights the one chosen through ShowInfo.
 */
#include "world/RegionSystem.h"

#include <stdexcept>

#include "ports/ITutorial.h"
#include "state/Content.h"

namespace halcyon {

void RegionSystem::Initialize() {
  // Register first: the menu builds its views from Regions(), which looks this system up. The
  // roads come last because they need the regions to exist.
  GameSystem::Add(*this);
  HideMenu();
  CreateRegions();
  UpdateExploringMap();
}

void RegionSystem::CreateRegions() {
  BindContexts(Records().Map(Game().OpenedMapId.Value()).Regions);
  _menu.RebuildRegions();
}

RegionContext& RegionSystem::RequireRegion(std::string_view id) const {
  if (RegionContext* region = FindContext(id)) return *region;
  throw std::logic_error("This map has no region " + std::string(id));
}

std::vector<CityContext*> RegionSystem::GetCitiesForRegion(const Region& region) {
  std::vector<CityContext*> cities;
  for (CityContext& city : State().Cities) {
    // Compares addresses, so pass the region's own record and not a copy.
    if (city.Model().Region == &region) cities.push_back(&city);
  }
  return cities;
}

void RegionSystem::ShowMenu() {
  for (RegionContext& region : Contexts()) region.Marked.SetValue(false);
  if (RegionContext* shown = _infoRegion.Get()) {
    AttachInfo(*shown);
  } else {
    // Nothing is in the panel after SetupNewGame, so each map needs a region to open on.
    ShowInfo(RequireRegion(Game().IsWorldOpened() ? "greece" : "middle_greece"));
  }
  NotifyAllRegions();
  _menu.Show();
}

void RegionSystem::ShowInfo(RegionContext& region) {
  RegionContext* previous = _infoRegion.Get();
  // Unmark before marking, or showing the same region again would leave it unmarked.
  if (previous) previous->Marked.SetValue(false);
  region.Marked.SetValue(true);
  AttachInfo(region);
  if (previous) Tutorial().EnableRegionsMenuHints();
}

std::string_view RegionSystem::SelectedRegionName() const {
  const RegionContext* shown = _infoRegion.Get();
  return shown ? std::string_view(shown->Model().Id) : std::string_view();
}

void RegionSystem::AttachInfo(RegionContext& region) {
  _infoRegion = region;
  _menu.AttachInfo(region);
}

void RegionSystem::DetachInfo() {
  _infoRegion = {};
  _menu.DetachInfo();
}

void RegionSystem::NotifyAllRegions() {
  for (RegionContext& region : Contexts()) region.NotifySubscribers();
}

}  // namespace halcyon
