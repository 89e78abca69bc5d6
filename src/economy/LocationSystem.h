#pragma once

#include <string_view>

#include "core/ContextSystem.h"
#include "economy/ICityMap.h"
#include "state/GameState.h"

namespace halcyon {

namespace LocationIds {

inline constexpr std::string_view Center = "center";
inline constexpr std::string_view Fields = "fields";
inline constexpr std::string_view Harbor = "harbor";
inline constexpr std::string_view Quarry = "quarry";
inline constexpr std::string_view Temple = "temple";
inline constexpr std::string_view Barracks = "barracks";
inline constexpr std::string_view Market = "market";
inline constexpr std::string_view Woods = "woods";

}  // namespace LocationIds

// Owns the districts, and writes what their workers yield into the stats.
// A change to a district that doesn't exist logs an error and does nothing.
class LocationSystem final : public ContextSystem<LocationContext> {
 public:
  explicit LocationSystem(ICityMap& map) : ContextSystem(State().Locations), _map(map) {}

  void Initialize() override;

  // Holds everyone who works nowhere else.
  LocationContext& Center() const { return *_center; }

  void UnlockLocation(std::string_view locationId);
  // A lower limit sends no worker away.
  void AddCapacity(std::string_view locationId, int value);
  void AddPopulationLimitModifier(std::string_view locationId, float value);
  void AddPopulationLimitModifierToAllLocations(float value);
  void AddProductivity(std::string_view locationId, const Stat& stat, float value);
  void AddEfficiency(std::string_view locationId, const Stat& stat, float value);

  // The caller keeps within the limit, and gives the centre the rest.
  void SetPopulation(std::string_view locationId, int workers);
  // Returns how many it could take; none from a district that doesn't exist.
  int KillPopulation(std::string_view locationId, int amount);
  void UpdateStatModifiers(const LocationContext& ctx);

  // The figures on the map.
  void SetLocationWorkers(std::string_view locationId, int amount) { _map.SetWorkers(locationId, amount); }
  void UpdateLocationWorkers() { _map.UpdateLocationWorkers(); }

 private:
  LocationContext* FindOrReport(std::string_view locationId) const;
  template <typename Change>
  void Alter(std::string_view locationId, Change change);

  ICityMap& _map;
  LocationContext* _center = nullptr;
};

inline LocationSystem& Locations() { return GameSystem::Require<LocationSystem>(); }

}  // namespace halcyon
