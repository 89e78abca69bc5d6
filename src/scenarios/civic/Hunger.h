#pragma once

#include "scenarios/EventPatterns.h"

// Hunger: the riot when the famine has lasted too long, its answers, and the strain of a city grown too large.
namespace halcyon {

// The hungry of a city of culture or trade riot. The city lets some of them die, reforms its laws, or buys grain.
// It must be answered.
class HungerRiot final : public GameEvent {
 public:
  // Shown on the reform card; the reforms apply their own and last their own countdown.
  float CultureDebuff = 0.3f;
  int CultureTurns = 10;

  HALCYON_TUNING(CultureDebuff, CultureTurns)

  static bool CanReform();
  // Those who die if nothing is done: three in ten, and at least one.
  static int Population();
  // The price of grain: three tenths of the treasury, or more for a city of many people and much learning.
  static float Gold();

  EventWindow ShowEffect() const override;
  bool CanCloseEvent() const override { return false; }
  void ResolveAction(int index) const override;
};

// The reforms that end the riot take the citizens from their studies: culture grows slower until they are done.
// They start with only their icon.
class HungerReforms final : public TimedBonus {
 public:
  float CultureDebuff = 0.3f;

  HALCYON_TUNING(CultureDebuff)

  std::optional<EventText> ShowDialog() const override { return std::nullopt; }

 private:
  StatContext& Target() const override { return Stats().Culture(); }
  float Amount() const override { return -CultureDebuff; }
  EventText Describe() const override {
    return {BadNews("event_1_title"), Text("event_1_descr", Percent(CultureDebuff), TurnsLeft())};
  }
};

// The hungry of a city of war are left to die, and the survivors fight the harder for it.
class HungerRiotSparta final : public GameEvent {
 public:
  float PowerModifier = 0.05f;

  HALCYON_TUNING(PowerModifier)

  EventWindow ShowEffect() const override;
};

// The city has outgrown its land, and its people grow more slowly. The turn's check sets the strain, and ends the
// event once the city is small enough; this only tells of it, from its icon.
class OverPopulation final : public Notice {
 public:
  std::optional<EventText> ShowDialog() const override { return std::nullopt; }

 private:
  EventText Describe() const override {
    return {BadNews("event_66_title"), Text("event_66_descr", Texts().ReplaceNumber(Game().OverPopulationDebuff))};
  }
};

}  // namespace halcyon
