/*
 * Pairs the name of each event with a factory for its class, in one table that the loader of the
 * records walks. Building the table makes no event: a row holds only a string and a function that
 * returns a new object when called. The constructor of EventRecords takes this table by default,
 * calls each factory once, and uses the row's name to find that record's fields in events.toml.
 * The headers above are needed because a factory must see the complete class it makes. Callers ask
 * for events by the same strings, as ReportTrial does with "TrialsResult", so a spelling is shared
 * between them, the row and the records file.
 */
#include "scenarios/EventRecords.h"
#include "scenarios/Trials.h"
#include "scenarios/civic/Bankruptcy.h"
#include "scenarios/civic/Christians.h"
#include "scenarios/civic/Colonies.h"
#include "scenarios/civic/CultureQuests.h"
#include "scenarios/civic/DiplomacyIncidents.h"
#include "scenarios/civic/EndGame.h"
#include "scenarios/civic/Fortunes.h"
#include "scenarios/civic/Hunger.h"
#include "scenarios/civic/Lottery.h"
#include "scenarios/civic/Milestones.h"
#include "scenarios/civic/Plague.h"
#include "scenarios/civic/StoryMoments.h"
#include "scenarios/civic/TradeQuests.h"
#include "scenarios/civic/Union.h"
#include "scenarios/civic/WarQuests.h"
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

// Hands out a view of one shared table, so repeated calls cost no rebuilding and see the same rows
// in the same order. It is the default argument of the EventRecords constructor, which is
// evaluated whenever that constructor is called without its own span; a caller that passes another
// span gets records for those classes alone. To add an event, include its header, add a row here,
// and give events.toml a table of the same name whose Id no other event has. Leaving out the row
// means that Events() holds no record of the class, even though the class itself still compiles.
std::span<const EventClass> EventClasses() {
  // Row order matters: the constructor of EventRecords appends in this order, so it is also the
  // order of EventRecords::All(). The string is written by hand and is not derived from the type,
  // which is why a template instance can have a plain name: the row of PeaceAgesReward<2> makes
  // that class, but reads the table "PeaceAgesReward_2" and takes that as its Name. Two rows with
  // one string would read the same table and so the same Id, which the loader reports as a
  // duplicate. A class must derive from GameEvent, have a default constructor and leave no pure
  // virtual method open, or its row does not compile.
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
      // Incidents with the other cities.
      Event<Insult>("Insult"),
      Event<Revenge>("Revenge"),
      Event<DiplomacyEnemyRaid>("DiplomacyEnemyRaid"),
      Event<DiplomacyIncident>("DiplomacyIncident"),
      Event<DiplomacyMarriage>("DiplomacyMarriage"),
      Event<DiplomacyCultureChange>("DiplomacyCultureChange"),
      Event<DiplomacyGifts>("DiplomacyGifts"),
      Event<Domination>("Domination"),
      // The fortunes of each kind of city.
      Event<GrandGeneral>("GrandGeneral"),
      Event<SlavesHunt>("SlavesHunt"),
      Event<SlavesHuntReward>("SlavesHuntReward"),
      Event<RequestCredit>("RequestCredit"),
      Event<CreditFromPlayer>("CreditFromPlayer"),
      Event<WealthyAge>("WealthyAge"),
      Event<GrandPhilosopher>("GrandPhilosopher"),
      Event<Walkout>("Walkout"),
      // The quests of a city of culture.
      Event<UnionAttika>("UnionAttika"),
      Event<DiplomacyAge>("DiplomacyAge"),
      Event<TradeRace>("TradeRace"),
      Event<ClassicAge>("ClassicAge"),
      Event<UnionGreece>("UnionGreece"),
      Event<TradePartners>("TradePartners"),
      // The quests of a city of war.
      Event<SourceOfSlaves>("SourceOfSlaves"),
      Event<GreeceHegemon>("GreeceHegemon"),
      Event<SpartaReforms>("SpartaReforms"),
      Event<GreeceConquest>("GreeceConquest"),
      Event<RaidForSlaves>("RaidForSlaves"),
      // The quests of a city of trade.
      Event<StartupCapital>("StartupCapital"),
      Event<UsefulConnections>("UsefulConnections"),
      Event<FirstPurchases>("FirstPurchases"),
      Event<CommercialFleet>("CommercialFleet"),
      Event<LuxuryLife>("LuxuryLife"),
      Event<BuyingGreece>("BuyingGreece"),
      Event<RiskyInvestments>("RiskyInvestments"),
      // The union of Greece, the empires of the world, and the unions that make the city its master.
      Event<UnionGreeceBizantia>("UnionGreeceBizantia"),
      Event<NewEmpireAthens>("NewEmpireAthens"),
      Event<NewEmpireSparta>("NewEmpireSparta"),
      Event<NewEmpireCorinth>("NewEmpireCorinth"),
      Event<NewEmpireBezantia>("NewEmpireBezantia"),
      Event<ConquerWorld>("ConquerWorld"),
      // The end of the game, and the points of civilization.
      Event<EndGameWarning>("EndGameWarning"),
      Event<EndGame>("EndGame"),
      Event<CivPoints>("CivPoints"),
      // The rise of the Christians.
      Event<RiseOfCristians>("RiseOfCristians"),
      Event<ChristiansInfluence>("ChristiansInfluence"),
      Event<CristianReforms>("CristianReforms"),
      Event<CristianRiot>("CristianRiot"),
      Event<CristianVictory>("CristianVictory"),
      Event<CristianAge>("CristianAge"),
      // The plague.
      Event<Plague>("Plague"),
      Event<PlagueCityBlock>("PlagueCityBlock"),
      Event<PlagueCloseAll>("PlagueCloseAll"),
      Event<PlagueDefeat>("PlagueDefeat"),
      Event<PlagueVictory>("PlagueVictory"),
      Event<PlagueNewLife>("PlagueNewLife"),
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
  // The vector turns into a span here, which holds just a pointer and a length and keeps nothing
  // alive. That works because the vector is static: it is filled on the first call, under the
  // language's guard against two threads filling it at once, and lasts until the program exits. As
  // a plain local it would be destroyed on return and the span would point at freed rows. Its
  // being const matters too, since a later push_back could move the rows away from under spans
  // already handed out. The names inside are views as well, but of string literals, which last as
  // long as the program.
  return classes;
}

}  // namespace halcyon
