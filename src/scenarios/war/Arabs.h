#pragma once

#include "scenarios/EventPatterns.h"
#include "scenarios/war/BattleEvent.h"

// The last trial: the Arab invasion, its raids, its growth, its final battle and what follows it.
namespace halcyon {

// The Arab world rises, with a word for those who fled the plague.
class ArabicRise final : public GameEvent {
 public:
  EventWindow ShowEffect() const override;
};

// The Arabs threaten the city. While the countdown runs, raids may come and the city may buy its safety; at its end
// the whole Arab army attacks.
class ArabicInvade final : public GameEvent {
 public:
  // What the gold and the border works take off the raid chance, in percent points.
  int RaidChanceForGold = 5;
  int RaidChanceForBorder = 5;
  // The people whom the border works take from a city of culture or trade.
  int PopulationCost = 200000;

  HALCYON_TUNING(RaidChanceForGold, RaidChanceForBorder, PopulationCost)

  void RunEffect() const override;
  bool ShowEffectOnStart() const override { return true; }
  EventWindow ShowEffect() const override;
  void ResolveAction(int index) const override;
  void UpdateEventEffect() const override;
  void EndEffect() const override;

  // The Arab power of a raid and of the whole army, from their armies at the current turn.
  static void UpdateArabicPower();

  int GoldCost() const;
  int ProductionCost() const;
  int CultureCost() const;
  int TradeCost() const;
  // The power that one cut of the army takes from the whole Arab army now.
  int PowerCut() const;

 private:
  static void CutArmy();
};

// A raid, or the final battle: the Arabs attack and the city must fight or give way.
class ArabicBattle final : public BattleEvent {
 public:
  // Turns without a raid after this window has opened.
  int RaidNextDelay = 4;
  // What a lost raid adds to the Arab power, and takes of each of production, culture and gold.
  int RaidArmyReward = 1000000;
  int RaidResourcesCost = 3000000;

  HALCYON_TUNING(RaidNextDelay, RaidArmyReward, RaidResourcesCost)

  EventWindow ShowEffect() const override;
  bool CanCloseEvent() const override { return false; }

  int RaidPopulationCost() const;

 private:
  Enemy EnemySide() const override;
  EventText Describe() const override;
  std::string YieldEffect() const override;
  void ChargeBattle(const BattleResult& result) const override;
  void FollowBattle(const BattleResult& result) const override;
  void Yield() const override;
  std::vector<std::string> StatusLines(const BattleResult& result) const override;

  void ChargeRaid() const;
  void LoseTrial() const;
};

// A new Arab city: raids come more often and the army grows.
class ArabicImprove final : public GameEvent {
 public:
  int RaidChance = 10;

  HALCYON_TUNING(RaidChance)

  EventWindow ShowEffect() const override;

  int Army() const;
};

// The Arab world divides: its cities may be befriended, and their armies shrink.
class ArabicDivide final : public GameEvent {
 public:
  EventWindow ShowEffect() const override;

 private:
  static void DebufCity(std::string_view cityId);
};

// The Arabs are beaten: the army is stronger while the glory lasts.
class ArabicDefeat final : public TimedBonus {
 public:
  float Bonus = 0.3f;

  HALCYON_TUNING(Bonus)

  std::optional<EventText> ShowDialog() const override { return std::nullopt; }
  void RunEffect() const override;
  void EndEffect() const override;

 private:
  StatContext& Target() const override { return Stats().Army(); }
  float Amount() const override { return Bonus; }
  EventText Describe() const override;
};

// The Arabs rule: fewer people find room, and culture grows slower.
class ArabicVictory final : public Notice {
 public:
  float PopulationMod = 0.8f;
  float CultureMod = 0.2f;

  HALCYON_TUNING(PopulationMod, CultureMod)

  std::optional<EventText> ShowDialog() const override { return std::nullopt; }
  void RunEffect() const override { Impose(-1); }
  void EndEffect() const override { Impose(1); }

 private:
  EventText Describe() const override;
  void Impose(float sign) const;
};

}  // namespace halcyon
