/*
 * Moves the cities' feelings towards the player and turns them into war, peace or a broken
 * alliance. AddCityRelationToPlayer is where a change takes effect; the other operations work out
 * an amount, pass it through there, and refresh the city attack where needed.
 */
#include "ports/IScenario.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

// On Easy, neglect alone never starts a war.
constexpr float EasyDriftFloor = 3;
constexpr float RelationAfterLongWar = 4;
// Added to what remains of the relation, whereas RelationAfterLongWar replaces it.
constexpr float RelationFromGeneralPeace = 3;

// What a turn of neglect costs.
float Cooling(const CityContext& city) {
  if (city.IsAlly) return 0;
  float rate = GameState::RELATION_DECREASE_RATE;
  if (city.TradeType != TradeType::None) rate *= Game().RelationDecreaseFromTradeMod;
  if (Scenario().IsEventStarted("GreeceHegemon")) rate *= 1 + GameState::RelationRateFromGreeceHegemon;
  if (Home().CityType == CityType::War && Game().Difficulty != DifficultyLevel::Hard) rate /= 2;
  return rate;
}

}  // namespace

// The thresholds are tested against the result, not the change, so even a value of 0 can start or
// end a war. A relation exactly at RELATION_START_WAR counts as war.
void DiplomacySystem::AddCityRelationToPlayer(CityContext& ctx, float value) {
  ctx.RelationToPlayer = std::clamp(ctx.RelationToPlayer + value, 0.0f, MaxRelation);
  if (ctx.InAlliance() && ctx.RelationToPlayer < GameState::RELATION_BREAK_ALLIANCE) SetCityAlliance(ctx, false);

  if (ctx.RelationToPlayer > GameState::RELATION_START_WAR) {
    if (ctx.IsEnemy()) ctx.AtWar = false;
    AbortEnemyAttackOnPlayer(ctx);
  } else if (ctx.IsActiveIndependent() && !ctx.AtWar) {
    // Runs once per war, as AtWar guards it. The alliance and the trade route both end here.
    SetCityAlliance(ctx, false);
    ctx.AtWar = true;
    StopCityTrade(ctx, false);
  }

  UpdateArmyPowers();
  ctx.NotifySubscribers();
}

void DiplomacySystem::UpdateCityRelations(CityContext& ctx) {
  if (!ctx.IsActiveIndependent()) return;

  float loss = Cooling(ctx);
  // Each source of warmth adds its own growth, so both together count twice, and either one
  // cancels the cooling.
  for (const bool warms : {Scenario().IsEventStarted("PeopleGlory"), ctx.IsRelationGrowth}) {
    if (!warms) continue;
    AddCityRelationToPlayer(ctx, GameState::RELATION_GROWING_RATE);
    loss = 0;
  }
  // On Easy with a loss of 0.1, a relation of 3.2 falls to 3.1, but one of 3.05 stays, since it
  // would end below the floor.
  if (Game().Difficulty != DifficultyLevel::Easy || ctx.RelationToPlayer - loss > EasyDriftFloor) {
    AddCityRelationToPlayer(ctx, -loss);
  }

  // War and peace catch up with these two at the next change of the relation.
  if (IsOfUnitedArabs(ctx)) ctx.RelationToPlayer = UnitedArabsRelation;
  if (ctx.WarTurns.Value() == GameState::WAR_MAX_TURNS_LENGHT) {
    ctx.WarTurns.SetOrigin(0);
    ctx.RelationToPlayer = RelationAfterLongWar;
  }
}

void DiplomacySystem::ImproveRelations(CityContext& ctx, float value) {
  AddCityRelationToPlayer(ctx, value);
  // Checked after the change, so it is the city's new standing that counts.
  if (IsAtCoalition(ctx)) UpdateCityAttack();
}

void DiplomacySystem::ImproveRelationsToAll(float value) {
  for (CityContext& city : CitiesWhere(&CityContext::IsActiveAiCity)) AddCityRelationToPlayer(city, value);
  UpdateCityAttack();
}

void DiplomacySystem::SetMinRelationForAllCities(float value) {
  for (CityContext& city : CitiesWhere(&CityContext::IsActiveAiCity)) {
    // Only raises: with a minimum of 5, a city at 2 gains 3 and a city at 6 is left alone.
    if (city.RelationToPlayer < value) AddCityRelationToPlayer(city, value - city.RelationToPlayer);
  }
  UpdateCityAttack();
}

void DiplomacySystem::StopAllCityWars() {
  for (CityContext& city : Contexts()) {
    if (city.RelationToPlayer >= GameState::RELATION_START_WAR) continue;
    city.AtWar = false;
    AddCityRelationToPlayer(city, RelationFromGeneralPeace);
  }
  UpdateCoalitionPower();
  UpdateCityAttack();
}

}  // namespace halcyon
