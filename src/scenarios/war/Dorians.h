#pragma once

#include "scenarios/EventPatterns.h"
#include "scenarios/war/BattleEvent.h"

// The first trial: the Dorian invasion, and what follows a victory or a defeat.
namespace halcyon {

// Dorian tribes march on the city. After the countdown the city must fight them or give way.
class DorianInvasion final : public BattleEvent {
 public:
  // What a defeat or a surrender costs.
  int TargetPopulation = 40;
  int TargetProduction = 100;

  HALCYON_TUNING(TargetPopulation, TargetProduction)

  void RunEffect() const override;
  void EndEffect() const override;

 private:
  Enemy EnemySide() const override;
  EventText Describe() const override;
  std::string FightEffect() const override;
  std::string YieldEffect() const override;
  void ChargeBattle(const BattleResult& result) const override;
  void FollowBattle(const BattleResult& result) const override;
  void Yield() const override;
  std::vector<std::string> StatusLines(const BattleResult& result) const override;

  void ChargeDefeat() const;
  void GenerateDorianVictory() const;
};

// The victor's choice of reward. It must be chosen.
class DorianDefeat final : public GameEvent {
 public:
  float FreeGold = 500;
  // Shown on the cards; the bonuses are Peacemaker's and NewSlaves'.
  int CulturePercent = 40;
  int CultureTurns = 10;
  int Population = 50;
  int ProductionPercent = 10;
  int ProductionTurns = 10;
  int Relation = 2;

  HALCYON_TUNING(FreeGold, CulturePercent, CultureTurns, Population, ProductionPercent, ProductionTurns, Relation)

  EventWindow ShowEffect() const override;
  bool CanCloseEvent() const override { return false; }
  void ResolveAction(int index) const override;

 private:
  void TakeCaptives() const;
  void SendEnvoys() const;
};

// The Dorians rule the land: culture grows slower.
class DorianVictory final : public TimedBonus {
 public:
  float CultureGrowth = 0.3f;

  HALCYON_TUNING(CultureGrowth)

 private:
  StatContext& Target() const override { return Stats().Culture(); }
  float Amount() const override { return -CultureGrowth; }
  EventText Describe() const override {
    return {BadNews("event_27_title"), Text("event_27_descr", Percent(CultureGrowth), TurnsLeft())};
  }
};

// A friend of peace after the victory: culture grows faster.
class Peacemaker final : public TimedBonus {
 public:
  float CultureGrowth = 0.4f;

  HALCYON_TUNING(CultureGrowth)

 private:
  StatContext& Target() const override { return Stats().Culture(); }
  float Amount() const override { return CultureGrowth; }
  EventText Describe() const override {
    return {GoodNews("event_29_title"), Text("event_29_descr", Percent(CultureGrowth), TurnsLeft())};
  }
};

// The captives work in the city: production grows faster.
class NewSlaves final : public TimedBonus {
 public:
  float ProductionGrowth = 0.1f;

  HALCYON_TUNING(ProductionGrowth)

 private:
  StatContext& Target() const override { return Stats().Production(); }
  float Amount() const override { return ProductionGrowth; }
  EventText Describe() const override {
    return {GoodNews("event_30_title"), Text("event_30_descr", Percent(ProductionGrowth), TurnsLeft())};
  }
};

// The glory of a won war raises the army's power. Each win while it lasts adds to it, and its end takes it all.
class WinnerGlory final : public Notice {
 public:
  // Percent points of war power for each win.
  static constexpr int Bonus = 10;

  void RunEffect() const override;
  void EndEffect() const override;

 private:
  EventText Describe() const override;
};

}  // namespace halcyon
