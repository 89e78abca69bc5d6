#pragma once

#include <string>
#include <vector>

#include "scenarios/war/BattleEvent.h"

// The wars between the player and the other cities: the coalition's attack on the city, and the city's own attacks.
namespace halcyon {

class CityContext;

// The cities at war with the player march together once they outmatch its alliance. Each attack threatens one kind
// of loss, drawn as it begins; after the countdown the city must fight or give way. Diplomacy may call it off.
class EnemyAttacksPlayer final : public BattleEvent {
 public:
  void RunEffect() const override;
  void UpdateEventEffect() const override;
  void EndEffect() const override;
  EventWindow ShowEffect() const override;
  EventText ShowResult() const override;

 private:
  Enemy EnemySide() const override;
  Sprite EnemyShield(const Enemy& enemy) const override;
  // The window shows the alliance as the check that started the attack counted it.
  bool RecountsAlliance() const override { return false; }
  EventText Describe() const override;
  std::string YieldEffect() const override;
  void ChargeBattle(const BattleResult& result) const override;
  void FollowBattle(const BattleResult& result) const override;
  void Yield() const override;
  std::vector<std::string> StatusLines(const BattleResult& result) const override;

  // Nothing once the leader is gone from the map.
  static CityContext* Leader();
  void ChargeLosses() const;
  std::string LossLine() const;
};

// The player's raid, invasion or ambush, ordered from the war tab. The player may attack, or think better of it.
class PlayerAttacksCity final : public BattleEvent {
 public:
  EventWindow ShowEffect() const override;
  bool CanCloseEvent() const override { return true; }
  void ResolveAction(int index) const override;

 private:
  Enemy EnemySide() const override;
  Sprite EnemyShield(const Enemy& enemy) const override;
  bool PlayerAttacks() const override { return true; }
  bool CanFight() const override { return true; }
  EventText Describe() const override;
  std::string YieldEffect() const override;
  void ChargeBattle(const BattleResult& result) const override;
  void FollowBattle(const BattleResult& result) const override;
  void Yield() const override {}
  std::vector<std::string> StatusLines(const BattleResult& result) const override;

  static CityContext* Target();
  // The side fought: the target alone, or the strongest city of the coalition.
  CityContext* Attacked() const;
  void Reinforce(CityContext& attacked, CityContext& target) const;

  // Set each time the window opens.
  mutable std::string _attackedCityId;
  mutable bool _attackedNotCoalition = false;
};

}  // namespace halcyon
