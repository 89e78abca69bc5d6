#include "scenarios/EventRecords.h"
#include "scenarios/Trials.h"
#include "scenarios/civic/Bankruptcy.h"
#include "scenarios/civic/Hunger.h"
#include "scenarios/civic/Lottery.h"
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
      // Bankruptcy: the remedies come before the debts they leave.
      Event<GoldCollapse>("GoldCollapse"),
      Event<Credit>("Credit"),
      Event<RobPeople>("RobPeople"),
      Event<RobElite>("RobElite"),
      Event<GoldCollapseSparta>("GoldCollapseSparta"),
      // Hunger.
      Event<HungerRiot>("HungerRiot"),
      Event<HungerReforms>("HungerReforms"),
      Event<HungerRiotSparta>("HungerRiotSparta"),
      Event<OverPopulation>("OverPopulation"),
      // Fortune.
      Event<RandomEvent>("RandomEvent"),
      Event<RandomInvasion>("RandomInvasion"),
      Event<RandomRaid>("RandomRaid"),
      Event<RandomSendGifts>("RandomSendGifts"),
      Event<RandomChangeCulture>("RandomChangeCulture"),
      Event<RandomBuyLands>("RandomBuyLands"),
  };
  return classes;
}

}  // namespace halcyon
