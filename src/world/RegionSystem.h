#pragma once

#include <string_view>
#include <vector>

#include "core/ContextSystem.h"
#include "state/GameState.h"
#include "world/IRegionMenu.h"

namespace halcyon {

enum class ExploringState { NoScouts = -3, Explored = -2, Unreachable = -1, Ready = 1 };

// What a colony sends home in a turn.
struct ColonyYield {
  // Nothing for a colony without a type.
  const halcyon::Stat* Stat = nullptr;
  float Amount = 0;
};

// Owns the regions of the opened map. Each group of operations names the file that holds it.
class RegionSystem final : public ContextSystem<RegionContext>, public IMenuSystem {
 public:
  explicit RegionSystem(IRegionMenu& menu) : ContextSystem(State().Regions), _menu(menu) {}

  void Initialize() override;
  void CreateRegions();
  // For a region that the rules name; throws std::logic_error if this map has none.
  RegionContext& RequireRegion(std::string_view id) const;
  static std::vector<CityContext*> GetCitiesForRegion(const Region& region);

  void ShowMenu() override;
  void HideMenu() override { _menu.Hide(); }
  bool IsMenuActive() const { return _menu.IsShown(); }
  // Marks the region and puts it in the info panel.
  void ShowInfo(RegionContext& region);
  // The Id of the region in the info panel; empty if there is none.
  std::string_view SelectedRegionName() const;

  // StartRegions.cpp: how a map begins.
  void SetupNewGame();
  void SetupRegions();
  void SetupCitiesForRegions();

  // Exploring.cpp
  void UpdateExploringMap();
  static int GetScoutCostToExplore(const RegionContext& region);
  static ExploringState GetExploringState(const RegionContext& region);
  void ExploreRegion(RegionContext& region);
  void ApplyBonusesFromExplore();
  // What an explored region gives the home city, in percent.
  static float GetBonusFromColony(const RegionContext& region);
  bool CanExploreRegionAny() const;
  bool AllRegionsExplored() const;

  // Colonies.cpp
  static bool CanColonize(const RegionContext& region);
  // Upgrades the colony, or asks the player what kind to found; the answer comes back through CreateColony.
  void Colonize(RegionContext& region);
  // Founds or upgrades, and spends the settler.
  void CreateColony(CityContext& city);
  // Nothing for a region without a colony site.
  static CityContext* GetColonyCity(const RegionContext& region);
  static void UpdateColonyInfo(CityContext& city);
  // As a colony of that type, which it need not be yet.
  static ColonyYield GetColonyYield(const CityContext& city, CityType type);
  // What one more settler would add to its yield.
  static ColonyYield GetUpgradeGain(const CityContext& city);
  bool CanColonizeRegionAny() const;
  bool HasAnyRegionToColonize() const;

 private:
  void AttachInfo(RegionContext& region);
  void DetachInfo();
  void NotifyAllRegions();

  IRegionMenu& _menu;
  ContextRef<RegionContext> _infoRegion;
};

inline RegionSystem& Regions() { return GameSystem::Require<RegionSystem>(); }

}  // namespace halcyon
