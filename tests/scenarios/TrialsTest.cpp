/*
 * Checks the window that reports a decided trial: its words, the points it pays and the order of
 * several reports. ReportTrial decides a trial and brings up the TrialsResult event, and
 * ExpectReport reads that window and closes it. The event learns which trial is meant from
 * TrialIndex on the blackboard, where 0 stands for none. Tables cover the texts of failure by home
 * city and population, and the rewards by difficulty and trial.
 */
#include <utility>

#include "scenarios/EventPatterns.h"
#include "scenarios/StoryTest.h"
#include "scenarios/Trials.h"

namespace halcyon {
namespace {

class TrialsTest : public StoryTest {
 protected:
  // The report of the trial, once the window on top lets it through.
  void ExpectReport(std::string_view title, const std::string& text) {
    ASSERT_EQ(Showing(), "dialog TrialsResult");
    EXPECT_EQ(Title(), title);
    EXPECT_EQ(Message(), text);
    // Closing makes way for a report that is still waiting, so calls in a row read the reports one
    // after another.
    Close();
  }
  static std::string Failure(std::string_view first, std::string_view second) {
    return Text(first) + " " + Text(second);
  }
};

struct TrialFailure {
  const char* Home;
  // Qualified because the member takes the name of its type, and a compiler may refuse a name that
  // changes its meaning inside a class.
  halcyon::Trial Trial;
  float Population;
  const char* First;
  const char* Second;
};

class TrialFailureTest : public TrialsTest, public testing::WithParamInterface<TrialFailure> {};

TEST_P(TrialFailureTest, IsToldForTheCityThatSufferedIt) {
  const TrialFailure& failure = GetParam();
  Begin(failure.Home);
  // The population decides the first half of the text: with 50 people left it is
  // event_125_descr_2, and with 1 or fewer it can be event_125_descr_3, which tells that no one is
  // alive.
  Stats().Population().CurValue.SetValue(failure.Population);
  const int civPoints = Game().CivPoints;
  ReportTrial(failure.Trial, TrialOutcome::Failed);
  // Trials are counted from 1 here, one above the enum's value, which leaves 0 free for no trial:
  // the Persians are 2.
  EXPECT_EQ(Blackboard().TrialIndex, static_cast<int>(failure.Trial) + 1);
  ExpectReport(BadNews("event_125_title_2"), Failure(failure.First, failure.Second));
  EXPECT_EQ(Game().CivPoints, civPoints);
}

// The second text depends on the trial and, for some trials, on the city: the plague ends with 16
// in Athens and Corinth but with 204 in Sparta. The last row has one citizen as well, yet keeps
// the first text of a city that lives on.
INSTANTIATE_TEST_SUITE_P(
    CityTypes, TrialFailureTest,
    testing::Values(TrialFailure{"athens", Trial::Plague, 50, "event_125_descr_2", "event_125_descr_16"},
                    TrialFailure{"corinth", Trial::Plague, 50, "event_125_descr_2", "event_125_descr_16"},
                    TrialFailure{"sparta", Trial::Plague, 50, "event_125_descr_2", "event_125_descr_204"},
                    TrialFailure{"corinth", Trial::Persians, 50, "event_125_descr_2", "event_125_descr_100"},
                    TrialFailure{"sparta", Trial::Rome, 50, "event_125_descr_2", "event_125_descr_10"},
                    TrialFailure{"corinth", Trial::Rome, 50, "event_125_descr_2", "event_125_descr_18"},
                    // Only the Dorians, the Huns and the plague can leave no one alive.
                    TrialFailure{"athens", Trial::Dorians, 1, "event_125_descr_3", "event_125_descr_4"},
                    TrialFailure{"sparta", Trial::Huns, 0.5f, "event_125_descr_3", "event_125_descr_15"},
                    TrialFailure{"athens", Trial::Persians, 1, "event_125_descr_2", "event_125_descr_5"}));

// Leads the running game's city as one of another type, for as long as it lives.
class OtherCityType {
 public:
  // Both members take the present home before the game is given the changed copy.
  explicit OtherCityType(CityType type) : _home(Home()), _original(Home()) {
    _home.CityType = type;
    Game().RestoreModel(_home);
  }
  ~OtherCityType() { Game().RestoreModel(_original); }

 private:
  GameModel _home;
  // A reference and not a copy, so the destructor hands back the very model that the game had
  // before.
  const GameModel& _original;
};

TEST_F(TrialsTest, ACityOfAnotherTypeHearsOnlyTheWordsMeantForAll) {
  Begin("athens");
  // It needs a name: an unnamed object would be destroyed at the end of this line, and the city
  // would have its own type back before the first report.
  const OtherCityType mega(CityType::Mega);
  // A null key marks a trial with no words for such a city, whose report then reads NOT
  // IMPLEMENTED under the usual title of a failure.
  const std::pair<halcyon::Trial, const char*> failures[] = {{Trial::Persians, nullptr},
                                                             {Trial::Huns, nullptr},
                                                             {Trial::Rome, "event_125_descr_10"},
                                                             {Trial::Plague, "event_125_descr_16"}};
  for (const auto& [trial, key] : failures) {
    SCOPED_TRACE(static_cast<int>(trial));
    ReportTrial(trial, TrialOutcome::Failed);
    ExpectReport(BadNews("event_125_title_2"), key ? Failure("event_125_descr_2", key) : "NOT IMPLEMENTED");
  }
}

struct Reward {
  DifficultyLevel Difficulty;
  halcyon::Trial Trial;
  const char* Achievement;
  int Points;
  int Score;
};

class TrialRewardTest : public TrialsTest, public testing::WithParamInterface<Reward> {};

TEST_P(TrialRewardTest, IsPaidOnceWhateverTheReports) {
  const Reward& reward = GetParam();
  Begin("athens", reward.Difficulty);
  const int civPoints = Game().CivPoints;
  const std::string won = Text("event_125_descr", reward.Score);
  // The line about points appears only when there are some, so an easy win over the Dorians, worth
  // 0, shows the score alone.
  const std::string paid = "\n" + Text("event_civ_points", "+" + std::to_string(reward.Points));
  ReportTrial(reward.Trial, TrialOutcome::Won);
  ExpectReport(GoodNews("event_125_title"), reward.Points > 0 ? won + paid : won);
  EXPECT_EQ(Game().CivPoints, civPoints + reward.Points);
  EXPECT_TRUE(Game().TrialReward[reward.Trial]);
  EXPECT_TRUE(TakeLog(LogType::Warning, std::string(" ") + reward.Achievement + " "));

  // The second win repeats the score and the achievement but not the points, because TrialReward
  // already marks this trial as paid.
  ReportTrial(reward.Trial, TrialOutcome::Won);
  ExpectReport(GoodNews("event_125_title"), won);
  EXPECT_EQ(Game().CivPoints, civPoints + reward.Points);
  EXPECT_TRUE(TakeLog(LogType::Warning, std::string(" ") + reward.Achievement + " "));
}

// The score follows the difficulty alone, with 2, 5 and 10, whereas the points depend on the trial
// too: on Hard the Dorians pay 2 and the Arabs 18.
INSTANTIATE_TEST_SUITE_P(Difficulties, TrialRewardTest,
                         testing::Values(Reward{DifficultyLevel::Easy, Trial::Dorians, "achiv1ach", 0, 2},
                                         Reward{DifficultyLevel::Normal, Trial::Dorians, "achiv1ach", 1, 5},
                                         Reward{DifficultyLevel::Hard, Trial::Dorians, "achiv1ach", 2, 10},
                                         Reward{DifficultyLevel::Easy, Trial::Christians, "achiv7ach", 2, 2},
                                         Reward{DifficultyLevel::Normal, Trial::Scythians, "achiv6ach", 6, 5},
                                         Reward{DifficultyLevel::Hard, Trial::Arabs, "achiv10ach", 18, 10}));

TEST_F(TrialsTest, TwoTrialsDecidedBehindAnOpenWindowEachGetTheirReport) {
  Begin("athens");
  const int civPoints = Game().CivPoints;
  // This window keeps both reports back until a card is pressed. The blackboard has a single
  // TrialIndex, yet each report must still tell of its own trial, in the order in which they were
  // decided.
  Engine().ShowEventInQueue("DorianDefeat");
  ReportTrial(Trial::Persians, TrialOutcome::Won);
  ReportTrial(Trial::Christians, TrialOutcome::Failed);
  ASSERT_EQ(Showing(), "cards DorianDefeat");
  Press(2);

  ExpectReport(GoodNews("event_125_title"), Text("event_125_descr", 5) + "\n" + Text("event_civ_points", "+1"));
  EXPECT_EQ(Game().CivPoints, civPoints + 1);
  EXPECT_TRUE(TakeLog(LogType::Warning, " achiv2ach "));
  ExpectReport(BadNews("event_125_title_2"), Failure("event_125_descr_2", "event_125_descr_11"));
  EXPECT_EQ(Game().CivPoints, civPoints + 1);
  EXPECT_EQ(Showing(), "none");
}

TEST_F(TrialsTest, AReportOfNoTrialSaysSo) {
  Begin("athens");
  const int civPoints = Game().CivPoints;
  Blackboard().TrialIndex = 0;
  Engine().ShowEventInQueue("TrialsResult");
  EXPECT_TRUE(TakeLog(LogType::Error, "Trial not implemented: 0"));
  ExpectReport("NOT IMPLEMENTED", "NOT IMPLEMENTED");

  // A trial that is still undecided.
  Blackboard().TrialIndex = 2;
  // Index 2 means the Persians, whose trial has no outcome in this game, so the report has nothing
  // to tell and must not pay or mark a reward.
  Engine().ShowEventInQueue("TrialsResult");
  ExpectReport("NOT IMPLEMENTED", "NOT IMPLEMENTED");
  EXPECT_EQ(Game().CivPoints, civPoints);
  EXPECT_FALSE(Game().TrialReward[Trial::Persians]);
}

}  // namespace
}  // namespace halcyon
