#pragma once

#include <string>
#include <vector>

#include "scenarios/EventPatterns.h"
#include "scenarios/war/BattleEvent.h"

// The fourth trial: Rome rises, and the city beats it, buys time from it, or lives under its rule.
namespace halcyon {

// Who fights the Rome battle that comes next, as the blackboard keeps it.
enum class RomeBattleKind { PlayerAttacks = 1, RomeAttacks = 2, Rising = 3 };

// Rome threatens the city. Tributes buy turns; the city may also attack at once or submit. At the end, Rome attacks.
class RiseOfRome final : public GameEvent {
 public:
  // Turns that one tribute adds to the countdown.
  int PayTurns = 5;

  HALCYON_TUNING(PayTurns)

  // The gold that the coming tribute asks.
  int Cost() const;

  bool ShowEffectOnStart() const override { return true; }
  EventWindow ShowEffect() const override;
  void ResolveAction(int index) const override;
  void EndEffect() const override;

 private:
  void PayTribute() const;
};

// The battle with Rome, however it came about. Rome stands as the attacker in the window, whoever began it.
class RomeBattle final : public BattleEvent {
 public:
  bool CanCloseEvent() const override { return false; }

 private:
  Enemy EnemySide() const override;
  bool PlayerBringsAttack() const override;
  EventText Describe() const override;
  std::string YieldEffect() const override;
  void FollowBattle(const BattleResult& result) const override;
  void Yield() const override;
  std::vector<std::string> StatusLines(const BattleResult& result) const override;

  static RomeBattleKind Kind();
};

// Rome is beaten: the city's war power grows for good, once each time the window is built.
class RomeDefeat final : public GameEvent {
 public:
  float Bonus = 0.2f;

  HALCYON_TUNING(Bonus)

  EventWindow ShowEffect() const override;
};

// The city lives under Roman rule: every stat grows slower. Its window offers a rising while no legions serve the
// city.
class RomeEmpire final : public GameEvent {
 public:
  // Off the growth of each of the six stats.
  float Debuff = 0.15f;

  HALCYON_TUNING(Debuff)

  void RunEffect() const override;
  void EndEffect() const override;
  EventWindow ShowEffect() const override;
  std::string SubmitAction() const override { return Text("event_43_action"); }
  bool SubmitEnabled() const override;
  void ResolveAction(int index) const override;
};

}  // namespace halcyon
