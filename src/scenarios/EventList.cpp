#include "scenarios/EventRecords.h"
#include "scenarios/Trials.h"
#include "scenarios/war/Dorians.h"
#include "scenarios/war/MarchEastward.h"
#include "scenarios/war/Persians.h"

namespace halcyon {

std::span<const EventClass> EventClasses() {
  static const std::vector<EventClass> classes{
      Event<TrialsResult>("TrialsResult"),
      // The Dorian invasion.
      Event<DorianInvasion>("DorianInvasion"),
      Event<DorianDefeat>("DorianDefeat"),
      Event<DorianVictory>("DorianVictory"),
      Event<Peacemaker>("Peacemaker"),
      Event<NewSlaves>("NewSlaves"),
      Event<WinnerGlory>("WinnerGlory"),
      // The Persian war.
      Event<PersianInvasion>("PersianInvasion"),
      Event<PersianTactics>("PersianTactics"),
      Event<PersianVictory>("PersianVictory"),
      Event<PersianGreeceRuined>("PersianGreeceRuined"),
      Event<PeopleGlory>("PeopleGlory"),
      // The march eastward.
      Event<MarchEastward>("MarchEastward"),
      Event<MarchEastwardBattle>("MarchEastwardBattle"),
      Event<MarchEastwardVictory>("MarchEastwardVictory"),
      Event<MarchEastwardFailed>("MarchEastwardFailed"),
  };
  return classes;
}

}  // namespace halcyon
