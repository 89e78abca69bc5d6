#pragma once

#include <map>

#include "economy/ICityMap.h"
#include "economy/views/city/BuildingVfx.h"
#include "economy/views/city/LocationView.h"
#include "economy/views/city/LocationWorkersView.h"

namespace halcyon {

// The home city as the player sees it: the land, all that stands on it, and the districts' plaques.
class CityView : public Node, public ICityMap {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Image, land);
  HALCYON_LIST(MapObjectView, objects);
  HALCYON_CONTROL(BuildingVfx, buildingVfx);
  HALCYON_LIST(LocationView, locations);

 public:
  // Needs the game in memory.
  explicit CityView(Node* parent);

  // Once the services have their contexts.
  void Initialize();

  // By the name of a building level, or nothing.
  MapObjectView* FindObject(std::string_view name) const;
  LocationView* FindLocation(std::string_view locationId) const;

  bool HasObject(std::string_view name) const override { return FindObject(name) != nullptr; }
  void ShowObject(std::string_view name) override;
  void RaiseObject(std::string_view name) override;
  void HideObject(std::string_view name) override;
  void SetWorkers(std::string_view locationId, int amount) override;
  void UpdateLocationWorkers() override;

 private:
  MapObjectViews Place(const std::vector<MapObject>& mapObjects);

  MapObjectViews _constructions;
  std::map<std::string, LocationWorkersView, std::less<>> _workers;
};

}  // namespace halcyon
