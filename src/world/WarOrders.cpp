/*
 * Decides whether a general may raid, invade or ambush a city, and hands an allowed attack to the
 * scenario. The Can methods meet in CanAttack, which checks reach, exploration, generals and
 * power. Attack then leaves the city's id and the attack type on the shared blackboard and queues
 * the event, so no battle is fought here.
 */
#include "world/WarOrders.h"

#include "economy/StatSystem.h"
#include "ports/IScenario.h"
#include "ports/ITutorial.h"
#include "world/DiplomacySystem.h"
#include "world/EnemyPower.h"

namespace halcyon {
namespace {

constexpr int LeastRaidPower = 1;
constexpr int LeastBattlePower = 3;

float PowerAlone(const CityContext& city) {
  const CityType type = city.Model().CityType;
  const ArmyType army = type == CityType::War || type == CityType::Trade ? ArmyType::Pro : ArmyType::Militia;
  // The modifier is a share on top of the army: 100 men with 0.2 count as 120.
  return city.Army.Value() * (1 + GetEnemyPowerModifier(army, BattleType::Defense));
}

// The part of the defenders that such an attack meets.
float Engaged(AttackType attackType) {
  if (attackType == AttackType::Ambush) return GameState::AmbushArmyPowerMod;
  return attackType == AttackType::Invade ? GameState::InvadeArmyPowerMod : GameState::RaidArmyPowerMod;
}

}  // namespace

bool WarOrders::IsOutOfReach() const {
  return _city.Model().Id == "rome" && Game().Turn.Value() < GameState::ROME_FAILING_TURN_START;
}

float WarOrders::GetCityPower(const CityContext& city, AttackType attackType) {
  // A city inside a coalition is defended by the coalition's common strength, and its own army is
  // not looked at.
  const bool alone = DiplomacySystem::IsCityNotAtCoalition(city, attackType);
  return (alone ? PowerAlone(city) : Game().CoalitionDefense.Value()) * Engaged(attackType);
}

int WarOrders::PowerNeeded(AttackType attackType) const {
  const int least = IsRaid(attackType) ? LeastRaidPower : LeastBattlePower;
  // Rounding down favours the player: 7.9 asks for 7. A weak city still asks for the least, so 0.4
  // becomes 1 for a raid and 3 for a battle.
  return std::max(least, SafeFloorToInt(GetCityPower(_city, attackType)));
}

bool WarOrders::HasPowerFor(AttackType attackType) const {
  return Game().AllianceAttack.Value() >= static_cast<float>(PowerNeeded(attackType));
}

float WarOrders::RaidReward(const RaidTarget& target) const {
  return Stats().GetRewardFromRaid(_city, Stats().FindContext(target.StatId)->Model());
}

// One raid type stands for all, since Engaged and the least power are the same for each of them.
bool WarOrders::CanRaid() const { return CanAttack(AttackType::RaidPopulation); }

void WarOrders::Raid(const RaidTarget& target, std::string rewardText) {
  if (!CanRaid()) return;
  // The reward must be on the blackboard before Attack queues the event.
  Blackboard().PlayerCityAttackReward = RaidReward(target);
  Blackboard().PlayerCityAttackRewardText = std::move(rewardText);
  Attack(target.Attack);
  Tutorial().UpdateDiplomacyMenuHints();
}

int WarOrders::ConquerGoal() const {
  constexpr int Conquered = DiplomacySystem::ConqueredLevel;
  // With one attack enough, a city at level 1 falls at 2, but the goal never passes
  // ConqueredLevel.
  return Game().ConquerFromOneAttack ? std::min(_city.ConquerLevel.Value() + 1, Conquered) : Conquered;
}

bool WarOrders::CanInvade() const {
  return CanAttack(AttackType::Invade) && _city.ConquerLifetime.Value() <= 0 &&
         _city.ConquerLevel.Value() < DiplomacySystem::ConqueredLevel;
}

void WarOrders::Invade() {
  if (CanInvade()) Attack(AttackType::Invade);
}

bool WarOrders::CanAmbush() const { return CanAttack(AttackType::Ambush); }

void WarOrders::Ambush() {
  if (CanAmbush()) Attack(AttackType::Ambush);
}

bool WarOrders::CanAttack(AttackType attackType) const {
  return !IsOutOfReach() && _city.Explored.Value() && Game().Generals.Value() > 0 && HasPowerFor(attackType);
}

void WarOrders::Attack(AttackType attackType) {
  Blackboard().PlayerCityAttackId = _city.Model().Id;
  Blackboard().PlayerCityAttackType = attackType;
  Scenario().ShowEventInQueue("PlayerAttacksCity");
}

}  // namespace halcyon
