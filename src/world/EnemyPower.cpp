/*
 * Makes foreign armies stronger in a straight line with the turn number, faster for professionals
 * than for militia.
 */
#include "world/EnemyPower.h"

#include "state/GameState.h"

namespace halcyon {
namespace {

float PercentPerTurn(ArmyType armyType, BattleType battleType) {
  if (armyType == ArmyType::None || battleType == BattleType::None) return 0;
  const bool pro = armyType == ArmyType::Pro;
  if (battleType == BattleType::Defense) return pro ? 1.2f : 0.8f;
  return pro ? 1.0f : 0.5f;
}

}  // namespace

float GetEnemyPowerModifier(ArmyType armyType, BattleType battleType) {
  // On turn 100 a professional army in defense gets 100 * 1.2 / 100 = 1.2, and militia in attack
  // gets 0.5.
  return static_cast<float>(Game().Turn.Value()) * PercentPerTurn(armyType, battleType) / 100;
}

}  // namespace halcyon
