#pragma once

#include "scenarios/EventPatterns.h"

// The third trial: the Greeks carry the war to the east. What is paid while it is prepared decides its chance.
namespace halcyon {

// The preparation: soldiers, gold or people, each payment a few points more of success.
class MarchEastward final : public GameEvent {
 public:
  // Percent points of success for each payment.
  int AddWinChance = 5;
  int BaseArmyCost = 50;
  int BaseGoldCost = 2000;
  int BasePopulationCost = 200;

  HALCYON_TUNING(AddWinChance, BaseArmyCost, BaseGoldCost, BasePopulationCost)

  // A war city leads the march and pays double.
  int CityCostModifier() const;
  int ResultArmyCost() const { return BaseArmyCost * CityCostModifier(); }
  int ResultGoldCost() const { return BaseGoldCost * CityCostModifier(); }
  int ResultPopulationCost() const { return BasePopulationCost * CityCostModifier(); }

  void RunEffect() const override;
  bool ShowEffectOnStart() const override { return true; }
  EventWindow ShowEffect() const override;
  void ResolveAction(int index) const override;
  void EndEffect() const override;
};

// The army is on its way; at the end of the countdown one throw of fortune decides.
class MarchEastwardBattle final : public GameEvent {
 public:
  EventWindow ShowEffect() const override;
  void EndEffect() const override;
};

// The march has won: the east pays, and every stat grows faster.
class MarchEastwardVictory final : public AllStatsBonus {
 public:
  float Bonus = 0.2f;

  HALCYON_TUNING(Bonus)

  void RunEffect() const override;

 private:
  float Amount() const override { return Bonus; }
  EventText Describe() const override {
    return {GoodNews("event_40_title"), Text("event_40_descr", Percent(Bonus), TurnsLeft())};
  }
};

// The march has failed.
class MarchEastwardFailed final : public Notice {
 private:
  EventText Describe() const override { return {BadNews("event_41_1_title"), Text("event_41_1_descr")}; }
};

}  // namespace halcyon
