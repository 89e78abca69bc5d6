#include "scenarios/EventRecords.h"
#include "scenarios/Trials.h"
#include "scenarios/civic/Colonies.h"
#include "scenarios/civic/Milestones.h"
#include "scenarios/war/Arabs.h"
#include "scenarios/war/Attacks.h"
#include "scenarios/war/Dorians.h"
#include "scenarios/war/Huns.h"
#include "scenarios/war/MarchEastward.h"
#include "scenarios/war/Persians.h"
#include "scenarios/war/Rome.h"
#include "scenarios/war/RomeLegacy.h"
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
      // The Arab invasion.
      Event<ArabicRise>("ArabicRise"),
      Event<ArabicInvade>("ArabicInvade"),
      Event<ArabicBattle>("ArabicBattle"),
      Event<ArabicImprove>("ArabicImprove"),
      Event<ArabicDivide>("ArabicDivide"),
      Event<ArabicDefeat>("ArabicDefeat"),
      Event<ArabicVictory>("ArabicVictory"),
      // The wars between the cities.
      Event<EnemyAttacksPlayer>("EnemyAttacksPlayer"),
      Event<PlayerAttacksCity>("PlayerAttacksCity"),
      // The rise of Rome, its rule, its division and its fall.
      Event<RiseOfRome>("RiseOfRome"),
      Event<RomeBattle>("RomeBattle"),
      Event<RomeDefeat>("RomeDefeat"),
      Event<RomeEmpire>("RomeEmpire"),
      Event<RomeLegions>("RomeLegions"),
      Event<RomeLegionsArmy>("RomeLegionsArmy"),
      Event<RomeLegionsDiplomacy>("RomeLegionsDiplomacy"),
      Event<RomeDivide>("RomeDivide"),
      Event<RomeLegacy>("RomeLegacy"),
      Event<RomeLegacyMenu>("RomeLegacyMenu"),
      Event<RestoreOfRome>("RestoreOfRome"),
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
      // Fixed moments of the story, and the milestones of the city.
      Event<MinoanEruption>("MinoanEruption"),
      Event<Hilon>("Hilon"),
      Event<Periandr>("Periandr"),
      Event<Solon>("Solon"),
      Event<NewAgeBegins>("NewAgeBegins"),
      Event<PeaceAges>("PeaceAges"),
      Event<PeaceAgesReward<1>>("PeaceAgesReward_1"),
      Event<PeaceAgesReward<2>>("PeaceAgesReward_2"),
      Event<PeaceAgesReward<3>>("PeaceAgesReward_3"),
      Event<PeaceAgesReward<4>>("PeaceAgesReward_4"),
      Event<NewCityLevel>("NewCityLevel"),
      Event<NewLevelResearch>("NewLevelResearch"),
      Event<TradeEventBonus>("TradeEventBonus"),
      Event<LycurgusLaws>("LycurgusLaws"),
      // Colonies, exploration and migrants.
      Event<CreateColony>("CreateColony"),
      Event<ColonyInvestment>("ColonyInvestment"),
      Event<Metropolis>("Metropolis"),
      Event<ExploreEventBonus>("ExploreEventBonus"),
      Event<ExploringRandom>("ExploringRandom"),
      Event<BoughtPolis>("BoughtPolis"),
      Event<Migration>("Migration"),
      Event<Assimilation>("Assimilation"),
  };
  return classes;
}

}  // namespace halcyon
