#pragma once

#include "scenarios/EventPatterns.h"

// The eighth trial: the plague, the measures taken against it, and the new life after it.
namespace halcyon {

// The plague grows each turn and makes every person eat more. Four measures lower it or save people; the people
// the city keeps to the end decide the trial.
class Plague final : public GameEvent {
 public:
  // Food per person for each point of the plague's level.
  float PlagueMod = 0.0007f;
  // Points of level that each measure removes.
  int CityBlockBonus = 50;
  int IsolateBonus = 100;
  int CloseAllBonus = 30;
  int PopulationToIsolate = 100000;
  // The cut of every stat's growth and of the buildings' upkeep, for each closing.
  float CloseAllDebuff = 0.1f;
  int EvacuateCost = 8000000;
  int EvacuateSize = 40000;
  // No one more is sent away once so many are out.
  int EvacuateMax = 120000;

  HALCYON_TUNING(PlagueMod, CityBlockBonus, IsolateBonus, CloseAllBonus, PopulationToIsolate, CloseAllDebuff,
                 EvacuateCost, EvacuateSize, EvacuateMax)

  // The people the city must keep.
  static int PopulationToWin();
  // Moves the level, and the food that it costs, by so many points.
  void AddPlagueLevel(int value) const;
  // While blocked, the city takes nothing from its colonies and its trade.
  static void BlockCityFromPlague(bool value);

  bool ShowEffectOnStart() const override { return true; }
  EventWindow ShowEffect() const override;
  void RunEffect() const override;
  void UpdateEventEffect() const override;
  void ResolveAction(int index) const override;
  void EndEffect() const override;

 private:
  void BlockCity() const;
  void IsolateSick() const;
  void CloseAll() const;
  void Evacuate() const;
  // The notice of a measure lasts until the plague is over.
  static void RunUntilPlagueEnds(std::string_view eventId);
};

// The gates are shut: no colony and no trade reach the city.
class PlagueCityBlock final : public Notice {
 public:
  std::optional<EventText> ShowDialog() const override { return std::nullopt; }

 private:
  EventText Describe() const override { return {BadNews("event_92_title"), Text("event_92_descr")}; }
};

// Markets, schools and workshops are closed: every stat grows slower.
class PlagueCloseAll final : public Notice {
 public:
  std::optional<EventText> ShowDialog() const override { return std::nullopt; }

 private:
  EventText Describe() const override;
};

// Too few are left.
class PlagueDefeat final : public Notice {
 private:
  EventText Describe() const override;
};

// The city has lived through the plague.
class PlagueVictory final : public Notice {
 private:
  EventText Describe() const override;
};

// The survivors build anew: population and every other stat grow faster while it lasts.
class PlagueNewLife final : public Notice {
 public:
  // Added to the growth of production, culture, fleet, army and gold.
  float Bonus1 = 0.3f;
  // Added to the growth of population.
  float Bonus2 = 0.1f;

  HALCYON_TUNING(Bonus1, Bonus2)

  void RunEffect() const override { Grow(1); }
  void EndEffect() const override { Grow(-1); }

 private:
  EventText Describe() const override;
  void Grow(float sign) const;
};

}  // namespace halcyon
