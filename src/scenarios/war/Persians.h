#pragma once

#include "scenarios/EventPatterns.h"
#include "scenarios/war/BattleEvent.h"

// The second trial: the Persian war, the tactic it is fought with, and what follows it.
namespace halcyon {

// A Persian army marches on Greece, and the city stands with the Greek cities. The tactic is chosen when the
// countdown ends; until then the war can only be watched or given up.
class PersianInvasion final : public BattleEvent {
 public:
  void RunEffect() const override;
  bool ShowEffectOnStart() const override { return true; }
  void EndEffect() const override;
  void ResolveAction(int index) const override;

 private:
  Enemy EnemySide() const override;
  BattleSide PlayerSide() const override;
  EventText Describe() const override;
  std::string FightEffect() const override;
  std::string YieldEffect() const override;
  void FollowBattle(const BattleResult& result) const override;
  void Yield() const override;
  std::vector<std::string> StatusLines(const BattleResult& result) const override;

  void GeneratePersianVictory() const;
};

// The choice of tactic: beside the allies, with the whole of Greece, alone, or not at all. It must be chosen.
class PersianTactics final : public GameEvent {
 public:
  EventWindow ShowEffect() const override;
  bool CanCloseEvent() const override { return false; }
  void ResolveAction(int index) const override;
};

// Persia rules the coast and takes its tribute: gold grows slower.
class PersianVictory final : public TimedBonus {
 public:
  float Gold = 0.3f;

  HALCYON_TUNING(Gold)

 private:
  StatContext& Target() const override { return Stats().Gold(); }
  float Amount() const override { return -Gold; }
  EventText Describe() const override {
    return {BadNews("event_37_title"), Text("event_37_descr", Percent(Gold), TurnsLeft())};
  }
};

// All of Greece bled in the war: every stat grows slower, and the other cities lost people for good.
class PersianGreeceRuined final : public AllStatsBonus {
 public:
  float Debuff = 0.2f;

  HALCYON_TUNING(Debuff)

  void RunEffect() const override;

 private:
  float Amount() const override { return -Debuff; }
  EventText Describe() const override {
    return {BadNews("event_65_title"), Text("event_65_descr", Percent(Debuff), TurnsLeft())};
  }
};

// The Greeks won together and celebrate it: culture grows faster, and the free cities warm to the city.
class PeopleGlory final : public TimedBonus {
 public:
  float CultureBonus = 0.2f;

  HALCYON_TUNING(CultureBonus)

 private:
  StatContext& Target() const override { return Stats().Culture(); }
  float Amount() const override { return CultureBonus; }
  EventText Describe() const override {
    return {GoodNews("event_36_title"), Text("event_36_descr", Percent(CultureBonus), TurnsLeft())};
  }
};

}  // namespace halcyon
