#pragma once

#include "scenarios/EventPatterns.h"

// The way out of Greece into the world, the empire that greets it there, and the unions that make it the world's.
namespace halcyon {

// Greece is one. The city chooses under whose banner it goes out into the world, unless Rome's division has chosen
// for it already.
class UnionGreeceBizantia final : public GameEvent {
 public:
  bool ShowEffectOnStart() const override { return true; }
  EventWindow ShowEffect() const override;
  std::string SubmitAction() const override { return Text("event_122_action"); }
  bool SubmitEnabled() const override { return true; }
  void ResolveAction(int index) const override;
};

// The greetings of the city's own empire, by its type.
class NewEmpireAthens final : public Notice {
  EventText Describe() const override { return {GoodNews("event_83_title"), Text("event_83_descr")}; }
};

class NewEmpireSparta final : public Notice {
  EventText Describe() const override { return {GoodNews("event_84_title"), Text("event_84_descr")}; }
};

class NewEmpireCorinth final : public Notice {
  EventText Describe() const override {
    return {GoodNews("event_union_empire_title_4"), Text("event_newempirecorinth_descr")};
  }
};

// The eastern empire takes the city in, with room for more people, soldiers and ships. Only shown, so it grants
// them as its window is made.
class NewEmpireBezantia final : public GameEvent {
 public:
  // Added to the worker limit factor of every district.
  float WorkerLimit = 1;
  int ArmyBonus = 50000;
  int FleetBonus = 5000;

  HALCYON_TUNING(WorkerLimit, ArmyBonus, FleetBonus)

  EventWindow ShowEffect() const override;
};

// From the late years on: four unions of the world, each taken once, whose points make the city its master.
class ConquerWorld final : public AllStatsBonus {
 public:
  // On the growth of all six stats while the event lasts.
  float EventBonus = 0.5f;
  // Added to the worker limit factor of every district at the start, for good.
  float WorkerLimit = 1;
  int DominationFromCitiesUnion = 50;
  int DominationFromTradeUnion = 25;
  int DominationFromCultureUnion = 25;
  int DominationFromDefenceUnion = 25;

  HALCYON_TUNING(EventBonus, WorkerLimit, DominationFromCitiesUnion, DominationFromTradeUnion,
                 DominationFromCultureUnion, DominationFromDefenceUnion)

  bool ShowEffectOnStart() const override { return true; }
  void RunEffect() const override;
  EventWindow ShowEffect() const override;
  void ResolveAction(int index) const override;
  bool CanFinish() const override;
  void EndEffect() const override;

 private:
  float Amount() const override { return EventBonus; }
  EventText Describe() const override;
};

}  // namespace halcyon
