#pragma once

#include "scenarios/EventPatterns.h"

// The end of the game draws near, and the points of civilization that the city has earned on its way.
namespace halcyon {

class EndGameWarning final : public Notice {
  EventText Describe() const override { return {BadNews("event_78_title"), Text("event_78_descr")}; }
};

// Points of civilization by how early the game ends, granted as its window is made.
class EndGame final : public GameEvent {
 public:
  EventWindow ShowEffect() const override;
};

// Spends points of civilization on resources, people or higher limits; each can be bought again after a while.
// It stays open for good, and counts those whiles down.
class CivPoints final : public GameEvent {
 public:
  int ResourceBonusCost = 10;
  int ResourceBonusTurns = 25;
  int PeopleBonusCost = 10;
  int PeopleBonusTurns = 25;
  int LimitsBonusTurns = 25;
  int LimitsBonusCost = 10;

  HALCYON_TUNING(ResourceBonusCost, ResourceBonusTurns, PeopleBonusCost, PeopleBonusTurns, LimitsBonusTurns,
                 LimitsBonusCost)

  // What the cards give, as the game stands now.
  static float LimitBonus();
  static float ResourceBonus();
  static float PopulationBonus();
  static float ArmyBonus();

  EventWindow ShowEffect() const override;
  void ResolveAction(int index) const override;
  bool CanFinish() const override;
};

}  // namespace halcyon
