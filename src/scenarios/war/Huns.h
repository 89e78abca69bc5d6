#pragma once

#include <string>
#include <vector>

#include "scenarios/EventPatterns.h"
#include "scenarios/war/BattleEvent.h"

// The seventh trial: the Hun horde.
namespace halcyon {

// The Huns ride west. Until they come the city may buy off part of the horde, raise walls with culture or with
// production, or ride out against them; when the countdown ends, they attack.
class HunnsInvade final : public GameEvent {
 public:
  int CultureCost = 5'000'000;
  int ProductionCost = 5'000'000;
  // Shown only: what a Hun victory costs, and what one fortification gives.
  float Debuff = 0.5f;
  int DebuffTurns = 10;
  float CultureBuff = 0.1f;

  HALCYON_TUNING(CultureCost, ProductionCost, Debuff, DebuffTurns, CultureBuff)

  EventWindow ShowEffect() const override;
  void ResolveAction(int index) const override;
  void RunEffect() const override;
  void EndEffect() const override;

  // The gold price of the coming bribe.
  float BribeCost() const;

 private:
  void Fortify() const;
};

// The battle with the Huns: their attack, which must be answered, or the city's own, which may be called off.
class HunnsBattle final : public BattleEvent {
 public:
  // Shown only, as on the invasion's window.
  float Debuff = 0.5f;
  int DebuffTurns = 10;

  HALCYON_TUNING(Debuff, DebuffTurns)

  bool CanCloseEvent() const override;

 private:
  Enemy EnemySide() const override;
  bool PlayerAttacks() const override;
  BattleSide PlayerSide() const override;
  EventText Describe() const override;
  std::string YieldEffect() const override;
  bool CanFight() const override { return true; }
  void FollowBattle(const BattleResult& result) const override;
  void Yield() const override;
  std::vector<std::string> StatusLines(const BattleResult& result) const override;

  void RunHunnsVictory() const;
};

// The Huns have burned the land: every stat grows slower while it lasts, and the dead do not come back.
class HunnsVictory final : public GameEvent {
 public:
  float Debuff = 0.5f;

  HALCYON_TUNING(Debuff)

  EventWindow ShowEffect() const override;
  void RunEffect() const override;
  void EndEffect() const override;

 private:
  void LowerStats(float amount) const;
};

}  // namespace halcyon
