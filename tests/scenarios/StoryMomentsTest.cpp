/*
 * Plays events that come on a set turn or are started through the engine, and checks their windows
 * and what they do to the stats. A test of a bonus first notes the FromEvents share of the stats,
 * then brings the event on, reads its window or icon and passes turns until the countdown is over.
 * The parameterised tests tell one such story for each row of a table. Noted values are plain
 * floats and stay good across a save and load, whereas stats and the game are looked up again
 * after one.
 */
#include "scenarios/EventPatterns.h"
#include "scenarios/StoryTest.h"

namespace halcyon {
namespace {

// How many turns the timed events here last. The expected texts and the number of turns passed
// both use it, so they stay in step.
constexpr int BonusTurns = 10;

class StoryMomentsTest : public StoryTest {
 protected:
  // Keeps the order of the pointers, so entry i of a snapshot belongs to stat i and two snapshots
  // of one list can be compared whole.
  static std::vector<float> FromEventsOf(const std::vector<StatContext*>& stats) {
    std::vector<float> values;
    values.reserve(stats.size());
    for (const StatContext* stat : stats) values.push_back(FromEvents(*stat));
    return values;
  }
  static StatContext& StatOf(std::string_view id) { return *Stats().FindContext(id); }
};

TEST_F(StoryMomentsTest, TheEruptionDarkensCultureAndBringsRefugeesForItsCountdown) {
  Begin("athens");
  const float culture = FromEvents(Stats().Culture());
  const float population = FromEvents(Stats().Population());
  // PassTurns adds one before it updates the engine, so setting 14 lets the eruption come on turn
  // 15.
  Game().Turn.SetValue(14);
  PassTurns(1);

  ASSERT_EQ(Showing(), "dialog MinoanEruption");
  EXPECT_TRUE(Playing().shakeEffect()->IsActive()) << "the ground shakes";
  EXPECT_EQ(Title(), BadNews("event_title_23"));
  EXPECT_EQ(Message(), Text("event_descr_23", 30, 20, BonusTurns));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), culture - 0.3f);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Population()), population + 0.2f);
  Close();

  PassTurns(4);
  SaveLoad();
  TapIcon("MinoanEruption");
  EXPECT_EQ(Title(), BadNews("event_title_24"));
  EXPECT_EQ(Message(), Text("event_descr_24", 30, 20, BonusTurns - 4));
  Close();
  // With the four turns before the save these five make nine, and the event still runs; the tenth
  // turn ends it and gives back both stats without a window.
  PassTurns(BonusTurns - 5);
  EXPECT_TRUE(Started("MinoanEruption"));
  PassTurns(1);
  EXPECT_FALSE(Started("MinoanEruption"));
  EXPECT_EQ(Showing(), "none");
  EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), culture);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Population()), population);
}

struct ScriptedBonus {
  std::string_view Home;
  std::string_view Event;
  int Turn;  // as the home city counts it
  std::vector<std::string_view> Stats;
  float Bonus;
  std::string_view Shown;  // the bonus in per cent, as its window reads
  std::string_view Title;
  std::string_view Text;

  // GoogleTest finds this through the type of the parameter and prints the event's name for a row
  // instead of the bytes of the struct.
  friend void PrintTo(const ScriptedBonus& bonus, std::ostream* out) { *out << bonus.Event; }
};

class ScriptedBonusTest : public StoryMomentsTest, public testing::WithParamInterface<ScriptedBonus> {};

TEST_P(ScriptedBonusTest, ComesOnItsTurnWithItsIconOnlyAndEndsWhereItBegan) {
  const ScriptedBonus& bonus = GetParam();
  Begin(bonus.Home);
  std::vector<StatContext*> stats;
  stats.reserve(bonus.Stats.size());
  for (std::string_view id : bonus.Stats) stats.push_back(&StatOf(id));
  std::vector<float> before = FromEventsOf(stats);
  std::vector<StatContext*> others;
  // Stats are told apart by address. Those outside the row go into a second list, which shows
  // whether the bonus reaches a stat that it should leave alone.
  for (StatContext& stat : Stats().Contexts()) {
    if (std::ranges::find(stats, &stat) == stats.end()) others.push_back(&stat);
  }
  const std::vector<float> othersBefore = FromEventsOf(others);

  // One turn short, because PassTurns adds the last: for Hilon the turn is set to 41 and becomes
  // 42.
  Game().Turn.SetValue(bonus.Turn - 1);
  PassTurns(1);
  // Sparta meets the Persians on the same turn; they are not this test's business.
  if (Engine().IsEventStarted("PersianInvasion")) {
    Engine().AbortEvent("PersianInvasion");
    CloseAll();
  }
  ASSERT_TRUE(Started(bonus.Event));
  EXPECT_EQ(Showing(), "none");
  for (std::size_t i = 0; i < stats.size(); ++i) EXPECT_FLOAT_EQ(FromEvents(*stats[i]), before[i] + bonus.Bonus);
  EXPECT_EQ(FromEventsOf(others), othersBefore);

  TapIcon(bonus.Event);
  EXPECT_EQ(Title(), GoodNews(bonus.Title));
  EXPECT_EQ(Message(), Text(bonus.Text, bonus.Shown, BonusTurns));
  Close();
  // No turn has passed since the event began, so its whole countdown is still ahead and ends on
  // the last of these ten.
  PassTurns(BonusTurns);
  EXPECT_FALSE(Started(bonus.Event));
  for (std::size_t i = 0; i < stats.size(); ++i) EXPECT_FLOAT_EQ(FromEvents(*stats[i]), before[i]);
}

INSTANTIATE_TEST_SUITE_P(
    Rulers, ScriptedBonusTest,
    testing::Values(
        // Sparta begins late: the turn that it counts as 18 is turn 42.
        ScriptedBonus{"sparta", "Hilon", 42, {StatIds::Army}, 0.4f, "40", "event_Hilon_title", "event_Hilon_descr"},
        ScriptedBonus{"corinth",
                      "Periandr",
                      44,
                      {StatIds::Gold, StatIds::Culture},
                      0.4f,
                      "40",
                      "event_Periandr_title",
                      "event_Periandr_descr"},
        ScriptedBonus{"athens",
                      "Solon",
                      45,
                      {StatIds::Population, StatIds::Production, StatIds::Culture, StatIds::Fleet, StatIds::Gold},
                      0.1f,
                      "10",
                      "event_Solon_title",
                      "event_Solon_descr"}),
    [](const testing::TestParamInfo<ScriptedBonus>& bonus) { return std::string(bonus.param.Event); });

// A card of the age of peace and the stat that it raises. The card's number counts from 1 and also
// leads to the reward's event and texts: card 2 starts PeaceAgesReward_2, which is told by
// event_16_title and event_16_descr.
struct PeaceReward {
  int Card;
  std::string_view Stat;
};

class PeaceRewardTest : public StoryMomentsTest, public testing::WithParamInterface<PeaceReward> {};

TEST_P(PeaceRewardTest, TheChosenStatGrowsFasterForTheRewardsCountdown) {
  const PeaceReward& reward = GetParam();
  Begin("athens");
  // Past the eruption and the Dorians, whose modifiers would mix with the reward's.
  Game().Turn.SetValue(20);
  StatContext& stat = StatOf(reward.Stat);
  const float before = FromEvents(stat);
  Engine().ShowEventInQueue("PeaceAges");

  ASSERT_EQ(Showing(), "cards PeaceAges");
  // The window cannot be closed without a choice; only a card leads out of it.
  EXPECT_FALSE(Top()->closeButton()->IsInteractable());
  for (int card = 1; card <= 4; ++card) {
    EXPECT_EQ(Card(card).message()->Text(), Text("event_14_action_" + std::to_string(card) + "_effect", "30"));
  }
  Press(reward.Card);
  const std::string name = "PeaceAgesReward_" + std::to_string(reward.Card);
  ASSERT_TRUE(Started(name));
  EXPECT_EQ(Showing(), "none");
  EXPECT_FLOAT_EQ(FromEvents(stat), before + 0.3f);

  SaveLoad();
  // The load puts new stats in place, so the reference taken before it is not used from here on.
  StatContext& loaded = StatOf(reward.Stat);
  TapIcon(name);
  const std::string number = std::to_string(14 + reward.Card);
  EXPECT_EQ(Title(), GoodNews("event_" + number + "_title"));
  EXPECT_EQ(Message(), Text("event_" + number + "_descr", 30, BonusTurns));
  Close();

  // A second age of peace with the same choice lengthens the first.
  Engine().ShowEventInQueue("PeaceAges");
  Press(reward.Card);
  // Time adds up but strength does not: the bonus stays at 0.3, while the duration becomes 10 + 10
  // = 20, as no turn has passed since the first choice.
  EXPECT_FLOAT_EQ(FromEvents(loaded), before + 0.3f);
  EXPECT_EQ(Engine().GetEventDuration(name), 2 * BonusTurns);
  PassTurns(2 * BonusTurns);
  EXPECT_FALSE(Started(name));
  EXPECT_FLOAT_EQ(FromEvents(loaded), before);
}

INSTANTIATE_TEST_SUITE_P(Cards, PeaceRewardTest,
                         testing::Values(PeaceReward{1, StatIds::Population}, PeaceReward{2, StatIds::Gold},
                                         PeaceReward{3, StatIds::Culture}, PeaceReward{4, StatIds::Production}),
                         [](const testing::TestParamInfo<PeaceReward>& reward) {
                           return std::string(reward.param.Stat);
                         });

// The laws are passed in the order 4, 1, 2, 3, with a save before the last one, so the load has to
// remember which are taken and which is still open.
TEST_F(StoryMomentsTest, TheLawsOfLycurgusArePassedOneByOneAndForGood) {
  Begin("sparta");
  GameContext& game = Game();
  const float upkeep = game.ArmyUpkeepModifier.Value();
  const float armyLimit = game.ArmyMaxModifier.Value();
  const float populationLimit = game.PopulationMaxModifier.Value();
  const float warPower = game.PlayerWarPowerModifier.Value();
  const float gold = FromEvents(Stats().Gold());
  const float culture = FromEvents(Stats().Culture());
  const float army = FromEvents(Stats().Army());
  const float population = FromEvents(Stats().Population());
  Engine().RunEventInQueue("LycurgusLaws");

  ASSERT_EQ(Showing(), "cards LycurgusLaws");
  EXPECT_EQ(Title(), GoodNews("event_130_title"));
  EXPECT_EQ(Card(1).message()->Text(), Text("event_130_action_1_effect", 40, 20));
  EXPECT_EQ(Card(2).message()->Text(), Text("event_130_action_2_effect", 60, 30));
  EXPECT_EQ(Card(3).message()->Text(), Text("event_130_action_3_effect", 60, 30));
  EXPECT_EQ(Card(4).message()->Text(), Text("event_130_action_4_effect", 40, 30));
  Press(4);
  // The card reads 40 and 30. Upkeep is multiplied by 1 - 0.4 = 0.6, whereas gold, like both
  // effects of each other law, changes by adding or subtracting.
  EXPECT_FLOAT_EQ(game.ArmyUpkeepModifier.Value(), upkeep * 0.6f);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Gold()), gold - 0.3f);

  ASSERT_EQ(Showing(), "cards LycurgusLaws") << "the laws come back while some are left";
  EXPECT_FALSE(Card(4).Enabled());
  Press(1);
  EXPECT_FLOAT_EQ(game.ArmyMaxModifier.Value(), armyLimit + 0.4f);
  EXPECT_FLOAT_EQ(game.PopulationMaxModifier.Value(), populationLimit - 0.2f);
  Press(2);
  EXPECT_FLOAT_EQ(game.PlayerWarPowerModifier.Value(), warPower + 0.6f);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), culture - 0.3f);
  ASSERT_EQ(Showing(), "cards LycurgusLaws");
  Close();

  SaveLoad();
  GameContext& loaded = Game();
  TapIcon("LycurgusLaws");
  EXPECT_FALSE(Card(1).Enabled());
  EXPECT_FALSE(Card(2).Enabled());
  EXPECT_TRUE(Card(3).Enabled());
  EXPECT_FALSE(Card(4).Enabled());
  Press(3);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Army()), army + 0.6f);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Population()), population - 0.3f);
  EXPECT_EQ(Showing(), "none") << "with every law passed";

  // The event goes on running with nothing left to choose: its icon still opens the window, with
  // each card disabled, until the engine is told to end it.
  TapIcon("LycurgusLaws");
  for (int card = 1; card <= 4; ++card) EXPECT_FALSE(Card(card).Enabled());
  Close();
  // The laws outlast the event.
  Engine().EndEvent("LycurgusLaws");
  EXPECT_FALSE(Started("LycurgusLaws"));
  EXPECT_FLOAT_EQ(loaded.ArmyUpkeepModifier.Value(), upkeep * 0.6f);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Army()), army + 0.6f);
}

TEST_F(StoryMomentsTest, TheNewEraIsAnnouncedOnTurnOneHundred) {
  Begin("athens");
  Game().Turn.SetValue(99);
  PassTurns(1);
  // Whatever else the turn brings may come first.
  for (int windows = 0; Top() && Top()->Event()->Name != "NewAgeBegins" && windows < 10; ++windows) Close();
  // At most ten windows are closed on the way here, so one that refuses to close fails this check
  // instead of keeping the loop going forever.
  ASSERT_EQ(Showing(), "dialog NewAgeBegins");
  EXPECT_EQ(Title(), GoodNews("event_85_title"));
  EXPECT_EQ(Message(), Text("event_85_descr"));
}

}  // namespace
}  // namespace halcyon
