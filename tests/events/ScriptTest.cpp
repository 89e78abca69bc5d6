/*
 * Checks the script of history: which events a turn starts, shows or ends for each city, given the
 * state of the game. The tests begin a game, write the state that a rule reads, fix the random
 * draws if the rule uses them, and advance with NextTurn or jump with RunTurn. The outcome is read
 * from the journal, which is emptied beforehand, and from the fields the rule writes. Most rules
 * are probed on both sides of their limit, so the numbers in the tests mark where behaviour
 * changes.
 */
#include "economy/LocationSystem.h"
#include "events/EventQuestions.h"
#include "events/EventTest.h"

namespace halcyon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScriptTest : public EventTest {
 protected:
  // StayOpen is turned off after Play so that windows close by themselves. Otherwise the first one
  // would hold back the events that a later turn should bring.
  void Begin(std::string_view home) {
    Play(home);
    Windows().StayOpen = false;
  }
  // Without the quest that a new game starts.
  void Started(std::initializer_list<const char*> names) {
    // These events are only the setting of a test, so their own journal lines are dropped.
    for (const char* name : names) Engine().RunEventInQueue(name);
    TakeJournal();
  }
  // No other city is on the map.
  static void Alone() {
    // Locks every city there is, so it has to come before Meet or Neighbour; called later it would
    // lock the city just met.
    for (CityContext& city : State().Cities) city.Unlocked.SetValue(false);
  }
  // Meets the city with a population of 1000 and sets its mood directly. In the tests below 2.9 is
  // hostile, 3 to 6.9 neutral and 8 friendly.
  static CityContext& Neighbour(std::string_view id, float relation) {
    CityContext& city = Meet(id, 1000);
    city.RelationToPlayer = relation;
    return city;
  }
};

// An empty Expected is a check of its own: the turn must bring nothing to that city.
struct Row {
  const char* Home;
  int Turn;
  std::vector<std::string> Expected;
};

TEST_F(ScriptTest, EachTurnOfHistoryBringsItsEventsForItsCities) {
  // Several turns appear twice to show that the city decides: turn 44 brings Periandr to Corinth
  // and nothing to Athens, and turn 130 the classic age to Athens and nothing to Corinth.
  const Row rows[] = {
      {"athens", 15, {"run MinoanEruption"}},
      {"athens", 20, {"run DorianInvasion"}},
      {"athens", 25, {"show RandomEvent"}},
      {"sparta", 42, {"run Hilon", "run PersianInvasion"}},
      {"athens", 42, {"run PersianInvasion"}},
      {"corinth", 44, {"run Periandr"}},
      {"athens", 44, {}},
      {"athens", 45, {"run Solon"}},
      {"sparta", 45, {}},
      {"athens", 57, {"run MarchEastward"}},
      {"athens", 80, {"run RiseOfRome"}},
      {"athens", 100, {"show NewAgeBegins"}},
      {"athens", 130, {"run ClassicAge"}},
      {"corinth", 130, {}},
      {"athens", 132, {"run ScythiansInvade"}},
      {"athens", 145, {"run RiseOfCristians", "show RandomEvent"}},
      {"athens", 169, {"run HunnsInvade"}},
      {"athens", 179, {}},
      {"athens", 209, {"run Plague"}},
      {"athens", 227, {"show ArabicRise", "run ArabicInvade"}},
      {"athens", 247, {"show ArabicImprove"}},
      {"athens", 270, {"show ArabicDivide", "run ConquerWorld"}},
      {"athens", 290, {"show EndGameWarning", "run ConquerWorld"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.Home << " at turn " << row.Turn);
    Begin(row.Home);
    TakeJournal();
    // Turns 25 and 145 hold a lottery. A draw of 0.9 keeps it from picking an event of the city's
    // own type, so RandomEvent is the known result.
    Random::Rules().Script({0.9f});
    RunTurn(row.Turn);
    EXPECT_EQ(TakeJournal(), row.Expected);
    // Goes back to seeded numbers, so that a scripted draw which this turn did not use cannot
    // reach the next game.
    Random::Rules().Seed(1);
  }
}

TEST_F(ScriptTest, ALateCityEntersHistoryAfterTheDoriansAndTheFirstLottery) {
  for (const char* home : {"sparta", "corinth"}) {
    Begin(home);
    TakeJournal();
    // A draw of 0 would pick an event of the city's type if a lottery were held. These cities
    // start at turn 25, so their first turn played is 26, past both the Dorians at 20 and the
    // lottery at 25.
    Random::Rules().Script({0.0f});
    NextTurn();
    EXPECT_EQ(Game().Turn.Value(), 26);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    Random::Rules().Seed(1);
  }
}

TEST_F(ScriptTest, TheChristiansAndRomeComeOnlyWhereTheirEventsAllowThem) {
  Begin("athens");
  Started({"UnionGreece"});
  RunTurn(130);
  EXPECT_THAT(TakeJournal(), IsEmpty()) << "no classic age beside the union";

  RunTurn(150);
  EXPECT_THAT(TakeJournal(), IsEmpty());
  // Turn 150 brought nothing before. With both of these events running, the same turn shows the
  // influence.
  Started({"RiseOfCristians", "RomeEmpire"});
  RunTurn(150);
  EXPECT_THAT(TakeJournal(), ElementsAre("show ChristiansInfluence"));

  RunTurn(179);
  EXPECT_THAT(TakeJournal(), ElementsAre("show RomeDivide", "run UnionGreeceBizantia"));
  // Ended first, so that on the second pass the opened world map is what keeps the event from
  // starting again, not the event itself still running.
  Engine().EndEvent("UnionGreeceBizantia");
  TakeJournal();
  Game().OpenedMapId.SetValue(OpenedMap::World);
  RunTurn(179);
  EXPECT_THAT(TakeJournal(), ElementsAre("show RomeDivide"));
}

TEST_F(ScriptTest, RomeFallsAtTurn195AndIsRestoredUnlessTheWorldQuestRuns) {
  Begin("athens");
  Started({"RomeEmpire"});
  RunTurn(195);
  EXPECT_THAT(TakeJournal(), ElementsAre("end RomeEmpire", "show RomeLegacy", "show RomeLegacyMenu"));
  EXPECT_TRUE(Blackboard().IsRomeFailed);

  RunTurn(196);
  EXPECT_THAT(TakeJournal(), ElementsAre("run RestoreOfRome"));
  RunTurn(197);
  EXPECT_THAT(TakeJournal(), IsEmpty()) << "not while it runs";
  // The event ends without RomeRestored being set, so it may come back. TradePartners then holds
  // it off at turn 198, and once that has ended it runs again at 199.
  Engine().EndEvent("RestoreOfRome");
  Started({"TradePartners"});
  RunTurn(198);
  EXPECT_THAT(TakeJournal(), IsEmpty());
  Engine().EndEvent("TradePartners");
  TakeJournal();
  RunTurn(199);
  EXPECT_THAT(TakeJournal(), ElementsAre("run RestoreOfRome"));
  // Set before the event ends; from then on the restoration does not return.
  Blackboard().RomeRestored = true;
  Engine().EndEvent("RestoreOfRome");
  TakeJournal();
  RunTurn(201);
  EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(ScriptTest, TheWorldIsToBeConqueredFromTurn270UntilItIs) {
  Begin("sparta");
  RunTurn(271);
  EXPECT_THAT(TakeJournal(), ElementsAre("run ConquerWorld"));
  // Ending the quest alone would let it start again. A WorldDomination of 100 is what stops it on
  // the next turn.
  Engine().EndEvent("ConquerWorld");
  TakeJournal();
  Blackboard().WorldDomination = 100;
  RunTurn(272);
  EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(ScriptTest, TimeWinsTheGameFromTheLastMedalTurnOn) {
  Begin("athens");
  // The last medal can be earned up to turn 300, so 301 is the first turn past it. The screen
  // opens only after a short wait.
  RunTurn(301);
  EXPECT_TRUE(Game().FinalRewardAchieved);
  Wait(0.2f);
  EXPECT_THAT(Windows().TakeOpened(), ElementsAre("final Victory"));
}

TEST_F(ScriptTest, HungerRiotsByTheCitysTypeAndStartsCountingAgain) {
  for (const auto& [home, riot] : {std::pair{"athens", "show HungerRiot"}, std::pair{"corinth", "show HungerRiot"},
                                   std::pair{"sparta", "show HungerRiotSparta"}}) {
    SCOPED_TRACE(home);
    Begin(home);
    TakeJournal();
    // A hunger level of 5 brings the riot on the next turn, and the riot sets the level back to 0.
    Game().HungerLevel.SetValue(5);
    NextTurn();
    EXPECT_THAT(TakeJournal(), ElementsAre(riot));
    EXPECT_EQ(Game().HungerLevel.Value(), 0);
  }
}

TEST_F(ScriptTest, OverpopulationSlowsGrowthByItsSizeUntilThePolisShrinks) {
  Begin("athens");
  Game().OverPopulation = 100;
  for (const float people : {200.0f, 300.0f}) {
    Stats().Population().CurValue.SetValue(people);
    NextTurn();
    // Growth slows in proportion to the number of people, not to the excess over the limit: 200
    // people give 200 / 50000 * 0.02 * 0.07 = 0.0000056, and 300 give 0.0000084.
    EXPECT_FLOAT_EQ(Game().OvergrowthModifier.Value(), people / 50000 * 0.02f * 0.07f);
  }
  // Two turns above the limit of 100 start the event once; the second only updates the modifier.
  EXPECT_THAT(TakeJournal(), ElementsAre("run OverPopulation"));
  Stats().Population().CurValue.SetValue(99);
  NextTurn();
  EXPECT_THAT(TakeJournal(), ElementsAre("end OverPopulation"));
  EXPECT_EQ(Game().OvergrowthModifier.Value(), 0);
}

struct Crowd {
  // The fields and the polis each need room for one and a half times the people: with 100 people,
  // 149 in either one brings nobody.
  float People;
  int Fields;
  int Room;
  // 0 for none.
  int Size;
};

TEST_F(ScriptTest, MigrantsComeWhileTheFieldsAndThePolisHaveRoomForHalfAsManyAgain) {
  // With 100 people and fields for 1000, half of the free 900 gives 450. If the polis has room for
  // only 300, its free 200 is less and is taken instead. In the third row half of the free fields
  // would be 44500, yet 30000 come.
  const Crowd crowds[] = {
      {100, 1000, 1000, 450}, {100, 1000, 300, 200}, {1000, 90000, 100000, 30000}, {0, 0, 0, 2},
      {0, 1, 0, 0},           {100, 149, 1000, 0},   {100, 1000, 149, 0},
  };
  for (const Crowd& crowd : crowds) {
    SCOPED_TRACE(testing::Message() << crowd.People << " people, fields for " << crowd.Fields << ", room for "
                                    << crowd.Room);
    Begin("athens");
    TakeJournal();
    Locations().FindContext(LocationIds::Fields)->MaxPopulation.SetValue(crowd.Fields);
    Stats().Population().CurValue.SetValue(crowd.People);
    Stats().Population().MaxValue.SetValue(crowd.Room);
    RunTurn(11);
    EXPECT_EQ(Blackboard().MigrationSize, crowd.Size);
    EXPECT_EQ(TakeJournal(), crowd.Size ? std::vector<std::string>{"show Migration"} : std::vector<std::string>{});
    // A turn without migrants leaves the turn of the last migration at 1, so the waiting time does
    // not start again.
    EXPECT_EQ(Blackboard().MigrationTurn, crowd.Size ? 11 : 1);
  }
  NextTurn();
  EXPECT_THAT(TakeJournal(), IsEmpty()) << "ten turns between migrations";
}

TEST_F(ScriptTest, ANeighbourTwiceAsLargeDominatesForTenTurns) {
  Begin("athens");
  Game().TutorialEnabled = true;
  Alone();
  // The ratio is a whole number taken from the neighbour's population and the player's maximum,
  // here 12: 23 / 12 is 1 and not enough, while 24 / 12 is 2.
  CityContext& rhodes = Meet("rhodes", 23);
  Stats().Population().MaxValue.SetValue(12);
  RunTurn(183);
  EXPECT_THAT(TakeJournal(), IsEmpty()) << "a ratio of 1";

  rhodes.Population.SetValue(24);
  NextTurn();
  EXPECT_THAT(TakeJournal(), ElementsAre("show Domination"));
  EXPECT_EQ(Blackboard().Domination, 2);
  // Nine quiet turns follow the notice, and the tenth repeats it although the ratio has not
  // changed.
  for (int turn = 0; turn < 9; ++turn) NextTurn();
  EXPECT_THAT(TakeJournal(), IsEmpty());
  NextTurn();
  EXPECT_THAT(TakeJournal(), ElementsAre("show Domination"));
}

struct Draw {
  const char* Home;
  // In the order they are used: the first decides between RandomEvent and an event of the city's
  // type, the second picks which of those.
  std::vector<float> Draws;
  std::vector<std::string> AlreadyStarted;
  std::vector<std::string> Expected;
  bool Negative;
};

TEST_F(ScriptTest, ALotteryTurnDrawsAnEventOfTheCitysType) {
  // A first draw below 0.4 leads to the city's own events. The second splits them at 0.5 for
  // Sparta and Corinth and at 0.75 for Athens. An event already started can hand the turn to the
  // other one, as WinnerGlory does to SlavesHunt, and if none is left RandomEvent is shown.
  const Draw draws[] = {
      {"sparta", {0.4f}, {}, {"show RandomEvent"}, true},
      {"sparta", {0.39f, 0.49f}, {}, {"show GrandGeneral", "run WinnerGlory"}, false},
      {"sparta", {0.1f, 0.5f}, {}, {"run SlavesHunt"}, false},
      {"sparta", {0.1f, 0.1f}, {"WinnerGlory"}, {"run SlavesHunt"}, false},
      {"sparta", {0.1f, 0.9f}, {"SlavesHuntReward"}, {"show RandomEvent"}, true},
      {"athens", {0.1f, 0.74f}, {}, {"run GrandPhilosopher"}, false},
      {"athens", {0.1f, 0.75f}, {}, {"run Walkout"}, true},
      {"athens", {0.1f, 0.1f}, {"GrandPhilosopher", "Walkout"}, {"show RandomEvent"}, true},
      {"corinth", {0.1f, 0.49f}, {}, {"run RequestCredit"}, false},
      {"corinth", {0.1f, 0.5f}, {}, {"show WealthyAge"}, false},
      {"corinth", {0.1f, 0.1f}, {"CreditFromPlayer"}, {"show WealthyAge"}, false},
  };
  for (const Draw& draw : draws) {
    SCOPED_TRACE(testing::Message() << draw.Home << " drawing " << testing::PrintToString(draw.Draws));
    Begin(draw.Home);
    for (const std::string& name : draw.AlreadyStarted) Engine().RunEventInQueue(name);
    TakeJournal();
    // Starts as true so that a good event has to clear it, while RandomEvent and Walkout leave it
    // true.
    Game().IsLastEventNegative = true;
    // Gives Corinth enough gold for the credit request; with less, its first branch would show
    // WealthyAge too.
    Stats().Gold().Growth.SetValue(10.5f);
    Stats().Gold().CurValue.SetValue(53);
    for (const float value : draw.Draws) Random::Rules().Script({value});
    RunTurn(36);
    EXPECT_EQ(TakeJournal(), draw.Expected);
    EXPECT_EQ(Game().IsLastEventNegative, draw.Negative);
    Random::Rules().Seed(1);
  }
}

TEST_F(ScriptTest, AMerchantAsksForFiveTurnsOfGold) {
  Begin("corinth");
  // Five turns of 10.5 make 52.5, stored as the whole number 52, and a treasury of 53 covers it.
  Stats().Gold().Growth.SetValue(10.5f);
  Stats().Gold().CurValue.SetValue(53);
  Random::Rules().Script({0.1f, 0.1f});
  RunTurn(36);
  EXPECT_THAT(TakeJournal(), ElementsAre("run RequestCredit"));
  EXPECT_EQ(Blackboard().RequestCreditGold[0], 52);

  Stats().Gold().CurValue.SetValue(52);
  Random::Rules().Script({0.1f, 0.1f});
  RunTurn(47);
  EXPECT_THAT(TakeJournal(), ElementsAre("show WealthyAge")) << "no credit beyond the treasury";
}

TEST_F(ScriptTest, IncidentsComeEveryTwentyTurnsFromTheMoodOfTheExploredCities) {
  Begin("athens");
  Alone();
  // Already past the twenty turns. With no city to pick, the counter runs on to 26 instead of
  // starting again, so the incident comes as soon as a city is met.
  Game().DiplomacyEventTurns = 25;
  NextTurn();
  EXPECT_EQ(Game().DiplomacyEventTurns, 26) << "no one to quarrel with";

  Neighbour("rhodes", 8);
  // The second draw chooses the incident: 0.5 still gives the first kind and 0.51 the other. Only
  // one city is met, so the first draw may be 0.0 or 0.99 and it is still Rhodes.
  Random::Rules().Script({0.0f, 0.5f});
  NextTurn();
  EXPECT_THAT(TakeJournal(), ElementsAre("show DiplomacyCultureChange"));
  EXPECT_EQ(Game().DiplomacyEventTurns, 0);
  EXPECT_EQ(Blackboard().DiplomacyCultureChangeCityId, "rhodes");

  NextTurn();
  EXPECT_THAT(TakeJournal(), IsEmpty());
  // The next turn makes it 20, which is when an incident is due.
  Game().DiplomacyEventTurns = 19;
  Random::Rules().Script({0.99f, 0.51f});
  NextTurn();
  EXPECT_THAT(TakeJournal(), ElementsAre("show DiplomacyGifts"));
}

TEST_F(ScriptTest, AHostileCityInsultsOrRaids) {
  for (const auto& [draw, incident] : {std::pair{0.5f, "show Insult"}, std::pair{0.51f, "show DiplomacyEnemyRaid"}}) {
    Begin("athens");
    Alone();
    Neighbour("rhodes", 2.9f);
    TakeJournal();
    Game().DiplomacyEventTurns = 19;
    Random::Rules().Script({0.99f, draw});
    NextTurn();
    EXPECT_THAT(TakeJournal(), ElementsAre(incident));
    // The insult keeps its city in a field of its own, while the raid shares the one used by the
    // culture change.
    EXPECT_EQ(draw == 0.5f ? Blackboard().InsultCityId : Blackboard().DiplomacyCultureChangeCityId, "rhodes");
  }
}

TEST_F(ScriptTest, NeutralCitiesQuarrelOrOfferHalfOfThemInMarriage) {
  Begin("athens");
  Alone();
  // A relation of exactly 3 is already neutral, where 2.9 is hostile.
  Neighbour("rhodes", 3);
  TakeJournal();
  Game().DiplomacyEventTurns = 19;
  Random::Rules().Script({0.0f, 0.5f});
  NextTurn();
  EXPECT_THAT(TakeJournal(), ElementsAre("run DiplomacyIncident"));
  EXPECT_EQ(Blackboard().DiplomacyCultureChangeCityId, "rhodes");

  Neighbour("pella", 6.9f);
  Neighbour("knossos", 5);
  Stats().Army().MaxValue.SetValue(100);
  Game().DiplomacyEventTurns = 19;
  Random::Rules().Script({0.99f, 0.51f});
  NextTurn();
  EXPECT_THAT(TakeJournal(), ElementsAre("run DiplomacyMarriage"));
  const auto& brides = Blackboard().DiplomacyMarriageCities;
  // Three neutral cities offer two brides, half of them rounded up. Which two is left to chance,
  // so the test asks only that they are different and that the other slots stay empty.
  EXPECT_THAT(brides[0], testing::AnyOf("rhodes", "pella", "knossos"));
  EXPECT_THAT(brides[1], testing::AnyOf("rhodes", "pella", "knossos"));
  EXPECT_NE(brides[0], brides[1]);
  EXPECT_THAT((std::array{brides[2], brides[3]}), testing::Each(IsEmpty()));
}

TEST_F(ScriptTest, ThirtyThreeTurnsWithoutASiegeBringPeace) {
  Begin("athens");
  // The first turn makes 32 and brings nothing, the second makes 33 and brings peace, after which
  // the count starts again from 0.
  Game().WithoutSigesTurns = 31;
  NextTurn();
  EXPECT_THAT(TakeJournal(), IsEmpty());
  NextTurn();
  EXPECT_THAT(TakeJournal(), ElementsAre("show PeaceAges"));
  EXPECT_EQ(Game().WithoutSigesTurns, 0);
}

// A journaled event that also answers whether the player can still do something about the debt.
// WayOut is public so that a test can change the answer in the middle of a game.
class Bankruptcy final : public Probe, public IWayOut {
 public:
  bool HasAnyAction() const override { return WayOut; }
  bool WayOut = true;
};

TEST_F(ScriptTest, DebtEndsAGameWithoutAWayOut) {
  // The reference is kept so that the way out can be closed after the event has already been shown
  // once.
  Bankruptcy& collapse = Define<Bankruptcy>("GoldCollapse");
  Begin("athens");
  TakeJournal();
  Stats().Gold().CurValue.SetValue(-1);
  NextTurn();
  EXPECT_THAT(TakeJournal(), ElementsAre("show GoldCollapse"));
  // With no action left, the next turn in debt ends the game instead of showing the event again,
  // so the opened windows hold one dialog and then the defeat.
  collapse.WayOut = false;
  NextTurn();
  Wait(0.2f);
  EXPECT_THAT(Windows().TakeOpened(), ElementsAre("dialog GoldCollapse", "final Defeat"));

  Begin("sparta");
  TakeJournal();
  Stats().Gold().CurValue.SetValue(-1);
  NextTurn();
  EXPECT_THAT(TakeJournal(), ElementsAre("show GoldCollapseSparta"));
}

TEST_F(ScriptTest, AStrongerCoalitionAttacksOnceItsTruceIsOver) {
  Begin("athens");
  // One point above the defence is enough for an attack. The truce of one turn uses up the first
  // NextTurn, and the attack comes with the second.
  Game().CoalitionAttack.SetValue(Game().AllianceDefense.Value() + 1);
  Game().EnemyAttackLifetime = 1;
  NextTurn();
  EXPECT_THAT(TakeJournal(), IsEmpty());
  NextTurn();
  EXPECT_THAT(TakeJournal(), ElementsAre("run EnemyAttacksPlayer"));
}

TEST_F(ScriptTest, ANewGameAndTheWorldMapStartTheQuestsOfTheCitysType) {
  for (const auto& [home, first, empire, quest] :
       {std::tuple{"athens", "run UnionAttika", "show NewEmpireAthens", "run TradePartners"},
        std::tuple{"sparta", "run SourceOfSlaves", "show NewEmpireSparta", "run RaidForSlaves"},
        std::tuple{"corinth", "run UsefulConnections", "show NewEmpireCorinth", "run RiskyInvestments"}}) {
    SCOPED_TRACE(home);
    Begin(home);
    TakeJournal();
    Engine().RunNewGameEvents();
    EXPECT_THAT(TakeJournal(), ElementsAre(first));
    Engine().UnlockWorldMap(false);
    // Opening the world map asks for an achievement, which is logged as a warning here; the test
    // takes that line from the log.
    EXPECT_TRUE(TakeLog(LogType::Warning, "Failed to unlock achiv5ach achievement"));
    EXPECT_THAT(TakeJournal(), ElementsAre(empire, quest));
    EXPECT_TRUE(Game().IsWorldOpened());
    EXPECT_FALSE(Game().IsBizantia.Value());
  }

  Begin("athens");
  // Opening the map with true ends this event and shows the eastern empire in place of the
  // Athenian one. The quest that follows is still the one of the city's type.
  Started({"PersianVictory"});
  Engine().UnlockWorldMap(true);
  EXPECT_TRUE(TakeLog(LogType::Warning, "achiv5ach"));
  EXPECT_THAT(TakeJournal(), ElementsAre("end PersianVictory", "show NewEmpireBezantia", "run TradePartners"));
  EXPECT_TRUE(Game().IsBizantia.Value());
  EXPECT_TRUE(Game().HasBizantiaBonus.Value());
}

}  // namespace
}  // namespace halcyon
