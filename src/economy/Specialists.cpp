/*
 * Trains the specialists of the home city and prices their levels. Turns spent in training are
 * kept in the game state; once they reach the required number, they are exchanged for one
 * specialist. Only kinds that are unlocked and have something to do on the map take part.
 */
#include <string>

#include "economy/StatSystem.h"
#include "ports/IWorld.h"

namespace halcyon {
namespace {

constexpr int OutOfReach = 100'000'000;
constexpr int ScoutPoints = 12;

// A price left out of the braces makes the level unattainable in cities that are neither War nor
// Culture.
struct FirstLevelPoints {
  int War;
  int Culture;
  int Others = OutOfReach;
};

// No specialist ever passes the first level.
int PointsFor(int level, FirstLevelPoints points) {
  if (level != 1) return OutOfReach;
  switch (Home().CityType) {
    case CityType::War: return points.War;
    case CityType::Culture: return points.Culture;
    default: return points.Others;
  }
}

bool HasWorkFor(SpecialStat kind) {
  switch (kind) {
    case SpecialStat::Scout: return true;
    case SpecialStat::Settler: return Game().ColonyCities != 0 || World().HasAnyRegionToColonize();
    default: return World().HasAnyExploredCity();
  }
}

}  // namespace

ContextProperty<int>& StatSystem::GetSpecialist(SpecialStat kind) const {
  // The pointers must stand in the order of the SpecialStat enumerators, because the kind is the
  // index.
  const Per<SpecialStat, ContextProperty<int>*> counts{{&Scouts(), &Envoys(), &Generals(), &Traders(), &Settlers()}};
  return *counts[kind];
}

ContextProperty<int>* StatSystem::GetSpecialist(std::string_view modelId) const {
  for (const SpecialStat kind : AllOf<SpecialStat>()) {
    if (StatIds::Specialists[static_cast<std::size_t>(kind)] == modelId) return &GetSpecialist(kind);
  }
  Log::Info("Unsupported stat: " + std::string(modelId));
  return nullptr;
}

std::vector<SpecialStat> StatSystem::GetUnlockedSpecialStats() const {
  std::vector<SpecialStat> kinds;
  for (const SpecialStat kind : AllOf<SpecialStat>()) {
    // A kind can drop out and come back as the map changes, so the list is built anew for each
    // call.
    if (!Game().SpecialStatLocked[kind] && HasWorkFor(kind)) kinds.push_back(kind);
  }
  return kinds;
}

void StatSystem::UpdateSpecialStatCount(SpecialStat kind) {
  // A reference, so the reset below writes to the game state. Turns beyond the required number are
  // dropped: 7 spent of 5 needed still give one specialist and leave 0.
  int& turnsSpent = Game().SpecialStatTurns[kind];
  if (turnsSpent < Game().GetSpecialStatTurns(kind)) return;
  turnsSpent = 0;
  GetSpecialist(kind).Add(1);
}

// Counts no turn, unlike Update, so it can be called in mid-turn, as TechSystem does after
// applying a technology's effects.
void StatSystem::UpdateSpecialsStatsCount() {
  for (const SpecialStat kind : GetUnlockedSpecialStats()) UpdateSpecialStatCount(kind);
}

int StatSystem::GetScoutsCost(int level) const { return PointsFor(level, {ScoutPoints, ScoutPoints, ScoutPoints}); }
int StatSystem::GetEnvoysCost(int level) const { return PointsFor(level, {.War = 300, .Culture = 100}); }
int StatSystem::GetGeneralsCost(int level) const { return PointsFor(level, {.War = 40, .Culture = 80}); }
int StatSystem::GetTradersCost(int level) const { return PointsFor(level, {.War = 100, .Culture = 10}); }
int StatSystem::GetSettlersCost(int level) const { return PointsFor(level, {.War = 10'000, .Culture = 15}); }

}  // namespace halcyon
