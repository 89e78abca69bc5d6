/*
 * Keeps battles by event Id and words their outcomes for the battle windows, with one ladder of
 * ratios for forecasts and fought battles alike. Each shield gets the same picture. The members
 * defined here are also defined in BattleSystem.cpp and EventScript.cpp, so one program can link
 * only one set of them.
 */
#include <cmath>

#include "core/Numbers.h"
#include "events/BattleSystem.h"
#include "events/GameEventSystem.h"
#include "services/LocalizationSystem.h"

// Enough of the battles for their windows to be shown.
namespace halcyon {

void BattleSystem::Initialize() { Add(*this); }

BattleContext& BattleSystem::GetOrCreateEventBattle(std::string_view eventId) {
  for (BattleContext& battle : State().EventBattles) {
    if (battle.EventId == eventId) return battle;
  }
  BattleContext& battle = State().EventBattles.Add();
  battle.EventId = eventId;
  return battle;
}

void BattleSystem::RemoveEventBattle(std::string_view eventId) {
  State().EventBattles.RemoveIf([&](const BattleContext& battle) { return battle.EventId == eventId; });
}

bool BattleSystem::HasBattleContext(std::string_view eventId) const {
  return State().EventBattles.Find([&](const BattleContext& battle) { return battle.EventId == eventId; });
}

// Picks a text from 1 to 8 by ratio alone and ignores who won. For 100 against 160, 175 is not
// below 160 but 150 is, so n is 2.
std::string BattleSystem::GetBattleResult(float playerCasualty, float enemyCasualty, bool isPredict,
                                          bool isPlayerAttacker, bool) {
  const float x = playerCasualty;
  const float y = enemyCasualty;
  int n = 5;
  // Only a forecast treats equal whole numbers as a tie decided by the attacker.
  if (isPredict && SafeFloorToInt(x) == SafeFloorToInt(y)) {
    n = isPlayerAttacker ? 5 : 4;
  } else if (x * 1.75f < y) {
    n = 1;
  } else if (x * 1.5f < y) {
    n = 2;
  } else if (x * 1.25f < y) {
    n = 3;
  } else if (y >= x) {
    n = 4;
  } else if (y * 1.75f < x) {
    n = 8;
  } else if (y * 1.5f < x) {
    n = 7;
  } else if (y * 1.25f < x) {
    n = 6;
  }
  return Text("battle_result_" + std::to_string(n));
}

Sprite BattleSystem::GetShield(Shield) { return {"banners/byzantium"}; }

void GameEventSystem::UnlockWorldMap(bool) {}

}  // namespace halcyon
