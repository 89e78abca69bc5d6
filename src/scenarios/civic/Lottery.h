#pragma once

#include "events/EventQuestions.h"
#include "scenarios/EventPatterns.h"

// Strokes of fortune: the turn's lottery, the spoils that may follow a victory, the answers of a city to the
// player's envoys, and a gift of land. Each is drawn and applied once, as its window opens.
namespace halcyon {

// A misfortune or a windfall, never two misfortunes in a row. The amounts grow with the city's districts.
class RandomEvent final : public GameEvent {
 public:
  // So many turns of a district's best growth make a loss or a gain.
  int rewardMod = 2;

  HALCYON_TUNING(rewardMod)

  EventWindow ShowEffect() const override;

 private:
  EventWindow Misfortune() const;
  EventWindow Windfall() const;
};

// After a won invasion step: a general, a further step, or the city's stores.
class RandomInvasion final : public GameEvent {
 public:
  // So many turns of the city's growth make the loot.
  int bonusMod = 2;

  HALCYON_TUNING(bonusMod)

  EventWindow ShowEffect() const override;
};

// After a won raid: soldiers or gold, by the city's own barracks and market.
class RandomRaid final : public GameEvent, public IConditionalEvent {
 public:
  int rewardMod = 2;

  HALCYON_TUNING(rewardMod)

  float GetArmyReward() const;
  float GetGoldReward() const;
  // Only where both spoils are worth having.
  bool CanRunEvent() const override;

  EventWindow ShowEffect() const override;
};

// A city answers the player's gifts: with gold of its own, or with friendship.
class RandomSendGifts final : public GameEvent {
 public:
  EventWindow ShowEffect() const override;
};

// A city answers the player's learning: with culture, or with a guide who becomes a scout.
class RandomChangeCulture final : public GameEvent {
 public:
  EventWindow ShowEffect() const override;
};

// Neighbours sell the city land: its population may grow larger.
class RandomBuyLands final : public GameEvent {
 public:
  EventWindow ShowEffect() const override;
};

}  // namespace halcyon
