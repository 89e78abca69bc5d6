/*
 * Decides which buildings can be built, what they cost and what follows once they stand. A
 * building needs its turn in line, its unlocking technology and building if it has them, and
 * enough production. Building pays the cost, applies the effects, marks the building done and adds
 * its upkeep, and then refreshes the stats, the map and the menu.
 */
#include "economy/ConstructionSystem.h"

#include <algorithm>

#include "economy/EffectSystem.h"
#include "economy/StatSystem.h"
#include "ports/IHud.h"
#include "ports/IScenario.h"
#include "ports/ITutorial.h"
#include "ports/IWorld.h"
#include "services/SoundSystem.h"

namespace halcyon {
namespace {

constexpr float UpkeepShare = 0.05f;
// The first houses are built before the city has any gold.
constexpr int HousesSlot = 1;

// A group's discount adds to the general one.
float GetTechModByBuildType(ConstructionGroup group) {
  // With a general modifier of 0.9 and a culture modifier of 0.8, culture buildings cost 0.9 - 0.2
  // = 0.7 of their price.
  const GameContext& game = Game();
  const float general = game.ConstructionCostModifier.Value();
  switch (group) {
    case ConstructionGroup::Culture: return general - (1 - game.CultureConstructionCostModifier.Value());
    case ConstructionGroup::Food: return general - (1 - game.PopulationConstructionCostModifier.Value());
    case ConstructionGroup::Population: return general - (1 - game.HousesConstructionCostModifier.Value());
    default: return general;
  }
}

// The first of the technologies or buildings that opens this level, or nothing.
template <typename T>
const T* FindUnlocker(const ContextList<T>& levels, const Construction& building) {
  // Compares addresses, so the building must be the very record that the unlocker lists.
  return levels.Find([&](const T& level) { return std::ranges::count(level.Model().UnlockConstructions, &building); });
}

template <typename T>
bool IsOpenedBy(const ContextList<T>& levels, const Construction& building) {
  const T* unlocker = FindUnlocker(levels, building);
  // A building that nothing unlocks is open from the start.
  return !unlocker || IsDone(*unlocker);
}

}  // namespace

void ConstructionSystem::Initialize() {
  GameSystem::Add(*this);
  BindTree(Home().Constructions);
  // Reads the records of the buildings, so the tree must be bound first.
  ShowBuiltOnMap();
}

bool ConstructionSystem::IsConstructionBuilded(std::string_view id) const {
  const ConstructionContext* building = FindContext(id);
  return building && IsDone(*building);
}

bool ConstructionSystem::CanBuild(const ConstructionContext& ctx, bool ignoreCost) const {
  const Construction& building = ctx.Model();
  if (!ignoreCost && Stats().Production().CurValue.Value() < GetConstructionCost(building)) return false;
  return IsNextInLine(ctx) && IsOpenedBy(State().Techs, building) && IsOpenedBy(_contexts, building);
}

bool ConstructionSystem::CanBuildConstruction(std::string_view id) const {
  const ConstructionContext* building = FindContext(id);
  return building && CanBuild(*building, false);
}

int ConstructionSystem::CanBuildConstructions() const {
  return static_cast<int>(
      std::ranges::count_if(_contexts, [&](const ConstructionContext& building) { return CanBuild(building, false); }));
}

float ConstructionSystem::GetConstructionCost(const Construction& src) const {
  return GetTechModByBuildType(src.Group) * static_cast<float>(src.Cost);
}

int ConstructionSystem::GetConstructionUpkeep(const ConstructionContext& ctx) const {
  const Construction& building = ctx.Model();
  if (building.Slot == HousesSlot && building.Level == 1) return 0;
  // A cost of 310 gives 15.5, rounded down to 15. A cost of 10 gives 0.5, raised to the minimum of
  // 1.
  return std::max(1, SafeFloorToInt(GetConstructionCost(building) * UpkeepShare));
}

const TechContext* ConstructionSystem::FindUnlockingTech(const Construction& src) const {
  return FindUnlocker(State().Techs, src);
}

void ConstructionSystem::SelectConstruction(ConstructionContext& ctx) {
  Select(&ctx);
  Tutorial().UpdateConstructionsMenuHints();
}

std::optional<std::string_view> ConstructionSystem::SelectedConstructionName() const {
  if (!Selected()) return std::nullopt;
  return Selected()->Model().Id;
}

void ConstructionSystem::BuildConstruction(bool forCost) {
  if (Selected()) Build(*Selected(), forCost);
}

void ConstructionSystem::BuildConstruction(std::string_view id, bool forCost) {
  // Drops the player's selection even when the id turns out to be unknown.
  Select(nullptr);
  if (ConstructionContext* building = FindContext(id)) Build(*building, forCost);
}

// Does not ask whether the building is allowed or affordable: callers check with CanBuild. Without
// forCost it is free, silent and placed without animation.
void ConstructionSystem::Build(ConstructionContext& ctx, bool forCost) {
  if (forCost) {
    Sounds().PlaySound(SoundEffect::UIBuild);
    // Paid before the effects are applied, so a discount that the building itself brings does not
    // lower its own price.
    Stats().Production().CurValue.Add(-GetConstructionCost(ctx.Model()));
  }
  Effects().ApplyEffects(ctx.Model().Effects, +1);
  ctx.Builded.SetValue(true);
  // Worked out after the effects, so upkeep does follow a cost modifier they have changed.
  Game().ConstructionUpkeep.Add(static_cast<float>(GetConstructionUpkeep(ctx)));
  Game().CompletedConstructions.Add(1);

  Hud().UpdateMenuButtonText();
  // Comes after the effects and the upkeep, so that the recalculated stats take in both.
  Stats().CalculateAllStats();
  World().UpdateAlliancePower();
  PlaceOnMap(ctx, forCost);

  if (IsMenuShown()) {
    Tutorial().DisableConstructionsMenuHints();
    _menu.OnPurchase();
  }
  Scenario().TryCompleteEvent("LuxuryLife", false);
  RaiseCityLevel();
}

void ConstructionSystem::RaiseCityLevel() {
  int& level = Game().ConstructionMinLevel;
  // The stored level rises by at most one for each building, and never falls here. At 2 with
  // MinLevel() at 3, it becomes 3 and the event is queued once.
  if (level >= MinLevel()) return;
  ++level;
  Scenario().ShowEventInQueue("NewCityLevel");
}

}  // namespace halcyon
