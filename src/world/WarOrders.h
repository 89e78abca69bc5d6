#pragma once

#include <array>
#include <string>
#include <string_view>

#include "state/GameState.h"

namespace halcyon {

struct RaidTarget {
  std::string_view StatId;
  AttackType Attack;
};

// What a general can do to one city. Made on the spot and never kept: WarOrders(city).Invade().
// An order only opens the battle's window, which spends the general; one whose conditions don't hold does nothing.
class WarOrders {
 public:
  static constexpr std::array<RaidTarget, 4> RaidTargets{{
      {StatIds::Population, AttackType::RaidPopulation},
      {StatIds::Production, AttackType::RaidProduction},
      {StatIds::Culture, AttackType::RaidCulture},
      {StatIds::Gold, AttackType::RaidGold},
  }};

  explicit WarOrders(CityContext& city) : _city(city) {}

  // Rome, until it begins to fail.
  bool IsOutOfReach() const;
  // What the player's attack must match.
  static float GetCityPower(const CityContext& city, AttackType attackType);
  // The same as a whole number, with a floor. All raids need the same.
  int PowerNeeded(AttackType attackType) const;
  bool HasPowerFor(AttackType attackType) const;

  float RaidReward(const RaidTarget& target) const;
  bool CanRaid() const;
  // The battle's windows name the reward by this text.
  void Raid(const RaidTarget& target, std::string rewardText);

  // The ConquerLevel at which the city will fall.
  int ConquerGoal() const;
  bool CanInvade() const;
  void Invade();

  bool CanAmbush() const;
  void Ambush();

 private:
  bool CanAttack(AttackType attackType) const;
  void Attack(AttackType attackType);

  CityContext& _city;
};

}  // namespace halcyon
