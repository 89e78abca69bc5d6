#pragma once

#include "events/EventQuestions.h"
#include "scenarios/EventPatterns.h"

// The fifth trial: the rise of the Christians, the reforms that follow, and how the city comes out of them.
namespace halcyon {

// A new faith spreads through the city. Its followers' share slows the growth of people and culture; the city may
// slow or hasten it, drive them out, or end the rise at once. The share at the end sets the chance of a riot.
class RiseOfCristians final : public GameEvent, public ITurnEffect {
 public:
  // Adds to the FromEvents modifier of population and culture: the cut with a minus to apply it, without to lift it.
  static void ApplyPenalty(float penalty);
  static void CalculateChristians();
  // Computes the shares and applies their cut.
  static void ApplyEffect();

  // The turn's growth of the faithful.
  void UpdateEffect() const override;

  bool ShowEffectOnStart() const override { return true; }
  EventWindow ShowEffect() const override;
  void RunEffect() const override;
  void ResolveAction(int index) const override;
  void EndEffect() const override;
};

// Word of the new faith reaches the city with a gift, and the faith gains ground.
class ChristiansInfluence final : public GameEvent {
 public:
  int GoldBonus = 1000000;
  int CultBonus = 1000000;
  int PoplBonus = 100000;

  HALCYON_TUNING(GoldBonus, CultBonus, PoplBonus)

  EventWindow ShowEffect() const override;
};

// The city debates its gods. When the reforms are over, the share of the faithful decides between peace and a riot.
class CristianReforms final : public Notice {
 public:
  std::optional<EventText> ShowDialog() const override { return std::nullopt; }
  void EndEffect() const override;

 private:
  EventText Describe() const override { return {GoodNews("event_124_title"), Text("event_124_descr", TurnsLeft())}; }
};

// The riot: every stat grows slower while it lasts.
class CristianRiot final : public AllStatsBonus {
 private:
  float Amount() const override { return -Blackboard().ChristianRiotDebuff; }
  EventText Describe() const override {
    return {BadNews("event_49_title"), Text("event_49_descr", Percent(Blackboard().ChristianRiotDebuff), TurnsLeft())};
  }
};

// The city took the new faith in peace.
class CristianVictory final : public Notice {
 private:
  EventText Describe() const override { return {GoodNews("event_90_title"), Text("event_90_descr")}; }
};

// The Christian age: monasteries work, and fewer young men take up arms.
class CristianAge final : public Notice {
 public:
  float ProdMod = 0.3f;
  float ArmyMod = 0.1f;

  HALCYON_TUNING(ProdMod, ArmyMod)

  void RunEffect() const override { Change(1); }
  void EndEffect() const override { Change(-1); }

 private:
  EventText Describe() const override {
    return {GoodNews("event_50_title"), Text("event_50_descr", Percent(ProdMod), Percent(ArmyMod), TurnsLeft())};
  }
  void Change(float sign) const;
};

}  // namespace halcyon
