#pragma once

#include "scenarios/EventPatterns.h"

// The milestones of the city's own growth, each shown once with a bonus for good.
namespace halcyon {

// Every building of a level stands: each district holds more people.
class NewCityLevel final : public GameEvent {
 public:
  float Bonus = 0.1f;

  HALCYON_TUNING(Bonus)

  EventWindow ShowEffect() const override;
};

// Every first technology is known: research costs less.
class NewLevelResearch final : public GameEvent {
 public:
  float ResearhCostMod = 0.1f;

  HALCYON_TUNING(ResearhCostMod)

  EventWindow ShowEffect() const override;
};

// The city trades with every city it knows: its routes bring more gold.
class TradeEventBonus final : public GameEvent {
 public:
  float Bonus = 0.2f;

  HALCYON_TUNING(Bonus)

  EventWindow ShowEffect() const override;
};

}  // namespace halcyon
