#pragma once

#include <string>

#include "scenarios/EventPatterns.h"

// The fortunes that befall each kind of city on the turns of chance: generals and slave hunts for a warlike city,
// loans and windfalls for a trading one, philosophers and strikes for a learned one.
namespace halcyon {

// A great general joins the army.
class GrandGeneral final : public GameEvent {
 public:
  EventWindow ShowEffect() const override;
};

// Slave hunters offer their catch. One of the three answers must be chosen.
class SlavesHunt final : public GameEvent {
 public:
  // Shares of the best growth of the fields and of the barracks that size the trades.
  float PopulationMod = 0.1f;
  float ArmyMod = 0.3f;
  // Shown on the second card; the reward itself is SlavesHuntReward's.
  int Bonus = 5;
  int Debuff = 20;
  int Turns = 10;

  HALCYON_TUNING(PopulationMod, ArmyMod, Bonus, Debuff, Turns)

  EventWindow ShowEffect() const override;
  void ResolveAction(int index) const override;
  bool CanCloseEvent() const override { return false; }
  bool ShowEffectOnStart() const override { return true; }
};

// The slaves work the city while the army guards them: everything but the army grows faster.
class SlavesHuntReward final : public Notice {
 public:
  float Bonus = 0.05f;
  float Debuff = 0.2f;

  HALCYON_TUNING(Bonus, Debuff)

  // Only its icon tells of it when it starts.
  std::optional<EventText> ShowDialog() const override { return std::nullopt; }
  void RunEffect() const override { Apply(1); }
  void EndEffect() const override { Apply(-1); }

 private:
  EventText Describe() const override;
  void Apply(float sign) const;
};

// Another city asks for a loan, which comes back with interest; the player may lend the sum, twice it, or nothing.
class RequestCredit final : public GameEvent {
 public:
  // The term shown on the lending cards; the loan's own is CreditFromPlayer's countdown.
  int CreditTurns = 10;

  HALCYON_TUNING(CreditTurns)

  EventWindow ShowEffect() const override;
  void ResolveAction(int index) const override;
  bool ShowEffectOnStart() const override { return true; }
};

// The loan, repaid at the end of its countdown.
class CreditFromPlayer final : public Notice {
 public:
  // Only its icon tells of it when it starts.
  std::optional<EventText> ShowDialog() const override { return std::nullopt; }
  void EndEffect() const override;

 private:
  EventText Describe() const override;
};

// A windfall of gold worth five turns of the buildings' upkeep, and at least 100.
class WealthyAge final : public GameEvent {
 public:
  EventWindow ShowEffect() const override;
};

// A great philosopher teaches in the city: culture grows faster.
class GrandPhilosopher final : public TimedBonus {
 public:
  float Bonus = 0.4f;

  HALCYON_TUNING(Bonus)

  // Only its icon tells of it when it starts.
  std::optional<EventText> ShowDialog() const override { return std::nullopt; }

 private:
  StatContext& Target() const override { return Stats().Culture(); }
  float Amount() const override { return Bonus; }
  EventText Describe() const override {
    return {GoodNews("event_GrandPhilosopher_title"),
            Text("event_GrandPhilosopher_descr", Percent(Bonus), TurnsLeft())};
  }
};

// The craftsmen down tools: every stat grows slower until the countdown ends or envoys settle the dispute.
class Walkout final : public AllStatsBonus {
 public:
  float Debuff = 0.1f;
  // The envoys that settle it.
  int Cost = 2;

  HALCYON_TUNING(Debuff, Cost)

  // Only its icon tells of it when it starts.
  std::optional<EventText> ShowDialog() const override { return std::nullopt; }
  std::string SubmitAction() const override { return Text("event_Walkout_action"); }
  bool SubmitEnabled() const override { return Game().Envoys.Value() >= Cost; }
  void ResolveAction(int index) const override;

 private:
  float Amount() const override { return -Debuff; }
  EventText Describe() const override {
    return {BadNews("event_Walkout_title"), Text("event_Walkout_descr", Percent(Debuff), Cost, TurnsLeft())};
  }
};

}  // namespace halcyon
