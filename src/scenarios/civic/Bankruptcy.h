#pragma once

#include "events/EventQuestions.h"
#include "scenarios/EventPatterns.h"

// The treasury runs dry: the remedies of a city of culture or trade, the debts they leave, and the grant that a city
// of war receives with a lasting cost.
namespace halcyon {

// A debt: while it runs one stat grows slower, and when it ends the gold owed is paid in full, even below zero. The
// player may pay it early, once the treasury holds the whole debt. It starts with only its icon.
class Debt : public TimedBonus {
 public:
  // The growth cut while the debt runs.
  float Bonus = 0;

  HALCYON_TUNING(Bonus)

  // Records what is owed for so much borrowed, and runs the debt.
  void Take(float credit) const;

  std::optional<EventText> ShowDialog() const override { return std::nullopt; }
  void EndEffect() const override;
  void ResolveAction(int index) const override;
  std::string SubmitAction() const override;
  bool SubmitEnabled() const override;

 protected:
  explicit Debt(float bonus) : Bonus(bonus) {}

  // Its place on the blackboard.
  virtual float& Owed() const = 0;

 private:
  float Amount() const override { return -Bonus; }
  EventText Describe() const override;
};

// A loan from the bankers of the agora: gold grows slower until it is repaid.
class Credit final : public Debt {
 public:
  Credit() : Debt(0.3f) {}

 private:
  StatContext& Target() const override { return Stats().Gold(); }
  float& Owed() const override { return Blackboard().GoldCreditDefault; }
};

// A levy on the common people: the population grows slower until it is repaid.
class RobPeople final : public Debt {
 public:
  RobPeople() : Debt(0.2f) {}

 private:
  StatContext& Target() const override { return Stats().Population(); }
  float& Owed() const override { return Blackboard().GoldCreditPeople; }
};

// A levy on the noble houses: culture grows slower until it is repaid.
class RobElite final : public Debt {
 public:
  RobElite() : Debt(0.3f) {}

 private:
  StatContext& Target() const override { return Stats().Culture(); }
  float& Owed() const override { return Blackboard().GoldCreditElite; }
};

// The treasury of a city of culture or trade is empty. Each remedy brings the same sum at once; the first three
// leave a debt, the last sells ships and soldiers. It must be chosen, and with no remedy left the city is lost.
class GoldCollapse final : public GameEvent, public IWayOut {
 public:
  // Shown on the cards; the debts apply their own.
  float GoldDebuf = 0.3f;
  float PopulationDebuf = 0.2f;
  float CultureDebuf = 0.3f;

  HALCYON_TUNING(GoldDebuf, PopulationDebuf, CultureDebuf)

  // The sum that every remedy brings, five turns of spending, and never less than 5.
  static float CreditAmount();
  // The ships and soldiers that selling the loot gives up; no ships before turn 80.
  static int FleetSold();
  static int ArmySold();

  static bool CanGetCredit();
  static bool CanRobPeople();
  static bool CanRobElite();
  static bool CanSellLoot();
  bool HasAnyAction() const override;

  EventWindow ShowEffect() const override;
  bool CanCloseEvent() const override { return false; }
  void ResolveAction(int index) const override;

 private:
  static std::string LootEffect(const std::string& credit);
};

// The treasury of a city of war is empty. The assembly grants what is needed, and the army pays for it for good: it
// fights weaker, though it costs less to keep.
class GoldCollapseSparta final : public GameEvent {
 public:
  float PowerDebuff = 0.1f;
  float ArmyCostModifier = 0.01f;

  HALCYON_TUNING(PowerDebuff, ArmyCostModifier)

  EventWindow ShowEffect() const override;
};

}  // namespace halcyon
