/*
 * Changes the amounts of the six stats and brings what depends on them up to date. A gain or loss
 * goes into the current value first, and only then are the derived figures recalculated. Losing
 * people also strips the districts of workers and may cost soldiers, so a loss of population can
 * spill over into the army.
 */
#include <algorithm>
#include <array>

#include "economy/LocationSystem.h"
#include "economy/StatSystem.h"
#include "ports/IScenario.h"
#include "ports/IWorld.h"

namespace halcyon {
namespace {

// Those who feed the city are the last to go.
constexpr std::array DeathOrder{LocationIds::Center, LocationIds::Barracks, LocationIds::Quarry, LocationIds::Market,
                                LocationIds::Temple, LocationIds::Woods,    LocationIds::Harbor, LocationIds::Fields};

// The limit caps the result, not the gain: at 120 with a limit of 100, adding 5 gives 100. Nothing
// here stops a value from going below zero.
void AddUpTo(StatContext& stat, float value, int limit = MaxInt) {
  stat.CurValue.SetValue(std::min(stat.CurValue.Value() + value, static_cast<float>(limit)));
}

}  // namespace

// Stats are told apart by the address of their record, so a copy of a record matches none and
// changes nothing.
void StatSystem::AddValue(const Stat& stat, float value) {
  if (&stat == &Population().Model()) return AddPopulation(value);
  if (&stat == &Production().Model()) return AddProduction(value);
  if (&stat == &Culture().Model()) return AddCulture(value);
  if (&stat == &Fleet().Model()) return AddFleet(value);
  if (&stat == &Army().Model()) return AddArmy(value);
  if (&stat == &Gold().Model()) return AddGold(value);
}

void StatSystem::AddPopulation(float value) {
  StatContext& population = Population();
  const auto persons = [&] { return SafeFloorToInt(population.CurValue.Value()); };
  const int before = persons();

  if (value > 0) {
    AddUpTo(population, value, population.MaxValue.Value());
    // A city above its limit shrinks even by a gain, and must not keep more workers than it has people.
    KillWorkers(SafeSubtract(before, persons()));
  } else {
    population.CurValue.Add(value);
    // With 10.5 people, a loss of 12 leaves -1.5, so whole persons go from 10 to -2 and 12 must
    // die. If the districts yield 10, the other 2 fall on the army.
    const int soldiers = KillWorkers(SafeSubtract(before, persons()));
    if (soldiers > 0) AddArmy(-static_cast<float>(soldiers));
    // The loss beyond the last inhabitant has fallen on the army; the city itself is left empty, not owed people.
    if (population.CurValue.Value() < 0) population.CurValue.SetValue(0);
    if (population.CurValue.Value() < 1) Scenario().ShowFinalScreen(FinalResult::Defeat);
  }

  CalculatePopulation();
  UpdateAllStatViews();
  UpdateCenterPopulation();
}

void StatSystem::AddProduction(float value, bool toTotal) {
  AddUpTo(Production(), value);
  // Only gains count here, so spending leaves the total alone.
  if (toTotal && value > 0) Game().ProductionTotal.Add(value);
  CalculateProduction();
}

void StatSystem::AddCulture(float value) {
  AddUpTo(Culture(), value);
  CalculateCulture();
}

void StatSystem::AddFleet(float value) {
  AddUpTo(Fleet(), value, Fleet().MaxValue.Value());
  CalculateFleet();
  UpdateTradeBonuses();
}

void StatSystem::AddArmy(float value) {
  AddUpTo(Army(), value);
  if (value > 0) Game().ArmyTotal.Add(value);
  CalculateArmy();
  World().UpdateAlliancePower();
}

void StatSystem::AddGold(float value, bool toTotal) {
  AddUpTo(Gold(), value);
  if (toTotal && value > 0) Game().GoldTotal.Add(value);
  CalculateGold();
}

void StatSystem::AddPopulationMax(int value) {
  Game().PopulationRawMax.Add(value);
  CalculatePopulation();
}

void StatSystem::AddFleetMax(int value) {
  Game().FleetRawMax.Add(value);
  CalculateFleet();
}

void StatSystem::AddArmyMax(float value) {
  const int limit = SafeRoundToInt(static_cast<float>(Army().MaxValue.Value()) + value);
  Game().ArmyMaxRaw.SetValue(static_cast<float>(limit));
  CalculateArmy();
}

void StatSystem::KillArmy(int toKillAmount) {
  // A request beyond the army's size takes what there is, and a negative one does nothing.
  if (toKillAmount >= 0) AddArmy(-std::min(static_cast<float>(toKillAmount), Army().CurValue.Value()));
}

int StatSystem::FreePopulation() const {
  int workers = 0;
  for (const LocationContext& district : State().Locations) {
    if (district.Editable()) workers = SafeAdd(workers, district.CurPopulation.Value());
  }
  return SafeFloorToInt(Population().CurValue.Value() - static_cast<float>(workers));
}

void StatSystem::UpdateCenterPopulation() {
  // When the districts hold more workers than there are people, the center shows 0.
  Locations().SetPopulation(LocationIds::Center, std::max(FreePopulation(), 0));
}

// Returns how many are still to be found once the districts have given theirs. A zero or negative
// amount, as after a gain, passes straight through.
int StatSystem::KillWorkers(int amount) {
  for (const std::string_view district : DeathOrder) {
    if (amount > 0) amount -= Locations().KillPopulation(district, amount);
  }
  return amount;
}

}  // namespace halcyon
