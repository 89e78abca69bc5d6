/*
 * Keeps one battle per event Id in the game state, decides it by comparing the two sides' Power,
 * and words the outcome. A battle has to exist, with its sides filled in, before ExecuteCombat
 * looks it up by the event's Id, works out both losses and passes the player's loss on to
 * Diplomacy. Fighting does not drop the battle; RemoveEventBattle does. The verdict functions see
 * nothing but two numbers and flags, so a window can word a forecast without fighting.
 */
#include "events/BattleSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "services/LocalizationSystem.h"
#include "world/DiplomacySystem.h"
#include "world/EnemyPower.h"

namespace halcyon {
namespace {

// In the Persian war the Greek cities bleed by the tactic the player chose.
constexpr std::string_view PersianInvasionId = "33";
constexpr float AlliesShare = 0.5f;

// By Shield.
constexpr std::array<std::string_view, 10> ShieldPictures{
    "shields/dorians", "shields/persians",  "shields/rome_legion", "shields/ostrogoths", "shields/sarmatians",
    "shields/dacians", "shields/scythians", "shields/huns",        "shields/arabs",      "shields/empire"};

// Rome's legions grow with every turn after its rise.
constexpr int RomeRises = 80;
// An army counts PerTurn * (turn - RomeRises) + Start. On turn 90 a Trade city at the first
// difficulty faces 300 * 10 + 7500 = 10500.
struct Legions {
  float PerTurn;
  float Start;
};
// Merchants face fewer legions than the others; by difficulty.
constexpr Per<DifficultyLevel, Legions> TradeLegions{{{{300, 7500}, {330, 8250}, {400, 10000}}}};
constexpr Per<DifficultyLevel, Legions> OtherLegions{{{{320, 8000}, {340, 8500}, {400, 10000}}}};
constexpr float RomeModifier = 2;
constexpr Per<DifficultyLevel, float> RomeDefenders{{10000, 15000, 15000}};

// By how much one side's casualties exceed the other's.
constexpr float Crushing = 1.75f;
constexpr float Clear = 1.5f;
constexpr float Sound = 1.25f;

// The verdicts on a battle, numbered as their texts are; the player's and the enemy's losses decide them.
enum class Verdict {
  CrushingVictory = 1,
  ClearVictory = 2,
  SoundVictory = 3,
  NarrowVictory = 4,
  NarrowDefeat = 5,
  Defeat = 6,
  HeavyDefeat = 7,
  CrushingDefeat = 8,
  CostlyVictory = 9,
  CostlyDefeat = 10,
};

// The enumerator's number is part of the text key, so CostlyVictory reads battle_result_9.
// Renumbering the enum would pick other texts.
std::string VerdictText(Verdict verdict) { return Text("battle_result_" + std::to_string(static_cast<int>(verdict))); }

// The strictest ratio comes first, because a loss that passes 1.75 passes the lower ones as well.
// With 100 lost against 160, 175 is not below 160 but 150 is, which gives ClearVictory. An enemy
// without losses also counts as crushed.
Verdict WonVerdict(float player, float enemy) {
  if (player * Crushing < enemy || enemy <= 0) return Verdict::CrushingVictory;
  if (player * Clear < enemy) return Verdict::ClearVictory;
  if (player * Sound < enemy) return Verdict::SoundVictory;
  return enemy >= player ? Verdict::NarrowVictory : Verdict::CostlyVictory;
}

// The test for zero must stay ahead of the next one, or a player without losses would read as
// CostlyDefeat whenever the enemy lost anything.
Verdict LostVerdict(float player, float enemy) {
  if (player <= 0) return Verdict::CrushingDefeat;
  if (player < enemy) return Verdict::CostlyDefeat;
  if (enemy * Crushing < player) return Verdict::CrushingDefeat;
  if (enemy * Clear < player) return Verdict::HeavyDefeat;
  if (enemy * Sound < player) return Verdict::Defeat;
  return Verdict::NarrowDefeat;
}

Verdict PredictedVerdict(float player, float enemy, bool isPlayerAttacker) {
  if (SafeFloorToInt(player) == SafeFloorToInt(enemy))
    return isPlayerAttacker ? Verdict::NarrowDefeat : Verdict::NarrowVictory;
  if (player * Crushing < enemy) return Verdict::CrushingVictory;
  if (player * Clear < enemy) return Verdict::ClearVictory;
  if (player * Sound < enemy) return Verdict::SoundVictory;
  if (enemy >= player) return Verdict::NarrowVictory;
  if (enemy * Crushing < player) return Verdict::CrushingDefeat;
  if (enemy * Clear < player) return Verdict::HeavyDefeat;
  if (enemy * Sound < player) return Verdict::Defeat;
  return Verdict::NarrowDefeat;
}

// The stronger side loses no more than the weaker one could have killed, scaled by the weaker's power.
float WinnersLoss(const BattleSide& winner, const BattleSide& loser) {
  // Army 1000 with power 2000 against army 500 with power 1000 gives min(500, 250, 1000) = 250.
  // The caller passes the side with the strictly greater Power as the winner, so with powers of
  // zero or more the divisor is above zero.
  return std::min({winner.Army * loser.Power / winner.Power, loser.Army * loser.Power / winner.Power, winner.Army});
}

void ChargePlayer(const GameEvent& source, const BattleResult& result) {
  const int loss = SafeFloorToInt(result.PlayerCasualty);
  if (source.Id != PersianInvasionId) return Diplomacy().KillAllianceArmy(loss);

  // The share is taken of the defender's army, so it describes the player's own losses when the
  // player is the one defending.
  const float fallen = Share(result.PlayerCasualty, result.Defender.Army);
  switch (Blackboard().PersianTactics) {
    case PersianTactic::Alone: return Diplomacy().KillGreeceArmy(loss, 0);
    case PersianTactic::WholeOfGreece: return Diplomacy().KillGreeceArmy(loss, fallen);
    case PersianTactic::BesideAllies: return Diplomacy().KillGreeceArmy(loss, fallen * AlliesShare);
    default: return;
  }
}

}  // namespace

void BattleSystem::Initialize() { Add(*this); }

// A new battle gets nothing but its Id here; its sides keep their defaults until someone fills
// them in.
BattleContext& BattleSystem::GetOrCreateEventBattle(std::string_view eventId) {
  ContextList<BattleContext>& battles = State().EventBattles;
  if (BattleContext* battle = battles.Find([&](const BattleContext& b) { return b.EventId == eventId; })) {
    return *battle;
  }
  BattleContext& battle = battles.Add();
  battle.EventId = eventId;
  return battle;
}

void BattleSystem::RemoveEventBattle(std::string_view eventId) {
  State().EventBattles.RemoveIf([&](const BattleContext& battle) { return battle.EventId == eventId; });
}

bool BattleSystem::HasBattleContext(std::string_view eventId) const {
  return State().EventBattles.Find([&](const BattleContext& battle) { return battle.EventId == eventId; });
}

BattleResult BattleSystem::ExecuteCombat(const GameEvent& source) {
  const BattleContext* battle =
      State().EventBattles.Find([&](const BattleContext& b) { return b.EventId == source.Id; });
  // Without a battle the empty result goes back before anyone is charged, and IsPlayerWin stays
  // false.
  if (!battle) {
    Log::Error("Missing event in combat queue: " + source.Id);
    return {};
  }
  const BattleSide& attacker = battle->Attacker;
  const BattleSide& defender = battle->Defender;

  float attackerLoss = 0;
  float defenderLoss = 0;
  bool isPlayerWin = false;
  // The weaker side loses its whole army. On exactly equal powers neither branch runs, so both
  // losses stay zero and the check for a draw below names the player the winner.
  if (attacker.Power > defender.Power) {
    defenderLoss = defender.Army;
    attackerLoss = WinnersLoss(attacker, defender);
    isPlayerWin = attacker.IsPlayer;
  } else if (attacker.Power < defender.Power) {
    attackerLoss = attacker.Army;
    defenderLoss = WinnersLoss(defender, attacker);
    isPlayerWin = defender.IsPlayer;
  }
  // A draw, to the last soldier, goes to the player.
  if (SafeFloorToInt(attacker.Power) == SafeFloorToInt(defender.Power)) isPlayerWin = true;

  // The sides are copied into the result, so it stays usable after RemoveEventBattle.
  BattleResult result{.Attacker = attacker, .Defender = defender, .IsPlayerWin = isPlayerWin};
  if (attacker.IsPlayer) {
    result.PlayerArmy = SafeFloorToInt(attacker.Army);
    result.PlayerCasualty = attackerLoss;
    result.EnemyCasualty = defenderLoss;
  } else {
    // The player is defending, which restarts the count towards PeaceAges in
    // GameEventSystem::Update, whether the battle is won or lost.
    Game().WithoutSigesTurns = 0;
    result.PlayerArmy = SafeFloorToInt(defender.Army);
    result.PlayerCasualty = defenderLoss;
    result.EnemyCasualty = attackerLoss;
  }
  ChargePlayer(source, result);
  return result;
}

std::string BattleSystem::GetBattleResult(float playerCasualty, float enemyCasualty, bool isPredict,
                                          bool isPlayerAttacker, bool isPlayerWin) {
  if (isPredict) return VerdictText(PredictedVerdict(playerCasualty, enemyCasualty, isPlayerAttacker));
  return VerdictText(isPlayerWin ? WonVerdict(playerCasualty, enemyCasualty)
                                 : LostVerdict(playerCasualty, enemyCasualty));
}

float BattleSystem::GetEnemyPowerModifier(ArmyType playerArmyType, BattleType battleType) {
  // The qualified name reaches the free function; without it the call would find this member and
  // recurse without end.
  return halcyon::GetEnemyPowerModifier(playerArmyType, battleType);
}

std::array<BattleSide, 2> BattleSystem::CalculateRomeArmy() {
  const DifficultyLevel difficulty = Game().Difficulty;
  const Legions legions = (Home().CityType == CityType::Trade ? TradeLegions : OtherLegions)[difficulty];
  // Before turn 80 this is negative and leaves the army below Start: on turn 79 a Trade city at
  // the first difficulty gets 7200.
  const auto turns = static_cast<float>(Game().Turn.Value() - RomeRises);

  BattleSide rome{.Army = legions.PerTurn * turns + legions.Start, .Modifier = RomeModifier};
  rome.Power = std::floor(rome.Army * rome.Modifier);
  BattleSide defenders{.Army = RomeDefenders[difficulty],
                       .Modifier = 1 + GetEnemyPowerModifier(ArmyType::Pro, BattleType::Defense)};
  defenders.Power = std::floor(defenders.Army * defenders.Modifier);
  return {rome, defenders};
}

// The enumerator's value is the index, so Shield and ShieldPictures must keep the same order.
Sprite BattleSystem::GetShield(Shield shield) { return GetShield(static_cast<int>(shield)); }

Sprite BattleSystem::GetShield(int index) {
  // The test for negative numbers runs before the cast, which would turn -1 into a huge unsigned
  // index.
  if (index < 0 || static_cast<std::size_t>(index) >= ShieldPictures.size()) {
    Log::Error("Unknown shield: " + std::to_string(index));
    return {};
  }
  return {std::string(ShieldPictures[static_cast<std::size_t>(index)])};
}

}  // namespace halcyon
