#pragma once

#include "events/EventQuestions.h"
#include "scenarios/EventPatterns.h"

// What follows Roman rule: the legions at the city's call, the empire's division and fall, its inheritance, and the
// quest to restore it.
namespace halcyon {

// Rome's legions serve the city it rules: twice with an army, once with its diplomacy.
class RomeLegions final : public GameEvent, public ILegions {
 public:
  // The legions that join the city's alliance.
  int Army = 20'000;

  HALCYON_TUNING(Army)

  int LegionsArmy() const override { return Army; }

  void RunEffect() const override;
  void EndEffect() const override;
  EventWindow ShowEffect() const override;
  void ResolveAction(int index) const override;
};

// The legions march in the city's alliance until the countdown ends.
class RomeLegionsArmy final : public GameEvent {
 public:
  void RunEffect() const override;
  void EndEffect() const override;
  EventWindow ShowEffect() const override;
};

// Rome's envoys make the city's enemies lay down their arms.
class RomeLegionsDiplomacy final : public GameEvent {
 public:
  // The relation gain that the window announces.
  int Bonus = 3;

  HALCYON_TUNING(Bonus)

  EventWindow ShowEffect() const override;
};

// The empire divides: the city's own ambitions in Greece, the legions and any coalition's attack are called off.
class RomeDivide final : public GameEvent {
 public:
  EventWindow ShowEffect() const override;
};

// Rome falls.
class RomeLegacy final : public GameEvent {
 public:
  EventWindow ShowEffect() const override;
};

// What the city takes from Rome's ruin, once. Rome itself shrinks and turns from the city.
class RomeLegacyMenu final : public GameEvent {
 public:
  int Population = 200'000;
  int Culture = 30'000'000;
  int Gold = 30'000'000;
  int Army = 150'000;

  HALCYON_TUNING(Population, Culture, Gold, Army)

  EventWindow ShowEffect() const override;
  bool CanCloseEvent() const override { return false; }
  void ResolveAction(int index) const override;

 private:
  // Whether there was a city of Rome to humble.
  static bool HumbleRome();
};

// The city takes up Rome's name: its army is stronger while it strives, and the city of Rome, once no longer free,
// pays it in soldiers, gold and ships.
class RestoreOfRome final : public GameEvent {
 public:
  // Room for soldiers from the start, and for ships at the end.
  int ArmyLimit = 100'000;
  int FleetLimit = 100'000;

  HALCYON_TUNING(ArmyLimit, FleetLimit)

  float ArmyBonus() const;
  int ArmyReward() const;
  int GoldReward() const;

  bool ShowEffectOnStart() const override { return true; }
  EventWindow ShowEffect() const override;
  EventText ShowResult() const override;
  bool CanFinish() const override;
  void RunEffect() const override;
  void EndEffect() const override;
};

}  // namespace halcyon
