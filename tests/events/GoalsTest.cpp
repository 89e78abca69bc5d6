/*
 * Checks how a finished game is graded, scored and shown on the final screen, and what the welcome
 * screen announces at the start. The tests start a game, write turn, trials and flags straight
 * into its state, show a view and compare its widgets with localized text. Requested achievements
 * are read from the warning log, so they are taken after a showing before the next one is judged.
 * Turns are stored on a common timeline, while Sparta and Corinth display them 24 lower.
 */
#include "economy/StatSystem.h"
#include "events/Goals.h"
#include "events/views/FinalScreenView.h"
#include "events/views/WelcomeView.h"
#include "services/Colored.h"
#include "support/GameTest.h"

namespace halcyon {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

// Hears which central hints the tutorial is asked for.
class HintSpy final : public GameSystem, public ITutorial {
 public:
  // Registers the spy as the tutorial service, so that hints asked for through ITutorial land in
  // Hints. A test has to call this itself before a view asks for one.
  void Initialize() override { Add<ITutorial>(*this); }
  void ShowHint(int index) override { Hints.push_back(index); }

  std::vector<int> Hints;
};

class GoalsTest : public GameTest {
 protected:
  // May be called several times in one test. The final screen is rebuilt for each game, so nothing
  // shown for an earlier case carries over.
  void Begin(std::string_view home, DifficultyLevel difficulty = DifficultyLevel::Normal) {
    StartGame(home, difficulty);
    _final.emplace(nullptr);
  }

  // Wins the trials whose enum value is below count and fails the others, leaving none undecided:
  // 6 wins the values 0 to 5, and 0 fails them all.
  static void WinTrials(int count) {
    for (const Trial trial : AllOf<Trial>()) {
      Game().TrialStatus[trial] = static_cast<int>(trial) < count ? TrialOutcome::Won : TrialOutcome::Failed;
    }
  }
  // The views hold text whose tags are already replaced, so an expected text needs the same
  // replacement before the two can be equal.
  static std::string Colour(std::string_view colour, std::string_view text) {
    return LocalizationSystem::ReplaceTags(Colored(colour, text));
  }
  // Takes every achievement that was asked for, in order.
  std::vector<std::string> TakeAchievements() {
    std::vector<std::string> unlocked;
    // The result follows the order of this list, not the order of the requests, so expected lists
    // have to be written in it too. An id that is not listed here goes unnoticed.
    for (const char* id : {"achiv12ach", "achiv13ach", "achiv14ach", "achiv15ach", "achiv16ach", "achiv17ach",
                           "achiv18ach", "achiv20ach", "achiv21ach", "achiv22ach"}) {
      if (TakeLog(LogType::Warning, "The achievement " + std::string(id) + " stays locked")) unlocked.emplace_back(id);
    }
    return unlocked;
  }

  std::optional<FinalScreenView> _final;
};

TEST_F(GoalsTest, AVictoryIsGradedByItsTurnAndScoredByTrialsLevelAndGrade) {
  struct Case {
    std::string_view Home;
    DifficultyLevel Difficulty;
    int Turn;
    int TrialsWon;
    int Score;
    int Maximum;
    int Grade;  // as the player counts them, 1 the best
    // An index into WinMedals, which runs against the grade: grade 1 has medal 4 and grade 3 has
    // medal 2, so the two add up to 5.
    int Medal;
    int ShownTurn;
    std::vector<std::string> Achievements;
  };
  // On Normal a win brings 5, a won trial 5 and the best grade 50, so the first case gives 5 + 6 *
  // 5 + 50 = 85. Hard doubles that: Athens with nine trials reaches 2 * (5 + 45 + 50) = 200. The
  // maximum of the other two cities is 190, which Corinth reaches with eight trials.
  const Case cases[] = {
      {"athens", DifficultyLevel::Normal, 279, 6, 85, 100, 1, 4, 279, {"achiv12ach", "achiv14ach"}},
      {"sparta",
       DifficultyLevel::Hard,
       292,
       9,
       160,
       190,
       3,
       2,
       268,
       {"achiv13ach", "achiv14ach", "achiv15ach", "achiv16ach"}},
      {"sparta", DifficultyLevel::Easy, 292, 9, 35, 43, 3, 2, 268, {"achiv13ach"}},
      {"corinth",
       DifficultyLevel::Hard,
       280,
       8,
       190,
       190,
       1,
       4,
       256,
       {"achiv14ach", "achiv15ach", "achiv16ach", "achiv20ach", "achiv21ach"}},
      {"athens",
       DifficultyLevel::Hard,
       280,
       9,
       200,
       200,
       1,
       4,
       280,
       {"achiv12ach", "achiv14ach", "achiv15ach", "achiv16ach", "achiv18ach"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Home << " at turn " << c.Turn);
    Begin(c.Home, c.Difficulty);
    // The grade follows the stored turn, not the shown one: 280 is the last turn of grade 1, 290
    // of grade 2, 295 of grade 3 and 300 of grade 4. Corinth at 280 therefore still gets the best
    // grade, though its screen says 256.
    Game().Turn.SetValue(c.Turn);
    WinTrials(c.TrialsWon);

    _final->Show(FinalResult::Victory);
    EXPECT_TRUE(_final->IsVisible());
    EXPECT_EQ(_final->score()->Text(), Text("common_final_view_49", c.Score, c.Maximum));
    EXPECT_EQ(_final->rewardTitle()->Text(), Text("common_win_condition_" + std::to_string(c.Grade)));
    EXPECT_EQ(_final->rewardIcon()->GetSprite(), Home().WinMedals[c.Medal]);
    EXPECT_EQ(Game().WinInTurn.Value(), c.ShownTurn);
    EXPECT_THAT(TakeAchievements(), ElementsAreArray(c.Achievements));
  }
}

TEST_F(GoalsTest, TheMissedTurnOfTheGradeAboveIsShownAsThePlayerCountsTurns) {
  Begin("sparta", DifficultyLevel::Hard);
  // Turn 292 earns the third grade and misses the second by two turns. The last turn of that grade
  // is shown as 290 - 24 = 266, next to the player's own 292 - 24 = 268.
  Game().Turn.SetValue(292);
  _final->Show(FinalResult::Victory);
  TakeAchievements();
  EXPECT_EQ(_final->rewardValue2()->Text(), Text("common_final_view_14", 266));
  EXPECT_EQ(_final->rewardValue1()->Text(), Text("common_final_view_13", 268));
  EXPECT_EQ(_final->winTypeTitle()->Text(), Colour("green", Text("common_final_view_17")));

  // One turn past the last medal, so the turn named as missed is 300 - 24 = 276.
  Game().Turn.SetValue(301);
  _final->Show(FinalResult::Victory);
  TakeAchievements();
  EXPECT_EQ(_final->rewardValue2()->Text(), Text("common_final_view_14", 276)) << "the last medal's turn";
  EXPECT_EQ(_final->message()->Text(), Text("common_final_view_25"));
}

TEST_F(GoalsTest, AVictoryAfterTheLastTurnEarnsNoGradeAndKeepsTheLineBefore) {
  Begin("athens");
  // With no trial won, only the win bonus and the grade can score, which lets the 5 points below
  // be the bonus and nothing else.
  WinTrials(0);
  Game().Turn.SetValue(280);
  _final->Show(FinalResult::Victory);
  // Kept from a victory that earned a grade. The same screen is shown again below, and without a
  // grade this line is not rewritten, so the old text has to survive.
  const std::string before = _final->rewardValue2()->Text();
  // Drops what the first victory asked for, so that the last check sees the second one alone.
  TakeAchievements();

  Game().Turn.SetValue(305);
  _final->Show(FinalResult::Victory);
  EXPECT_EQ(_final->score()->Text(), Text("common_final_view_49", 5, 100)) << "the win bonus alone";
  EXPECT_EQ(_final->rewardIcon()->GetSprite(), Home().WinMedals[0]);
  EXPECT_EQ(_final->rewardTitle()->Text(), Text("common_win_condition_5"));
  EXPECT_EQ(_final->rewardValue2()->Text(), before);
  EXPECT_THAT(TakeAchievements(), ElementsAreArray({"achiv12ach"}));
}

TEST_F(GoalsTest, TheEasternEmpireEarnsNoWinBonusAndShowsItsBanner) {
  Begin("athens");
  // The same game as the first graded case, which scores 85. The flag set below takes away the 5
  // of the win bonus, while the maximum stays 100.
  Game().Turn.SetValue(279);
  WinTrials(6);
  Game().IsBizantia.SetValue(true);
  _final->Show(FinalResult::Victory);
  EXPECT_EQ(_final->score()->Text(), Text("common_final_view_49", 80, 100));
  EXPECT_EQ(_final->cityIcon()->GetSprite(), Home().BizantiaIcon);
  TakeAchievements();
}

TEST_F(GoalsTest, ADefeatCountsOnlyTheTrialsAndUnlocksNothingOfTheScore) {
  Begin("athens");
  Game().Turn.SetValue(150);
  // Six trials give 6 * 5 = 30. Neither the win bonus nor a grade is added to a defeat, and no
  // winning turn is recorded.
  WinTrials(6);
  _final->Show(FinalResult::Defeat);
  EXPECT_EQ(_final->title()->Text(), Colour("red", Text("common_final_view_2")));
  EXPECT_EQ(_final->rewardIcon()->GetSprite().Name, "medals/wooden");
  EXPECT_EQ(_final->rewardTitle()->Text(), Text("common_win_condition_6"));
  EXPECT_EQ(_final->score()->Text(), Text("common_final_view_49", 30, 100));
  EXPECT_EQ(Game().WinInTurn.Value(), 0);
  EXPECT_THAT(TakeAchievements(), IsEmpty());

  EXPECT_TRUE(_final->closeButton()->click());
  EXPECT_FALSE(_final->IsVisible());
}

TEST_F(GoalsTest, AGameOverWithinTwoTurnsIsAnAchievementOfItsOwn) {
  Begin("sparta");
  // Sparta counts this as 26 - 24 = 2, its second turn.
  Game().Turn.SetValue(26);
  _final->Show(FinalResult::Defeat);
  EXPECT_THAT(TakeAchievements(), ElementsAreArray({"achiv22ach"}));
}

TEST_F(GoalsTest, TrialsReadWonFailedOrNotYetInTheirOrderOfHistory) {
  Begin("athens");
  // The stored numbers are cast to the enum so that both 0 and 1 are covered: they read as the
  // same grey text.
  const std::pair<int, std::string> outcomes[] = {
      {0, Colour("#767676", Text("common_final_view_35"))},
      {1, Colour("#767676", Text("common_final_view_35"))},
      {2, Colour("red", Text("common_final_view_36"))},
      {3, Colour("green", Text("common_final_view_37"))},
  };
  for (const auto& [stored, text] : outcomes) {
    Game().TrialStatus[Trial::Huns] = static_cast<TrialOutcome>(stored);
    EXPECT_EQ(Goals::TrialResult(Game(), Trial::Huns), text) << stored;
  }

  Game().TrialStatus[Trial::Scythians] = TrialOutcome::Won;
  Game().Turn.SetValue(100);
  _final->Show(FinalResult::Defeat);
  const std::string lines = _final->trialsValue()->Text();
  // All trials share one text, so their order is read from the positions of their names. Cutting
  // the text at this name makes the result that follows belong to the Scythians.
  const auto scythians = lines.find(Text("common_final_view_44"));
  EXPECT_LT(scythians, lines.find(Text("common_final_view_43"))) << "the Scythians come before the Christians";
  EXPECT_THAT(lines.substr(scythians), testing::StartsWith(Text("common_final_view_44") + "<pos=75%>" +
                                                           Colour("green", Text("common_final_view_37"))));
}

TEST_F(GoalsTest, TheWelcomeShowsTheGradesLowestFirstWithTheirShownTurns) {
  struct Case {
    std::string_view Home;
    std::array<int, 4> Targets;
  };
  // Corinth's targets are those of Athens less 24: 300 becomes 276 and 280 becomes 256.
  for (const Case& c : {Case{"corinth", {276, 271, 266, 256}}, Case{"athens", {300, 295, 290, 280}}}) {
    SCOPED_TRACE(c.Home);
    Begin(c.Home);
    WelcomeView welcome(nullptr);
    welcome.Show();
    // The lowest row has no turn to beat, so its text carries no number and Targets has no entry
    // for it.
    EXPECT_EQ(welcome.items()->At(0).target()->Text(), Text("common_win_turn_default"));
    EXPECT_EQ(welcome.items()->At(0).title()->Text(), Text("common_win_condition_5"));
    // Targets starts with row 1, hence the row - 1, while the medal index is the row itself.
    for (int row = 1; row < 5; ++row) {
      EXPECT_EQ(welcome.items()->At(row).target()->Text(), Text("common_win_turn", c.Targets[row - 1])) << row;
      EXPECT_EQ(welcome.items()->At(row).icon()->GetSprite(), Home().WinMedals[row]);
    }
    EXPECT_EQ(welcome.items()->At(4).title()->Text(), Text("common_win_condition_1"));
  }
}

TEST_F(GoalsTest, TheWelcomeSpeaksInTheColourAndEmblemOfTheCityType) {
  struct Case {
    std::string_view Home;
    std::string_view Colour;
    std::string Title;
    std::string Message;
    std::string Style;
    std::string Goal;
    // A pointer to a member function rather than an icon, because the table is built before the
    // games of its cases start. The stat is looked up in the running game each time.
    StatContext& (StatSystem::*Emblem)() const;
  };
  // Sparta's style key says war where its other keys say army, so the keys are written out in full
  // instead of being built from one word.
  const Case cases[] = {
      {"athens", "blue", "common_win_culture_title", "common_win_culture_descr", "common_win_culture_style",
       "common_win_culture_all_goals", &StatSystem::Culture},
      {"sparta", "red", "common_win_army_title", "common_win_army_descr", "common_win_war_style",
       "common_win_army_all_goals", &StatSystem::Army},
      {"corinth", "purple", "common_win_trade_title", "common_win_trade_descr", "common_win_trade_style",
       "common_win_trade_all_goals", &StatSystem::Gold},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Home);
    Begin(c.Home);
    WelcomeView welcome(nullptr);
    welcome.Show();
    EXPECT_EQ(welcome.title()->Text(), Colour(c.Colour, Text(c.Title)));
    EXPECT_EQ(welcome.message()->Text(), Text(c.Message));
    EXPECT_EQ(welcome.bonus()->Text(), Colour(c.Colour, Text(c.Style)));
    EXPECT_EQ(welcome.goal()->Text(), Colour("red", Text(c.Goal)));
    const Sprite& emblem = (Stats().*c.Emblem)().Model().Icon;
    EXPECT_EQ(welcome.shield1()->GetSprite(), emblem);
    EXPECT_EQ(welcome.shield2()->GetSprite(), emblem);
  }
}

TEST_F(GoalsTest, ClosingTheWelcomeShowsTheFirstHintOnce) {
  Begin("sparta");
  // Declared before the view so that it outlives it: locals are destroyed in reverse order.
  HintSpy spy;
  spy.Initialize();
  WelcomeView welcome(nullptr);
  welcome.Show();
  EXPECT_EQ(welcome.title()->Text(), Colour("red", Text("common_win_army_title")));
  EXPECT_EQ(welcome.shield1()->GetSprite(), Stats().Army().Model().Icon);
  EXPECT_EQ(welcome.goal()->Text(), Colour("red", Text("common_win_army_all_goals")));

  EXPECT_TRUE(welcome.closeButton()->click());
  EXPECT_FALSE(welcome.IsVisible());
  // Hiding a view that is already closed must not ask for the hint again, so the spy ends with a
  // single 0.
  welcome.Hide();
  EXPECT_THAT(spy.Hints, ElementsAreArray({0}));
}

}  // namespace
}  // namespace halcyon
