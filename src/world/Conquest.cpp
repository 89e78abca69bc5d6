/*
 * Carries out what follows from an attack that the player has won. ApplyBattleResult first grants
 * the war bonus, then branches: a raid moves goods or people to the player, an invasion raises the
 * conquest level, and an ambush only rechecks the enemy's running attack. Subscribers are told
 * last, when the city has its final state.
 */
#include "economy/StatSystem.h"
#include "platform/Random.h"
#include "ports/IScenario.h"
#include "world/CityEffects.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

constexpr float RaidPenalty = 0.2f;
constexpr float RandomRaidChance = 0.4f;
constexpr float RandomInvasionChance = 0.45f;

void TakeCaptives(CityContext& city, float captives) {
  // Must come before TryCompleteEvent below, because the growth bonus is given only while the
  // event is still running.
  if (Scenario().IsEventStarted("RaidForSlaves")) Game().PopulationGrowthRawBonus.Add(GameState::GrowthFromSlaveRaid);
  Stats().AddPopulation(captives);
  city.Population.Add(-captives);
  Scenario().TryCompleteEvent("RaidForSlaves", false);
}

void Plunder(CityContext& city, const StatContext& stat, StatCategory category, float loot) {
  Stats().AddValue(stat.Model(), loot);
  // Penalties add up, so two raids for gold make 0.4. Grow in DiplomacySystem.cpp wears them down
  // by 0.01 a turn, about 20 turns for one raid.
  city.StatPenalty[category] += RaidPenalty;
}

void ApplyRaid(CityContext& city, AttackType attackType, float reward, bool withRandomEvents) {
  switch (attackType) {
    case AttackType::RaidPopulation: TakeCaptives(city, reward); break;
    case AttackType::RaidCulture: Plunder(city, Stats().Culture(), StatCategory::Culture, reward); break;
    case AttackType::RaidProduction: Plunder(city, Stats().Production(), StatCategory::Production, reward); break;
    default: Plunder(city, Stats().Gold(), StatCategory::Gold, reward); break;
  }

  // With random events off, the test stops before the roll and no random number is drawn.
  if (!withRandomEvents || Random::Rules().Value() > RandomRaidChance) return;
  Blackboard().RandomRaidReward = reward;
  if (Scenario().CanRunRandomRaid()) Scenario().ShowEventInQueue("RandomRaid");
}

}  // namespace

void DiplomacySystem::ApplyBattleResult(CityContext& ctx, AttackType attackType, float reward, bool withRandomEvents) {
  CityEffects::OnDefeated(ctx, attackType);
  if (IsRaid(attackType)) ApplyRaid(ctx, attackType, reward, withRandomEvents);
  if (attackType == AttackType::Invade) ApplyInvasion(ctx, withRandomEvents);
  if (attackType == AttackType::Ambush) UpdateCityAttack();
  ctx.NotifySubscribers();
}

void DiplomacySystem::ApplyInvasion(CityContext& ctx, bool withRandomEvents) {
  // Normally the level climbs 1, 2, 3 over three invasions. ConquerFromOneAttack jumps straight to
  // 3.
  ctx.ConquerLevel.SetValue(Game().ConquerFromOneAttack ? ConqueredLevel : ctx.ConquerLevel.Value() + 1);
  TryConquerAsColony(ctx);
  UpdateCityAttack();
  UpdateStatIcons();
  if (ctx.ConquerLevel.Value() == ConqueredLevel) {
    ++Game().ConquredCities;
    Scenario().OnCityConquered();
  }
  Stats().UpdateAllStatViews();

  if (withRandomEvents && Random::Rules().Value() <= RandomInvasionChance)
    Scenario().ShowEventInQueue("RandomInvasion");
}

void DiplomacySystem::TryConquerAsColony(CityContext& ctx) {
  // Called after each invasion, so the first two normally end here.
  if (ctx.ConquerLevel.Value() < ConqueredLevel) return;

  // War, relation and status are rewritten before UpdateCoalitionPower, so that its sums see the
  // city as a colony and no longer as an opponent.
  ctx.AtWar = false;
  ctx.RelationToPlayer = MaxRelation;
  ctx.Status = CityStatus::Colony;
  --Game().IndependentCities;
  // A colony type that was already chosen is kept; otherwise the city's own type is used.
  if (ctx.ColonyType == CityType::None) ctx.ColonyType = ctx.Model().CityType;

  Stats().UpdateCityStats(ctx);
  StatSystem::UpdateCityRates(ctx);
  UpdateCoalitionPower();
  AbortEnemyAttackOnPlayer(ctx);
  for (const char* quest : {"RestoreOfRome", "UnionGreece"}) Scenario().TryCompleteEvent(quest, false);
}

}  // namespace halcyon
