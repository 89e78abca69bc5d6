/*
 * Builds the map from the home record, then shows, raises and hides its buildings by name. The
 * constructor places the land, buildings, effects and worker figures; Initialize adds the
 * districts from the game state and sets the motions going. Every map object is added to _objects,
 * and the other members only point at those views.
 */
#include "economy/views/city/CityView.h"

#include "state/GameState.h"

namespace halcyon {

CityView::CityView(Node* parent) : Node(parent) {
  _land.SetSprite(Home().CitySprite);
  _constructions = Place(Home().MapConstructions);
  // Map objects start hidden. These wait for no building, so they are switched on at once.
  for (MapObjectView* effect : Place(Home().MapVisualEffects)) effect->SetActive(true);
  for (const DistrictWorkers& district : Home().Workers) {
    for (const WorkerGroup& group : district.Groups) {
      // The order of the records matters: LocationWorkersView takes a later group for that of a
      // later building.
      _workers[district.LocationId].AddGroup(group.Name, Place(group.Figures));
    }
  }
}

void CityView::Initialize() {
  for (LocationContext& location : State().Locations) _locations.Add(location, Place(location.Model().Graphics));
  // Picks each district's group of figures by the buildings that already stand; until then the
  // first group is current.
  UpdateLocationWorkers();
  StartRoutine(KeepAlive(*this, _objects));
}

MapObjectView* CityView::FindObject(std::string_view name) const {
  const auto found = std::ranges::find(
      _constructions, name, [](auto* view) -> auto& { return view->Model().Name; });
  return found == _constructions.end() ? nullptr : *found;
}

LocationView* CityView::FindLocation(std::string_view locationId) const {
  for (LocationView& view : _locations.All()) {
    if (view.GetContext()->Model().Id == locationId) return &view;
  }
  return nullptr;
}

void CityView::ShowObject(std::string_view name) {
  if (MapObjectView* object = FindObject(name)) object->SetActive(true);
}

void CityView::RaiseObject(std::string_view name) {
  if (MapObjectView* object = FindObject(name)) _buildingVfx.Show(*object);
}

void CityView::HideObject(std::string_view name) {
  MapObjectView* object = FindObject(name);
  if (!object) return;
  object->SetActive(false);
  // A building still in the queue would be made active again when its turn came.
  _buildingVfx.Forget(*object);
}

void CityView::SetWorkers(std::string_view locationId, int amount) {
  // A district without worker figures has no entry here and is passed over.
  if (const auto found = _workers.find(locationId); found != _workers.end()) found->second.SetWorkers(amount);
}

void CityView::UpdateLocationWorkers() {
  for (auto& [locationId, workers] : _workers) workers.UpdateState();
  // The new building may stand in the place of a district's own graphics.
  for (LocationView& location : _locations.All()) location.MarkDirty();
}

MapObjectViews CityView::Place(const std::vector<MapObject>& mapObjects) {
  MapObjectViews views;
  for (const MapObject& mapObject : mapObjects) views.push_back(&_objects.Add(mapObject));
  return views;
}

}  // namespace halcyon
