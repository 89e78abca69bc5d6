/*
 * Plays the rise of a new faith from its first window, through the reforms, to a riot or a
 * peaceful victory. While the rise lasts, the believers' share of the people is cut from the
 * growth of people and culture, and the rest of the share sets the chance of a riot. Ending the
 * rise starts ten turns of reforms, after which one draw against that chance decides the trial.
 * The fixture notes growth before the rise, so tests can measure the cut as a difference, and it
 * scripts the draw to choose the ending.
 */
#include "platform/Random.h"
#include "scenarios/EventPatterns.h"
#include "scenarios/StoryTest.h"

namespace halcyon {
namespace {

constexpr int ReformTurns = 10;
constexpr int RiotTurns = 10;
constexpr int AgeTurns = 10;

// The values are the card numbers in the window, so they go to Card and Press as they stand.
enum Policy { Lower = 1, Raise = 2, Expel = 3, EndNow = 4 };

class ChristiansTest : public StoryTest {
 protected:
  // The new faith reaches the city at turn 145.
  void Rise(float people = 50'000, std::string_view home = "athens") {
    Begin(home);
    SetPopulation(people, SafeFloorToInt(people));
    // Both baselines have to be read before the event starts, since starting it already makes the
    // first cut.
    populationBefore = FromEvents(Stats().Population());
    cultureBefore = FromEvents(Stats().Culture());
    Game().Turn.SetValue(145);
    ASSERT_TRUE(Engine().RunEventInQueue("RiseOfCristians"));
    ASSERT_EQ(Showing(), "cards RiseOfCristians");
  }
  // For cards that leave the window open; EndNow closes it and is pressed directly. A failed
  // assertion in a helper like this one ends the helper, not the test that called it.
  void Choose(int card) {
    Press(card);
    ASSERT_EQ(Showing(), "cards RiseOfCristians");
  }
  std::vector<bool> EnabledCards() const {
    std::vector<bool> enabled;
    for (int card = 1; card <= 4; ++card) enabled.push_back(Card(card).Enabled());
    return enabled;
  }
  // The cut that the faithful make, as it stands in the growth of people and culture.
  float Cut() const { return populationBefore - FromEvents(Stats().Population()); }
  void ExpectCut(float cut) const {
    EXPECT_FLOAT_EQ(FromEvents(Stats().Population()), populationBefore - cut);
    EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), cultureBefore - cut);
  }
  // The reforms end with this draw from 0 to 100.
  void EndReforms(int draw) {
    CloseAll();
    PassTurns(ReformTurns - 1);
    // There are 101 outcomes from 0 to 100, and the added half aims at the middle of a slot: 90
    // gives 90.5 / 101, which times 101 is 90.5 and rounds down to 90. The number is scripted just
    // before the last turn so that the earlier turns cannot use it up.
    Random::Rules().Script({(static_cast<float>(draw) + 0.5f) / 101});
    PassTurns(1);
    ASSERT_FALSE(Started("CristianReforms"));
  }
  static std::string Number(float value) { return Texts().ReplaceNumber(value); }
  static std::vector<float> EventModifiers() {
    // One value for each stat in the order of State().Stats, so that two snapshots can be compared
    // by index.
    std::vector<float> modifiers;
    for (const StatContext& stat : State().Stats) modifiers.push_back(FromEvents(stat));
    return modifiers;
  }

  float populationBefore = 0;
  float cultureBefore = 0;
};

// Of 50,000 people 5,000 believe at once. That share of 0.1 is also the cut, and the chance and
// strength of a riot are the rest, 1 - 0.1 = 0.9. Expelling is closed at this stage.
TEST_F(ChristiansTest, BeginWithATenthOfThePeopleAndTheirCut) {
  Rise(50'000);
  const BlackboardContext& board = Blackboard();
  EXPECT_EQ(board.ChristianStage, 2);
  EXPECT_EQ(board.ChristianHeretics, 5'000);
  EXPECT_FLOAT_EQ(board.CristianPercent, 0.1f);
  EXPECT_FLOAT_EQ(board.CristianPenalty, 0.1f);
  EXPECT_FLOAT_EQ(board.ChristianRiotChance, 0.9f);
  EXPECT_FLOAT_EQ(board.ChristianRiotDebuff, 0.9f);
  ExpectCut(0.1f);

  EXPECT_EQ(Message(), Text("event_48_descr", Text("event_48_stage_2"), "10", "10", 20));
  EXPECT_EQ(EnabledCards(), (std::vector{true, true, false, true}));
  EXPECT_EQ(Card(EndNow).message()->Text(), Text("event_48_action_4_effect", "90", "90"));
  EXPECT_EQ(Card(Expel).message()->Text(), Text("event_48_action_3_effect", Number(5'000)));
  EXPECT_EQ(Card(Raise).message()->Text(), Text("event_48_action_2_effect"));
}

struct Growth {
  int Stage;
  float People;
  int Heretics;
  int After;
};

class ChristianGrowthTest : public ChristiansTest, public testing::WithParamInterface<Growth> {};

TEST_P(ChristianGrowthTest, AddsItsStagesShareOfThePeopleEachTurn) {
  Rise(GetParam().People);
  CloseAll();
  BlackboardContext& board = Blackboard();
  board.ChristianStage = GetParam().Stage;
  board.ChristianHeretics = GetParam().Heretics;
  PassTurns(1);
  EXPECT_EQ(board.ChristianHeretics, GetParam().After);
  const float share = static_cast<float>(GetParam().After) / GetParam().People;
  EXPECT_FLOAT_EQ(board.CristianPercent, share);
  EXPECT_FLOAT_EQ(board.ChristianRiotChance, 1 - share);
  EXPECT_FLOAT_EQ(board.ChristianRiotDebuff, std::max(0.1f, 1 - share));
  // The last turn's cut is lifted before the new one is made.
  ExpectCut(share);
}

INSTANTIATE_TEST_SUITE_P(Stages, ChristianGrowthTest,
                         testing::Values(Growth{2, 100'000, 10'000, 11'500}, Growth{6, 100'000, 10'000, 25'000},
                                         Growth{1, 50, 5, 6}, Growth{7, 100'000, 10'000, 10'001},
                                         Growth{6, 100'000, 95'000, 100'000}));

// From stage 2, Lower leads to 1. Raise then takes back that step and adds its own, which makes 3,
// and Lower returns from 3 to 1. A chosen policy closes its own card until the other one is
// chosen.
TEST_F(ChristiansTest, PoliciesExcludeEachOtherAndSwitchingMovesTwoStages) {
  Rise();
  Choose(Lower);
  EXPECT_EQ(Blackboard().ChristianStage, 1);
  EXPECT_EQ(EnabledCards(), (std::vector{false, true, true, true}));
  Choose(Raise);
  EXPECT_EQ(Blackboard().ChristianStage, 3);
  EXPECT_EQ(EnabledCards(), (std::vector{true, false, false, true}));
  EXPECT_EQ(Message(), Text("event_48_descr", Text("event_48_stage_3"), "10", "10", 20));
  Choose(Lower);
  EXPECT_EQ(Blackboard().ChristianStage, 1);
  EXPECT_EQ(Blackboard().ChristianDown, 1);
  EXPECT_EQ(Blackboard().ChristianUp, 0);
}

TEST_F(ChristiansTest, ExpellingTheFaithfulLiftsTheCutAndMakesTheRiotCertain) {
  Rise(50'000);
  // Expel is closed when the rise begins, so Lower has to be chosen first.
  Choose(Lower);
  Choose(Expel);
  const BlackboardContext& board = Blackboard();
  EXPECT_FLOAT_EQ(Stats().Population().CurValue.Value(), 45'000);
  EXPECT_EQ(board.ChristianHeretics, 0);
  EXPECT_FLOAT_EQ(board.CristianPenalty, 0);
  EXPECT_FLOAT_EQ(board.ChristianRiotChance, 1);
  // Until the next turn the riot would still cut what it did.
  EXPECT_FLOAT_EQ(board.ChristianRiotDebuff, 0.9f);
  ExpectCut(0);
  EXPECT_FALSE(Card(Expel).Enabled());
  EXPECT_EQ(Card(EndNow).message()->Text(), Text("event_48_action_4_effect", "100", "90"));

  Press(EndNow);
  // The highest draw there is: with a chance of 1 even this one brings the riot.
  EndReforms(100);
  ASSERT_EQ(Showing(), "dialog CristianRiot");
  EXPECT_EQ(Game().TrialStatus[Trial::Christians], TrialOutcome::Failed);
}

TEST_F(ChristiansTest, EndingTheRiseAtOnceEndsItOnceAndNoWordOfTheFaithFollows) {
  Rise(50'000);
  const float gold = Stats().Gold().CurValue.Value();
  Press(EndNow);
  EXPECT_EQ(Showing(), "none") << "the reforms begin quietly";
  EXPECT_FALSE(Started("RiseOfCristians"));
  ASSERT_TRUE(Started("CristianReforms"));
  EXPECT_EQ(Engine().GetEventDuration("CristianReforms"), ReformTurns);
  ExpectCut(0);

  // The next turn is 150, when word of the faith comes if the rise is still on. Here stage and
  // gold must stay as they are, and the cut, lifted when the rise ended, must not be lifted a
  // second time.
  Game().Turn.SetValue(149);
  PassTurns(1);
  EXPECT_EQ(Showing(), "none");
  EXPECT_EQ(Blackboard().ChristianStage, 2);
  EXPECT_FLOAT_EQ(Stats().Gold().CurValue.Value(), gold);
  ExpectCut(0);
  TapIcon("CristianReforms");
  EXPECT_EQ(Message(), Text("event_124_descr", ReformTurns - 1));
}

TEST_F(ChristiansTest, WordOfTheFaithBringsItsGiftAndAStage) {
  Rise(50'000);
  CloseAll();
  // This leaves room for 70,000, less than the 100,000 that the third word brings. The window
  // names the full gift, while the population stops at the limit.
  SetPopulation(50'000, 120'000);
  const float gold = Stats().Gold().CurValue.Value();
  const float culture = Stats().Culture().CurValue.Value();
  const struct {
    int Turn;
    const char* Key;
    float Gift;
  } words[] = {{150, "event_121_descr_1", 1'000'000},
               {155, "event_121_descr_2", 1'000'000},
               {160, "event_121_descr_3", 100'000}};
  // The counter jumps to the turn before each word, so just three turns are really passed. Each
  // word adds a stage, from 2 to 5.
  for (const auto& word : words) {
    Game().Turn.SetValue(word.Turn - 1);
    PassTurns(1);
    ASSERT_EQ(Showing(), "dialog ChristiansInfluence") << word.Turn;
    EXPECT_EQ(Title(), GoodNews("event_121_title"));
    EXPECT_EQ(Message(), Text(word.Key, Number(word.Gift)));
    Close();
  }
  EXPECT_EQ(Blackboard().ChristianStage, 5);
  EXPECT_FLOAT_EQ(Stats().Gold().CurValue.Value(), gold + 1'000'000);
  EXPECT_FLOAT_EQ(Stats().Culture().CurValue.Value(), culture + 1'000'000);
  // As many as there is room for.
  EXPECT_FLOAT_EQ(Stats().Population().CurValue.Value(), 120'000);
}

struct Draw {
  float RiotChance;
  int Draw;
  bool Riot;
};

class ReformsTest : public ChristiansTest, public testing::WithParamInterface<Draw> {};

// The limit is inclusive: at a chance of 0.9 a draw of 90 is a riot and 91 is not, and even at a
// chance of 0 a draw of 0 riots. The reforms start here without a rise before them, so the chance
// set by hand is the one that counts.
TEST_P(ReformsTest, RiotWhenTheDrawIsNotAboveTheRiotChance) {
  Begin("athens");
  Game().Turn.SetValue(210);
  Blackboard().ChristianRiotChance = GetParam().RiotChance;
  Blackboard().ChristianRiotDebuff = 0.5f;
  Engine().RunEventInQueue("CristianReforms");
  EndReforms(GetParam().Draw);
  ASSERT_EQ(Showing(), GetParam().Riot ? "dialog CristianRiot" : "dialog CristianVictory");
  EXPECT_EQ(Game().TrialStatus[Trial::Christians], GetParam().Riot ? TrialOutcome::Failed : TrialOutcome::Won);
  CloseAll();
  if (!GetParam().Riot) {
    EXPECT_TRUE(TakeLog(LogType::Warning, " achiv7ach "));
  }
}

INSTANTIATE_TEST_SUITE_P(Draws, ReformsTest,
                         testing::Values(Draw{0.9f, 90, true}, Draw{0.9f, 91, false}, Draw{1, 100, true},
                                         Draw{0, 0, true}, Draw{0, 1, false}));

TEST_F(ChristiansTest, APeacefulConversionWinsTheTrialAndBringsTheChristianAge) {
  Rise(50'000);
  CloseAll();
  const float production = FromEvents(Stats().Production());
  const float army = FromEvents(Stats().Army());
  PassTurns(1);
  SaveLoad();
  EXPECT_EQ(Blackboard().ChristianHeretics, 5'000 + 750);
  EXPECT_FLOAT_EQ(Blackboard().CristianPenalty, 5'750.0f / 50'000);
  TapIcon("RiseOfCristians");
  Press(EndNow);
  ExpectCut(0);

  // One turn of growth made the share 0.115 and so the chance 0.885, which puts 89 just above it.
  EndReforms(89);
  ASSERT_EQ(Showing(), "dialog CristianVictory");
  EXPECT_EQ(Title(), GoodNews("event_90_title"));
  Close();
  ASSERT_EQ(Showing(), "dialog TrialsResult");
  EXPECT_EQ(Title(), GoodNews("event_125_title"));
  EXPECT_TRUE(TakeLog(LogType::Warning, " achiv7ach "));
  Close();
  ASSERT_EQ(Showing(), "dialog CristianAge");
  EXPECT_EQ(Message(), Text("event_50_descr", "30", "10", AgeTurns));
  Close();
  EXPECT_EQ(Showing(), "none");
  EXPECT_EQ(Game().TrialStatus[Trial::Christians], TrialOutcome::Won);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Production()), production + 0.3f);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Army()), army - 0.1f);
  EXPECT_FALSE(Started("CristianRiot"));
}

TEST_F(ChristiansTest, ARiotFailsTheTrialAndEveryStatRecoversWhenItAndTheAgeEnd) {
  Begin("athens");
  SetPopulation(50'000, 50'000);
  // Between the scripted turns, so that nothing else comes.
  Game().Turn.SetValue(183);
  const std::vector<float> before = EventModifiers();
  Engine().RunEventInQueue("RiseOfCristians");
  CloseAll();
  // Its own countdown runs out.
  Engine().FindContext(*Engine().FindEventModel("RiseOfCristians"))->Duration.SetValue(1);
  PassTurns(1);
  EXPECT_FALSE(Started("RiseOfCristians"));
  ASSERT_TRUE(Started("CristianReforms"));
  // The countdown ends before the turn's growth: the riot would cut as much as 5,000 of 50,000 leave.
  const float debuff = 0.9f;
  EXPECT_FLOAT_EQ(Blackboard().ChristianRiotDebuff, debuff);

  EndReforms(0);
  ASSERT_EQ(Showing(), "dialog CristianRiot");
  EXPECT_EQ(Title(), BadNews("event_49_title"));
  EXPECT_EQ(Message(), Text("event_49_descr", "90", RiotTurns));
  // Read while the riot's window is open. The age, which moves production and the army, has not
  // begun, and the faith's own cut is gone, so the stats differ from the start by the riot alone.
  const std::vector<float> riot = EventModifiers();
  for (std::size_t stat = 0; stat < riot.size(); ++stat) {
    EXPECT_FLOAT_EQ(riot[stat], before[stat] - debuff) << State().Stats[stat].ModelId;
  }
  Close();
  ASSERT_EQ(Showing(), "dialog TrialsResult");
  EXPECT_EQ(Message(), Text("event_125_descr_2") + " " + Text("event_125_descr_11"));
  Close();
  ASSERT_EQ(Showing(), "dialog CristianAge");
  Close();
  EXPECT_EQ(Game().TrialStatus[Trial::Christians], TrialOutcome::Failed);

  SaveLoad();
  Game().Turn.SetValue(210);
  // The riot and the age began on the same turn and last ten turns each, so this step ends both.
  PassTurns(AgeTurns);
  EXPECT_FALSE(Started("CristianRiot"));
  EXPECT_FALSE(Started("CristianAge"));
  const std::vector<float> after = EventModifiers();
  ASSERT_EQ(after.size(), before.size());
  // Adding and then subtracting floats need not give back the exact start, hence a tolerance in
  // place of the stricter comparison used above.
  for (std::size_t stat = 0; stat < after.size(); ++stat) {
    EXPECT_NEAR(after[stat], before[stat], 1e-6f) << State().Stats[stat].ModelId;
  }
}

}  // namespace
}  // namespace halcyon
