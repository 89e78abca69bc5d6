/*
 * Plays the two great choices of the late game through their windows. UnionGreeceBizantia makes
 * Greece one and leads to the city's own empire or to the eastern one, which opens the world map;
 * ConquerWorld offers four unions that add up to mastery of the world. UniteGreece and OfferUnions
 * start a new game and bring it to the open window, so a test can call them in a loop. Worker
 * limits are compared as a sum over all districts, and bonuses against the values noted before the
 * event began.
 */
#include <numeric>

#include "economy/LocationSystem.h"
#include "scenarios/EventPatterns.h"
#include "scenarios/StoryTest.h"
#include "world/DiplomacySystem.h"
#include "world/RegionSystem.h"

namespace halcyon {
namespace {

std::string N(float number) { return Texts().ReplaceNumber(number); }

// The worker limit factors of all districts, added up.
float WorkerLimits() {
  float sum = 0;
  for (const LocationContext& district : State().Locations) sum += district.MaxPopulationModifier.Value();
  return sum;
}
// A raise of 1 in each district's factor lifts the sum of the factors by this number.
int Districts() { return static_cast<int>(std::ranges::distance(State().Locations)); }

class UnionTest : public StoryTest {
 protected:
  // The world map and the victory unlock achievements, and no store runs under the tests.
  void TearDown() override { TakeLog(LogType::Warning, "achievement"); }

  // The submit button of the plain window on top.
  void Submit() {
    ASSERT_EQ(Top(), Screens().dialog());
    ASSERT_TRUE(Screens().dialog()->actionButton()->click()) << Showing();
  }
  // Greece is one, and its window is open.
  void UniteGreece(std::string_view home) {
    Begin(home);
    Game().Turn.SetValue(150);
    ASSERT_TRUE(Engine().RunEventInQueue("UnionGreeceBizantia"));
    ASSERT_EQ(Showing(), "dialog UnionGreeceBizantia");
  }
  // The union window, once the event's own has closed.
  EventUnionView& AwaitUnionWindow() {
    // The union window opens with a delay after the event's window has closed. It is returned
    // whether it is open or not, so callers check IsActive or the click.
    Wait(0.2f);
    return *Screens().unionDialog();
  }
  // The unions are offered, and their window is open.
  void OfferUnions(std::string_view home, DifficultyLevel difficulty = DifficultyLevel::Normal) {
    Begin(home, difficulty);
    Game().Turn.SetValue(270);
    // Both readings are taken before the event runs, as it raises the worker limits and the stats
    // as soon as it starts.
    _limits = WorkerLimits();
    for (StatContext* stat : SixStats()) _fromEvents.push_back(FromEvents(*stat));
    ASSERT_TRUE(Engine().RunEventInQueue("ConquerWorld"));
    ASSERT_EQ(Showing(), "cards ConquerWorld");
  }
  // Stats changed while the window is open are looked at again when it opens, so tests call this
  // before they check which cards are enabled.
  void ReopenUnions() {
    Close();
    TapIcon("ConquerWorld");
    ASSERT_EQ(Showing(), "cards ConquerWorld");
  }

  // The order is fixed, because the noted bonuses are matched to the stats by their position.
  static std::array<StatContext*, 6> SixStats() {
    StatSystem& stats = Stats();
    return {&stats.Population(), &stats.Production(), &stats.Culture(), &stats.Fleet(), &stats.Army(), &stats.Gold()};
  }

  // Before the unions were offered.
  float _limits = 0;
  // Filled by appending, so a test that compares these values should offer the unions only once.
  std::vector<float> _fromEvents;
};

TEST_F(UnionTest, TheUnionWaitsForItsChoiceAndThenOpensTheCitysOwnEmpire) {
  struct Case {
    std::string_view Home;
    std::string_view Notice;
    std::string_view Title;
    std::string_view Text;
    // The city's quest of the world, which the new map starts.
    std::string_view Quest;
  };
  for (const Case& test : {Case{"athens", "NewEmpireAthens", "event_83_title", "event_83_descr", "TradePartners"},
                           Case{"sparta", "NewEmpireSparta", "event_84_title", "event_84_descr", "RaidForSlaves"},
                           Case{"corinth", "NewEmpireCorinth", "event_union_empire_title_4",
                                "event_newempirecorinth_descr", "RiskyInvestments"}}) {
    SCOPED_TRACE(test.Home);
    UniteGreece(test.Home);
    EXPECT_EQ(Title(), GoodNews("event_122_title"));
    EXPECT_EQ(Message(), Text("event_122_descr"));
    EXPECT_EQ(Screens().dialog()->actionTitle()->Text(), Text("event_122_action"));
    // Closed without a choice, it waits under its icon, also across a save.
    Close();
    ASSERT_TRUE(Started("UnionGreeceBizantia"));
    SaveLoad();
    TapIcon("UnionGreeceBizantia");
    // Read after the load and before the answer, so the last check of this round sees any raise
    // that the choice might bring.
    const float limits = WorkerLimits();
    Submit();
    EXPECT_FALSE(Started("UnionGreeceBizantia")) << "the choice takes it away";
    EXPECT_EQ(Game().OpenedMapId.Value(), OpenedMap::Greece) << "until the union window is answered";

    // Submitting has only ended the event. The map, the notice and the quest follow from the
    // button pressed in this second window.
    EventUnionView& choice = AwaitUnionWindow();
    ASSERT_TRUE(choice.IsActive());
    ASSERT_TRUE(choice.empire()->actionButton()->click());
    EXPECT_EQ(Game().OpenedMapId.Value(), OpenedMap::World);
    EXPECT_FALSE(Game().IsBizantia.Value());
    EXPECT_TRUE(Regions().IsMenuActive());
    ASSERT_EQ(Showing(), "dialog " + std::string(test.Notice));
    EXPECT_EQ(Title(), GoodNews(test.Title));
    EXPECT_EQ(Message(), Text(test.Text));
    Close();
    EXPECT_EQ(Showing(), "dialog " + std::string(test.Quest));
    Close();
    EXPECT_EQ(Showing(), "none");
    EXPECT_FLOAT_EQ(WorkerLimits(), limits) << "the city's own empire brings no raise";
  }
}

TEST_F(UnionTest, TheEasternEmpireGivesRoomToWorkersSoldiersAndShipsOnce) {
  UniteGreece("corinth");
  Submit();
  // The limits are noted after the event's window has closed but before the empire is chosen,
  // which is what raises them.
  const float limits = WorkerLimits();
  const int fleetLimit = Game().FleetRawMax.Value();
  const int armyLimit = Stats().Army().MaxValue.Value();
  ASSERT_TRUE(AwaitUnionWindow().bizantia()->actionButton()->click());
  EXPECT_TRUE(Game().IsBizantia.Value());
  EXPECT_TRUE(Game().HasBizantiaBonus.Value());
  ASSERT_EQ(Showing(), "dialog NewEmpireBezantia");
  EXPECT_EQ(Title(), GoodNews("event_82_title"));
  EXPECT_EQ(Message(), Text("event_82_descr", 100.0f, N(10'000), N(300'000), N(50'000), N(5'000)));
  // The 100 per cent of the text is 1 added to each district's factor, so the sum grows by the
  // number of districts.
  EXPECT_FLOAT_EQ(WorkerLimits(), limits + static_cast<float>(Districts()));
  EXPECT_EQ(Game().FleetRawMax.Value(), fleetLimit + 5'000);
  // The new raw limit builds on the army's full limit, as MaxValue gave it before the choice, and
  // not on the earlier raw one; the fleet simply gets 5,000 more on its raw limit.
  EXPECT_FLOAT_EQ(Game().ArmyMaxRaw.Value(), static_cast<float>(armyLimit + 50'000));
  Close();
  EXPECT_EQ(Showing(), "dialog RiskyInvestments") << "the merchants' quest of the world";
  Close();
  EXPECT_EQ(Showing(), "none");
  EXPECT_FLOAT_EQ(WorkerLimits(), limits + static_cast<float>(Districts())) << "closing grants nothing more";
}

TEST_F(UnionTest, UnderRomesRuleTheDivisionLeadsStraightToTheEasternEmpire) {
  Begin("athens");
  Game().Turn.SetValue(100);
  ASSERT_TRUE(Engine().RunEventInQueue("RomeEmpire"));
  CloseAll();
  // The division comes on turn 179, which PassTurns reaches by adding one. Closing its window
  // brings up the union without a further turn.
  Game().Turn.SetValue(178);
  PassTurns(1);
  ASSERT_EQ(Showing(), "dialog RomeDivide");
  Close();
  ASSERT_EQ(Showing(), "dialog UnionGreeceBizantia");
  // This answer opens the world map at once, while without Rome's rule the map waits for the union
  // window.
  Submit();
  EXPECT_EQ(Game().OpenedMapId.Value(), OpenedMap::World);
  EXPECT_TRUE(Game().IsBizantia.Value());
  ASSERT_EQ(Showing(), "dialog NewEmpireBezantia");
  Close();
  // The usual delay is waited out all the same, so a union window that came late would be noticed.
  EXPECT_FALSE(AwaitUnionWindow().IsActive()) << "there is nothing to choose";
  EXPECT_FALSE(Started("UnionGreeceBizantia"));
}

TEST_F(UnionTest, ACityWithoutAQuestOfTheWorldIsGreetedOnlyByTheEasternEmpire) {
  for (const bool divided : {true, false}) {
    SCOPED_TRACE(divided ? "Rome divided" : "own empire");
    UniteGreece("athens");
    // The home city as a city of many peoples, which has no quests.
    const GameModel& athens = Home();
    GameModel mega = athens;
    mega.CityType = CityType::Mega;
    Game().RestoreModel(mega);
    // Set by hand in place of playing Rome's rule and division. Here it alone decides whether the
    // submit button leads to the eastern empire or to the choice.
    Game().IsRomeDivided = divided;
    Submit();
    if (divided) {
      ASSERT_EQ(Showing(), "dialog NewEmpireBezantia");
      Close();
    } else {
      ASSERT_TRUE(AwaitUnionWindow().empire()->actionButton()->click());
    }
    EXPECT_EQ(Game().OpenedMapId.Value(), OpenedMap::World);
    EXPECT_EQ(Showing(), "none");
    EXPECT_FALSE(Started("TradePartners"));
    Game().RestoreModel(athens);
  }
}

TEST_F(UnionTest, TheDefenceUnionCostsAWarCityMoreSoldiers) {
  struct Case {
    std::string_view Home;
    DifficultyLevel Difficulty;
    int Wealth;
    int Army;
  };
  // The wealth grows with the difficulty, from 100 to 300 million, and is the same for both
  // cities. The army depends on the city as well: on Hard it is 9 million for Sparta but 4 million
  // for Athens.
  for (const Case& test : {Case{"sparta", DifficultyLevel::Easy, 100'000'000, 7'000'000},
                           Case{"sparta", DifficultyLevel::Normal, 200'000'000, 8'000'000},
                           Case{"sparta", DifficultyLevel::Hard, 300'000'000, 9'000'000},
                           Case{"athens", DifficultyLevel::Hard, 300'000'000, 4'000'000}}) {
    SCOPED_TRACE(std::string(test.Home) + " " + std::to_string(static_cast<int>(test.Difficulty)));
    OfferUnions(test.Home, test.Difficulty);
    EXPECT_EQ(Card(2).message()->Text(), Text("event_99_action_2_effect", N(static_cast<float>(test.Wealth)), 25));
    EXPECT_EQ(Card(3).message()->Text(), Text("event_99_action_3_effect", N(static_cast<float>(test.Wealth)), 25));
    EXPECT_EQ(Card(4).message()->Text(), Text("event_99_action_4_effect", N(static_cast<float>(test.Army)), 25));
    // A float holds whole numbers exactly up to 16,777,216, so one soldier less, such as
    // 6,999,999, is still a different number.
    Muster(static_cast<float>(test.Army) - 1);
    ReopenUnions();
    EXPECT_FALSE(Card(4).Enabled()) << "one soldier short";
    Muster(static_cast<float>(test.Army));
    ReopenUnions();
    EXPECT_TRUE(Card(4).Enabled());
  }
}

TEST_F(UnionTest, OnHardTheUnionOfCitiesWantsTenAlliesOrColonies) {
  OfferUnions("athens", DifficultyLevel::Hard);
  // Nine are enough on Normal, where the last test joins the union with them; on Hard the card
  // reads 9 of 10 and stays closed.
  AllyFirstCities(9);
  ReopenUnions();
  EXPECT_EQ(Card(1).message()->Text(), Text("event_99_action_1_effect", 9, 10, 50));
  EXPECT_FALSE(Card(1).Enabled());
  // Tops the nine up to ten, so a single city makes the difference.
  AllyFirstCities(10);
  ReopenUnions();
  EXPECT_TRUE(Card(1).Enabled());
}

TEST_F(UnionTest, TheUnionOfLearningIsPaidInCulture) {
  OfferUnions("athens");
  StatSystem& stats = Stats();
  // Culture can pay the 200 million of Normal and leaves 50 million. Gold is kept far too low,
  // which shows that this card neither asks for it nor takes it.
  stats.Culture().CurValue.SetValue(250'000'000);
  stats.Gold().CurValue.SetValue(1'000);
  ReopenUnions();
  ASSERT_TRUE(Card(3).Enabled());
  Press(3);
  EXPECT_FLOAT_EQ(stats.Culture().CurValue.Value(), 50'000'000);
  EXPECT_FLOAT_EQ(stats.Gold().CurValue.Value(), 1'000);
  EXPECT_EQ(Blackboard().WorldDomination, 25);
  ASSERT_EQ(Showing(), "cards ConquerWorld");
  EXPECT_FALSE(Card(3).Enabled()) << "taken";
}

TEST_F(UnionTest, ThreeUnionsMakeTheCityMasterOfTheWorld) {
  OfferUnions("sparta");
  // A load replaces the stats, so they are looked up afresh.
  const auto expectBonus = [&](float bonus) {
    for (std::size_t i = 0; i < SixStats().size(); ++i) {
      EXPECT_FLOAT_EQ(FromEvents(*SixStats()[i]), _fromEvents[i] + bonus) << SixStats()[i]->Model().Id;
    }
  };
  expectBonus(0.5f);
  EXPECT_FLOAT_EQ(WorkerLimits(), _limits + static_cast<float>(Districts()));
  // The third number is the share of the world won so far, out of 100. It starts at 0 and reads 50
  // after the first union.
  EXPECT_EQ(Message(), Text("event_99_descr", 100.0f, 50.0f, 0, 100));
  for (int card = 1; card <= 4; ++card) EXPECT_FALSE(Card(card).Enabled()) << card;

  // Each line meets the demand of one union: nine allies for card 1, gold over 200 million for
  // card 2, and Sparta's 8 million soldiers for card 4.
  AllyFirstCities(9);
  Stats().Gold().CurValue.SetValue(250'000'000);
  Muster(8'000'000);
  ReopenUnions();
  Press(1);
  ASSERT_EQ(Showing(), "cards ConquerWorld") << "the window comes back for the next union";
  EXPECT_EQ(Message(), Text("event_99_descr", 100.0f, 50.0f, 50, 100));
  EXPECT_FALSE(Card(1).Enabled()) << "taken";
  Close();
  SaveLoad();
  TapIcon("ConquerWorld");
  EXPECT_FALSE(Card(1).Enabled()) << "still taken after a load";
  Press(2);
  EXPECT_FLOAT_EQ(Stats().Gold().CurValue.Value(), 50'000'000);
  ASSERT_EQ(Showing(), "cards ConquerWorld");
  // The union of cities gives 50 and each other union 25, so cards 1 and 2 make 75 and card 4
  // fills the 100. Card 3 is never needed.
  EXPECT_EQ(Blackboard().WorldDomination, 75);
  EXPECT_FALSE(Card(2).Enabled());
  EXPECT_TRUE(Card(4).Enabled());

  Press(4);
  // The union takes its whole price: 8 million soldiers less 8 million leaves none.
  EXPECT_FLOAT_EQ(Stats().Army().CurValue.Value(), 0);
  EXPECT_EQ(Blackboard().WorldDomination, 100);
  EXPECT_FALSE(Started("ConquerWorld")) << "the goal ends it at once";
  EXPECT_EQ(Showing(), "none") << "with no result window";
  // The bonus of 0.5 belongs to the running event and goes with it, unlike the room for workers.
  expectBonus(0);
  EXPECT_FLOAT_EQ(WorkerLimits(), _limits + static_cast<float>(Districts())) << "the workers' room stays";
  // The final screen comes after a short delay, so right after the press nothing was open yet.
  Wait(0.2f);
  EXPECT_TRUE(Screens().finalScreen()->IsActive());
  EXPECT_TRUE(TakeLog(LogType::Warning, "achiv11ach"));
}

}  // namespace
}  // namespace halcyon
