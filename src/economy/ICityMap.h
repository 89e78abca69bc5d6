#pragma once

#include <string_view>

namespace halcyon {

// What the rules ask of the picture of the city. Its objects are named after building levels, and start hidden.
class ICityMap {
 public:
  virtual ~ICityMap() = default;

  virtual bool HasObject(std::string_view name) const = 0;
  virtual void ShowObject(std::string_view name) = 0;
  // Shows it with the building animation, as soon as the player can see the map.
  virtual void RaiseObject(std::string_view name) = 0;
  // An object that still waits to be raised stays hidden too.
  virtual void HideObject(std::string_view name) = 0;

  virtual void SetWorkers(std::string_view locationId, int amount) = 0;
  // The buildings have changed, and with them the figures of each district.
  virtual void UpdateLocationWorkers() = 0;
};

}  // namespace halcyon
