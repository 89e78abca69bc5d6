#pragma once

#include "scenarios/EventPatterns.h"

// The city spreads: colonies founded and reinforced, the map explored, a city bought, migrants taken in.
namespace halcyon {

class CityContext;

// Settlers have reached a colony site: the player chooses what the colony will live by. Closed without a choice,
// nothing is founded and the settlers stay at home.
class CreateColony final : public GameEvent {
 public:
  EventWindow ShowEffect() const override;
  void ResolveAction(int index) const override;

 private:
  static CityContext* Site();
};

// More settlers follow those who reinforced a colony.
class ColonyInvestment final : public GameEvent {
 public:
  EventWindow ShowEffect() const override;
};

// More than four colonies: the mother city draws people from all of them.
class Metropolis final : public GameEvent {
 public:
  float Bonus = 0.1f;

  HALCYON_TUNING(Bonus)

  EventWindow ShowEffect() const override;
};

// Every region of Greece is known.
class ExploreEventBonus final : public GameEvent {
 public:
  float Bonus = 0.1f;

  HALCYON_TUNING(Bonus)

  EventWindow ShowEffect() const override;
};

// What the scouts bring back: a relic, lost knowledge, settlers, mercenaries, treasure or stories.
class ExploringRandom final : public GameEvent {
 public:
  // The war power that an old hero's weapons give.
  static constexpr float RelicPower = 0.5f;

  EventWindow ShowEffect() const override;
};

// A city bought with gold.
class BoughtPolis final : public GameEvent {
 public:
  EventWindow ShowEffect() const override;
};

// Migrants ask to settle in the city. Turned away, nothing changes.
class Migration final : public GameEvent {
 public:
  EventWindow ShowEffect() const override;
  std::string SubmitAction() const override { return Text("event_70_action"); }
  bool SubmitEnabled() const override { return true; }
  void ResolveAction(int index) const override;
};

// The newcomers keep their own ways for a while: culture grows slower.
class Assimilation final : public TimedBonus {
 public:
  float Debuff = 0.4f;

  HALCYON_TUNING(Debuff)

  bool ShowEffectOnStart() const override { return true; }

 private:
  StatContext& Target() const override { return Stats().Culture(); }
  float Amount() const override { return -Debuff; }
  EventText Describe() const override {
    return {BadNews("event_31_title"), Text("event_31_descr", Percent(Debuff), TurnsLeft())};
  }
};

}  // namespace halcyon
