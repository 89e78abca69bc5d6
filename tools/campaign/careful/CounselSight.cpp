/*
 * Turns live game state into the figures that battle choices compare, keeping nothing between
 * calls. DefencePerSoldier splits the city's own share from the alliance's total, and
 * SoldiersToHold converts what the allies leave uncovered back into soldiers.
 */
#include "CounselSight.h"

#include <algorithm>
#include <cmath>

#include "economy/StatSystem.h"
#include "events/BattleSystem.h"
#include "events/GameEventSystem.h"
#include "scenarios/war/Huns.h"
#include "scenarios/war/Rome.h"
#include "state/GameState.h"

namespace halcyon::campaign {
namespace {

// The figures of the horde and of the walls, as the Hun window shows them.
constexpr std::size_t HordeShownPower = 3;
constexpr std::size_t WallsMultiplier = 2;
constexpr std::size_t TribeAttackPower = 3;

template <typename Event>
const Event* ModelOf(std::string_view name) {
  // Null when the model is of another type, so callers test it first.
  return dynamic_cast<const Event*>(EventSystem().FindEventModel(name));
}

}  // namespace

int TurnsLeft(std::string_view event) { return Runs(event) ? EventSystem().GetEventDuration(event) : 0; }

bool Runs(std::string_view event) { return EventSystem().IsEventStarted(event); }

// The lower bound keeps SoldiersToHold from dividing by zero.
float DefencePerSoldier() { return std::max(Game().PlayerDefenseModifier.Value(), 0.01f); }

float AlliesDefence() {
  const float own = Stats().Army().CurValue.Value() * DefencePerSoldier();
  return std::max(Game().AllianceDefense.Value() - own, 0.0f);
}

float SoldiersToHold(float enemyPower) {
  // Power 100 becomes 115; allies adding 40 leave 75, which at 1.5 per soldier takes 50.
  return std::max(enemyPower * Margin - AlliesDefence(), 0.0f) / DefencePerSoldier();
}

// Fractions don't decide a fight: 10.2 beats 10.9, both being 10 when floored.
bool Beats(float ours, float theirs) { return ours > theirs || SafeFloorToInt(ours) == SafeFloorToInt(theirs); }

float RomePower() { return BattleSystem::CalculateRomeArmy()[0].Power; }

float RomeTribute() {
  const auto* rise = ModelOf<RiseOfRome>("RiseOfRome");
  constexpr int Fortune = 1'000'000;
  // A missing model gives 0 too, so 0 doesn't mean a free tribute.
  if (!rise || rise->Cost() >= Fortune) return 0;
  return static_cast<float>(rise->Cost());
}

float StrongestTribe() {
  const BlackboardContext& board = Blackboard();
  return std::max(
      {board.Ostrogoths[TribeAttackPower], board.Sarmatians[TribeAttackPower], board.Dacians[TribeAttackPower]});
}

float HunsPower() { return Blackboard().Hunns[HordeShownPower]; }

// This multiplies the alliance's defence, so a factor under 1 would shrink it.
float HunsWalls() { return std::max(Blackboard().HunnsModifiers[WallsMultiplier], 1.0f); }

float HunsBribe() {
  const auto* huns = ModelOf<HunnsInvade>("HunnsInvade");
  return huns ? huns->BribeCost() : 0;
}

}  // namespace halcyon::campaign
