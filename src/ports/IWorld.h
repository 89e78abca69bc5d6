#pragma once

#include "core/GameSystem.h"
#include "state/Enums.h"

namespace halcyon {

class CityContext;
struct Stat;

// What the home city's economy asks of the other cities and the regions.
class IWorld {
 public:
  virtual ~IWorld() = default;

  virtual void UpdateAlliancePower() = 0;
  virtual void ImproveRelationsToAll(float value) = 0;
  virtual float GetTradeCostPerShip(const CityContext& city, const Stat& stat, TradeType tradeType) const = 0;

  virtual bool HasAnyExploredCity() const = 0;
  virtual bool HasAnyRegionToColonize() const = 0;
};

inline IWorld& World() { return GameSystem::Require<IWorld>(); }

}  // namespace halcyon
