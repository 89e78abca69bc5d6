#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/ContextSystem.h"
#include "state/GameState.h"

namespace halcyon {

// The outcome of one fight.
struct BattleResult {
  BattleSide Attacker;
  BattleSide Defender;
  // The player's side before the fight, rounded down.
  int PlayerArmy = 0;
  float PlayerCasualty = 0;
  float EnemyCasualty = 0;
  bool IsPlayerWin = false;
};

// Whose shield a side carries.
enum class Shield { Dorians, Persians, Rome, Ostrogoths, Sarmatians, Dacians, Scythians, Huns, Arabs, Empire };

// The battles that wait inside battle events, keyed by the event's Id, and the one deterministic way to fight them.
class BattleSystem final : public GameSystem {
 public:
  // The war glory that the fight cards of the Dorian and Persian invasions promise: percent, turns.
  static constexpr int WinPowerBonus = 10;
  static constexpr int WinPowerTurns = 10;

  void Initialize() override;

  // Never makes a second battle for the same event.
  BattleContext& GetOrCreateEventBattle(std::string_view eventId);
  void RemoveEventBattle(std::string_view eventId);
  bool HasBattleContext(std::string_view eventId) const;

  // Fights the event's battle, charges the player's side with its losses and returns the outcome. The sides stay.
  BattleResult ExecuteCombat(const GameEvent& source);

  // The words of an outcome; with isPredict, of what the window foresees from the enemy's and the player's power.
  static std::string GetBattleResult(float playerCasualty, float enemyCasualty, bool isPredict, bool isPlayerAttacker,
                                     bool isPlayerWin);
  // What the enemy's army is multiplied by, beyond 1, at the current turn.
  static float GetEnemyPowerModifier(ArmyType playerArmyType, BattleType battleType);
  // Rome's attacking and defending armies, nameless.
  static std::array<BattleSide, 2> CalculateRomeArmy();
  static Sprite GetShield(Shield shield);
  static Sprite GetShield(int index);
};

inline BattleSystem& Battles() { return GameSystem::Require<BattleSystem>(); }

}  // namespace halcyon
