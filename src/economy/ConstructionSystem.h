#pragma once

#include <optional>
#include <string_view>

#include "economy/ICityMap.h"
#include "economy/TreeSystem.h"
#include "state/GameState.h"

namespace halcyon {

// Owns the buildings, which are bought with production and kept up with gold.
class ConstructionSystem final : public TreeSystem<ConstructionContext> {
 public:
  ConstructionSystem(ITreeMenu& menu, ICityMap& map) : TreeSystem(State().Constructions, menu), _map(map) {}

  // Also shows on the map what has been built.
  void Initialize() override;

  bool IsConstructionBuilded(std::string_view id) const;
  bool CanBuild(const ConstructionContext& ctx, bool ignoreCost) const;
  bool CanBuildConstruction(std::string_view id) const;
  // How many could be built now.
  int CanBuildConstructions() const;
  float GetConstructionCost(const Construction& src) const;
  int GetConstructionUpkeep(const ConstructionContext& ctx) const;
  // The technology that it needs, or nothing.
  const TechContext* FindUnlockingTech(const Construction& src) const;

  void SelectConstruction(ConstructionContext& ctx);
  std::optional<std::string_view> SelectedConstructionName() const;

  // Neither asks CanBuild. The first builds the selected level; the second drops the selection.
  void BuildConstruction(bool forCost);
  void BuildConstruction(std::string_view id, bool forCost);

 private:
  void Build(ConstructionContext& ctx, bool forCost);
  void RaiseCityLevel();

  // ConstructionMap.cpp
  void ShowBuiltOnMap();
  void PlaceOnMap(const ConstructionContext& ctx, bool animated);
  bool FindMapObject(std::string_view id) const;

  ICityMap& _map;
};

inline ConstructionSystem& Constructions() { return GameSystem::Require<ConstructionSystem>(); }

}  // namespace halcyon
