/*
 * Plays the end of a game through the event engine: the warning at turn 290, the points paid for
 * an ending, and the shop where ten points buy one of three bonuses. The tests write the turn, the
 * points or the waits straight into the game state, then run or show an event and read its window.
 * Expected texts are built from the same localization keys as the window's, so they hold in
 * whatever language is loaded. State comes first and the window second: after a change to points
 * or waits, a test reopens the shop before it reads the cards.
 */
#include <gmock/gmock.h>

#include "scenarios/EventPatterns.h"
#include "scenarios/StoryTest.h"
#include "services/Colored.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

using ::testing::EndsWith;

std::string N(float number) { return Texts().ReplaceNumber(number); }

// The tags are replaced here because the result becomes an argument of a longer text, which is
// compared with what a card's label holds.
std::string Cost(std::string_view key, const std::string& argument) {
  return LocalizationSystem::ReplaceTags(Colored("red", Text(key, argument)));
}

class EndGameTest : public StoryTest {
 protected:
  // The unions unlock achievements, and no store runs under the tests.
  void TearDown() override { TakeLog(LogType::Warning, "achievement"); }

  // The shop runs, with so many points, and its window is open.
  void OpenShop(int turn, int points) {
    // Begin comes first because it starts a new game, so waits from an earlier purchase do not
    // carry over. A failed ASSERT in this helper leaves the helper, not the calling test.
    Begin("athens");
    Game().Turn.SetValue(turn);
    Game().CivPoints = points;
    ASSERT_TRUE(Engine().RunEventInQueue("CivPoints"));
    ASSERT_EQ(Showing(), "none") << "the shop opens from its icon";
    Reopen();
  }
  void Reopen() {
    // Closing first makes the tap build the window anew from the current points and waits.
    CloseAll();
    TapIcon("CivPoints");
    ASSERT_EQ(Showing(), "cards CivPoints");
  }
  void ExpectAllDisabled() {
    for (int card = 1; card <= 3; ++card) EXPECT_FALSE(Card(card).Enabled()) << card;
  }
};

TEST_F(EndGameTest, TheWarningComesAtTurn290EvenAfterAVictory) {
  for (const bool won : {false, true}) {
    SCOPED_TRACE(won ? "won" : "playing");
    Begin("sparta");
    // One turn short of the warning, so the single turn passed below lands on 290.
    Game().Turn.SetValue(289);
    if (won) {
      // The victory is dated turn 285, five turns before the warning, which must still come.
      Blackboard().WorldDomination = 100;
      Game().WinInTurn.SetValue(285);
    }
    PassTurns(1);
    ASSERT_EQ(Showing(), "dialog EndGameWarning");
    EXPECT_EQ(Title(), BadNews("event_78_title"));
    EXPECT_EQ(Message(), Text("event_78_descr"));
    CloseAll();
  }
}

TEST_F(EndGameTest, TheEarlierTheEndTheMorePointsAndDifficultyScalesThem) {
  struct Case {
    int Turn;
    DifficultyLevel Difficulty;
    int Points;
    std::string_view Shown;
  };
  // Turn 285 lies between the first two WinTurns and is worth 40 points on Normal, half of that on
  // Easy and double on Hard. Turn 302 is past the last entry, 301, and earns nothing, yet the
  // dialog still shows "+0".
  for (const Case& test : {Case{285, DifficultyLevel::Normal, 40, "+40"}, Case{285, DifficultyLevel::Easy, 20, "+20"},
                           Case{285, DifficultyLevel::Hard, 80, "+80"}, Case{302, DifficultyLevel::Normal, 0, "+0"}}) {
    SCOPED_TRACE(test.Turn);
    Begin("corinth", test.Difficulty);
    Game().WinTurns = {280, 290, 295, 300, 301};
    Game().Turn.SetValue(test.Turn);
    const int points = Game().CivPoints;
    Engine().ShowEventInQueue("EndGame");
    ASSERT_EQ(Showing(), "dialog EndGame");
    EXPECT_EQ(Game().CivPoints, points + test.Points);
    EXPECT_EQ(Title(), GoodNews("event_128_title"));
    EXPECT_EQ(Message(), Text("event_128_descr", Colored("green", Text("event_civ_points", test.Shown))));
    Close();
  }
}

TEST_F(EndGameTest, TheResourceBonusPaysTwentyTurnsOfTheCitiesGoldAndThenWaits) {
  Begin("athens");
  // With the same growth in each active independent city, the average is exactly 3,000, whatever
  // their number. The card's 30,000 is ten times that.
  for (CityContext& city : State().Cities) {
    if (city.IsActiveIndependent()) city.GoldGrowth.SetValue(3'000);
  }
  ASSERT_EQ(Diplomacy().GetAvgStatFromAllCities(StatCategory::Gold), 3'000);
  Game().Turn.SetValue(250);
  Game().CivPoints = 10;
  ASSERT_TRUE(Engine().RunEventInQueue("CivPoints"));
  Reopen();
  EXPECT_EQ(Title(), GoodNews("event_title_127"));
  EXPECT_EQ(Message(), Text("event_descr_127", 10));
  EXPECT_EQ(Card(1).title()->Text(), Text("event_127_action_1_title", 25));
  EXPECT_EQ(Card(1).message()->Text(), Text("event_127_action_1_effect", N(30'000), Cost("event_action_cost_1", "10")));
  EXPECT_FALSE(Card(4).Visible());
  StatSystem& stats = Stats();
  const float production = stats.Production().CurValue.Value();
  const float culture = stats.Culture().CurValue.Value();
  const float gold = stats.Gold().CurValue.Value();
  Press(1);
  EXPECT_EQ(Showing(), "none");
  EXPECT_FLOAT_EQ(stats.Production().CurValue.Value(), production + 30'000);
  EXPECT_FLOAT_EQ(stats.Culture().CurValue.Value(), culture + 30'000);
  EXPECT_FLOAT_EQ(stats.Gold().CurValue.Value(), gold + 30'000);
  EXPECT_EQ(Game().CivPoints, 0);

  // The wait counts down while the shop runs, also across a save.
  SaveLoad();
  // One turn brings the wait to 24, so the whole wait is 25 turns, and the 24 passed further down
  // end it.
  PassTurns(1);
  // The points are refilled so that the wait alone can disable card 1. Card 2 stays enabled at the
  // same price, which shows that a wait belongs to its own card.
  Game().CivPoints = 10;
  Reopen();
  EXPECT_FALSE(Card(1).Enabled());
  EXPECT_EQ(Card(1).message()->Text(), Text("event_127_action_1_effect", N(30'120), Cost("event_action_cost_2", "24")));
  EXPECT_TRUE(Card(2).Enabled());
  Close();
  PassTurns(24);
  Reopen();
  EXPECT_TRUE(Card(1).Enabled());
  EXPECT_TRUE(Engine().IsEventStarted("CivPoints")) << "the shop never closes for good";
}

TEST_F(EndGameTest, BeforeTurnFiftyTheLimitsRiseByATenth) {
  OpenShop(40, 10);
  EXPECT_EQ(Card(3).message()->Text(), Text("event_127_action_3_effect", N(10), Cost("event_action_cost_1", "10")));
  GameContext& game = Game();
  // The three modifiers are read before the press because the card adds to them: 0.1 on top of the
  // old value, which its text gives as 10.
  const float population = game.PopulationMaxModifier.Value();
  const float fleet = game.FleetMaxModifier.Value();
  const float army = game.ArmyMaxModifier.Value();
  Press(3);
  EXPECT_FLOAT_EQ(game.PopulationMaxModifier.Value(), population + 0.1f);
  EXPECT_FLOAT_EQ(game.FleetMaxModifier.Value(), fleet + 0.1f);
  EXPECT_FLOAT_EQ(game.ArmyMaxModifier.Value(), army + 0.1f);
}

TEST_F(EndGameTest, TenPointsBuyAnyOneCardAndNinePointsNone) {
  for (const int card : {1, 2, 3}) {
    SCOPED_TRACE(card);
    // Each pass starts a new game with nine points, one short of the price.
    OpenShop(100, 9);
    ExpectAllDisabled();
    Game().CivPoints = 10;
    Reopen();
    Press(card);
    EXPECT_EQ(Showing(), "none");
    Reopen();
    EXPECT_EQ(Message(), Text("event_descr_127", 0));
    // The purchase leaves 0 points, so the two cards that were not bought are disabled as well.
    ExpectAllDisabled();
    Close();
  }
}

TEST_F(EndGameTest, AWaitIsWrittenAsItsCardWritesItsCost) {
  OpenShop(100, 10);
  BlackboardContext& board = Blackboard();
  // A short wait cannot tell the two styles apart: card 1 writes 24 as "24" in the resource bonus
  // test. A four-digit wait can. The waits are set directly, with no purchase.
  board.CivPointsResourceBonusLifeTime = 2'500;
  board.CivPointsPeopleBonusLifeTime = 2'500;
  board.CivPointsExpLimitsLifeTime = 2'500;
  Reopen();
  // Cards 1 and 2 write their costs as number text, card 3 as a plain integer.
  EXPECT_THAT(Card(1).message()->Text(), EndsWith(Cost("event_action_cost_2", N(2'500))));
  EXPECT_THAT(Card(2).message()->Text(), EndsWith(Cost("event_action_cost_2", N(2'500))));
  EXPECT_THAT(Card(3).message()->Text(), EndsWith(Cost("event_action_cost_2", "2500")));
}

TEST_F(EndGameTest, ThePeopleBonusGivesAQuarterOfThePeoplesAndAThirdOfTheArmysLimit) {
  OpenShop(100, 10);
  StatSystem& stats = Stats();
  // The shares are taken from the limits, not from the current numbers, and are then added to the
  // current numbers. An army limit of 1,000 gives 330 soldiers, however many are under arms.
  const float people = static_cast<float>(stats.Population().MaxValue.Value()) * 0.25f;
  const float soldiers = static_cast<float>(stats.Army().MaxValue.Value()) * 0.33f;
  EXPECT_EQ(Card(2).title()->Text(), Text("event_127_action_2_title", N(25)));
  EXPECT_EQ(Card(2).message()->Text(),
            Text("event_127_action_2_effect", N(people), N(soldiers), Cost("event_action_cost_1", "10")));
  const float population = stats.Population().CurValue.Value();
  const float army = stats.Army().CurValue.Value();
  Press(2);
  EXPECT_FLOAT_EQ(stats.Population().CurValue.Value(), population + people);
  EXPECT_FLOAT_EQ(stats.Army().CurValue.Value(), army + soldiers);
}

}  // namespace
}  // namespace halcyon
