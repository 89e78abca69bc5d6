#pragma once

#include <array>
#include <string>

#include "scenarios/EventPatterns.h"
#include "scenarios/war/BattleEvent.h"

// The sixth trial: three Scythian tribes, the Ostrogoths, the Sarmatians and the Dacians, numbered 1 to 3.
namespace halcyon {

// The tribes gather on the northern border. Until they come the city may set one upon another with gold, or strike
// all three first; when the countdown ends, the strongest tribe attacks.
class ScythiansInvade final : public GameEvent {
 public:
  bool ShowEffectOnStart() const override { return true; }
  EventWindow ShowEffect() const override;
  void ResolveAction(int index) const override;
  void RunEffect() const override;
  void EndEffect() const override;

 private:
  // Powers, the bribe's price and the bribes' targets, as of the current turn.
  void UpdateEffect() const;
  void CalculateTribes() const;
  void UpdateTribes() const;
  // The tribe that the bribe of tribe `index + 1` falls upon.
  std::array<float, 5>& GetEnemy(int index) const;
  std::string GetEnemyName(int index) const;
  EventCard BribeCard(int tribe) const;
  void Bribe(int tribe) const;
};

// A battle with the Scythians: a tribe's attack, the city's attack on all three, or its revenge on one.
class ScythiansBattle final : public BattleEvent {
 public:
  bool CanCloseEvent() const override { return false; }

 private:
  Enemy EnemySide() const override;
  bool PlayerAttacks() const override;
  EventText Describe() const override;
  std::string YieldEffect() const override;
  void FollowBattle(const BattleResult& result) const override;
  void Yield() const override;
  std::vector<std::string> StatusLines(const BattleResult& result) const override;

  void GenerateScythiansVictory() const;
};

// A tribe has beaten the city and roams its land: fewer people can live in it, until the countdown ends or the city
// takes its revenge.
class TribeVictory : public GameEvent {
 public:
  float Debuff = 0.1f;

  HALCYON_TUNING(Debuff)

  bool ShowEffectOnStart() const override { return true; }
  EventWindow ShowEffect() const override;
  std::string SubmitAction() const override { return Text("event_54_action"); }
  bool SubmitEnabled() const override { return true; }
  void ResolveAction(int index) const override;
  void RunEffect() const override;
  void EndEffect() const override;

 protected:
  // 1 to 3.
  virtual int Tribe() const = 0;

 private:
  void LowerPopulation(float amount) const;
};

class VictoryOstrogoths final : public TribeVictory {
  int Tribe() const override { return 1; }
};

class VictorySarmatians final : public TribeVictory {
  int Tribe() const override { return 2; }
};

class VictoryDacians final : public TribeVictory {
  int Tribe() const override { return 3; }
};

// The memory of a war won on the enemy's ground: the army is stronger for good.
class WarTraditions final : public GameEvent {
 public:
  float Bonus = 0.3f;

  HALCYON_TUNING(Bonus)

  EventWindow ShowEffect() const override;
};

}  // namespace halcyon
