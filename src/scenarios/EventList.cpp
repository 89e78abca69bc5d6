#include "scenarios/EventRecords.h"
#include "scenarios/Trials.h"
#include "scenarios/war/Dorians.h"
#include "scenarios/war/Huns.h"
#include "scenarios/war/Scythians.h"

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
      // The Scythian invasion.
      Event<ScythiansInvade>("ScythiansInvade"),
      Event<ScythiansBattle>("ScythiansBattle"),
      Event<VictoryOstrogoths>("VictoryOstrogoths"),
      Event<VictorySarmatians>("VictorySarmatians"),
      Event<VictoryDacians>("VictoryDacians"),
      Event<WarTraditions>("WarTraditions"),
      // The Hun invasion.
      Event<HunnsInvade>("HunnsInvade"),
      Event<HunnsBattle>("HunnsBattle"),
      Event<HunnsVictory>("HunnsVictory"),
  };
  return classes;
}

}  // namespace halcyon
