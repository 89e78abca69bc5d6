/*
 * Turns the state of a game into a grade, a score and the texts that show them. WinGrade rates the
 * turn against the game's limits, and Score takes a grade as winType. Score and MaxScore build on
 * the same trial weight, grade points and difficulty factor, so a change to one must be matched in
 * the other. ScoreText joins them and, on a victory, also unlocks achievements.
 */
#include "events/Goals.h"

#include <algorithm>

#include "services/AchievementsSystem.h"
#include "services/Colored.h"
#include "services/LocalizationSystem.h"
#include "state/GameState.h"

namespace halcyon::Goals {
namespace {

constexpr int GradePoints = 10;

// Twice the real factor, so that Easy's one half stays a whole number; callers multiply first and
// halve last. Grade 3 gives 3 * 10 * 1 / 2 = 15 on Easy, 30 by default and 60 on Hard.
int GradeFactorTimesTwo(DifficultyLevel difficulty) {
  switch (difficulty) {
    case DifficultyLevel::Easy: return 1;
    case DifficultyLevel::Hard: return 4;
    default: return 2;
  }
}

bool StartsLate(const GameContext& game) {
  return game.Model().CityType == CityType::War || game.Model().CityType == CityType::Trade;
}

}  // namespace

int TurnsSkipped(const GameContext& game) { return game.Turn.Value() - game.TurnUnscaled(); }

int WinGrade(const GameContext& game) {
  const auto* const first = std::ranges::find_if(game.WinTurns, [&](int last) { return game.Turn.Value() <= last; });
  // The first limit not yet passed sets the grade: the third gives 5 - 2 = 3, and a turn equal to
  // a limit still meets it. The limits must stand in rising order.
  return BestGrade - static_cast<int>(first - game.WinTurns.begin());
}

// Grades 1 and 0 share medal 0; grade 5 gets medal 4.
int MedalIndex(int grade) { return std::max(grade - 1, 0); }

std::string GradeName(int number) { return Text("common_win_condition_" + std::to_string(number)); }

std::string GoalText() {
  switch (Game().Model().CityType) {
    case CityType::War: return LocalizationSystem::ReplaceTags(Colored("red", Text("common_win_army_all_goals")));
    case CityType::Trade: return LocalizationSystem::ReplaceTags(Colored("red", Text("common_win_trade_all_goals")));
    case CityType::Culture:
      return LocalizationSystem::ReplaceTags(Colored("red", Text("common_win_culture_all_goals")));
    default: return "NOT IMPLEMENTED";
  }
}

std::string TrialResult(const GameContext& game, Trial trial) {
  switch (game.TrialStatus[trial]) {
    case TrialOutcome::Won: return LocalizationSystem::ReplaceTags(Colored("green", Text("common_final_view_37")));
    case TrialOutcome::Failed: return LocalizationSystem::ReplaceTags(Colored("red", Text("common_final_view_36")));
    default: return LocalizationSystem::ReplaceTags(Colored("#767676", Text("common_final_view_35")));
  }
}

int Score(const GameContext& game, bool isWin, int winType) {
  const int weight = game.TrialScore();
  const auto trials = std::ranges::count(game.TrialStatus, TrialOutcome::Won);
  const int bonus = isWin && !game.IsBizantia.Value() ? weight : 0;
  // These points follow winType alone, whatever isWin says; a winType of 0 adds none.
  const int gradePoints = winType * GradePoints * GradeFactorTimesTwo(game.Difficulty) / 2;
  return bonus + weight * static_cast<int>(trials) + gradePoints;
}

int MaxScore(const GameContext& game) {
  const int weight = game.TrialScore();
  const int all = (static_cast<int>(CountOf<Trial>) + 1) * weight +
                  BestGrade * GradePoints * GradeFactorTimesTwo(game.Difficulty) / 2;
  // War and Trade cities can reach one weight less.
  return StartsLate(game) ? all - weight : all;
}

std::string ScoreText(const GameContext& game, bool isWin, int winType) {
  const int score = Score(game, isWin, winType);
  if (isWin) UnlockAchievements(game, score);
  return Text("common_final_view_49", score, MaxScore(game));
}

void UnlockAchievements(const GameContext& game, int score) {
  const CityType type = game.Model().CityType;
  switch (type) {
    case CityType::War: AchievementsSystem::Unlock("achiv13ach"); break;
    case CityType::Trade: AchievementsSystem::Unlock("achiv20ach"); break;
    case CityType::Culture: AchievementsSystem::Unlock("achiv12ach"); break;
    default: break;
  }
  // The steps add up: a score of 95 passes both of these and stops before 150.
  if (score >= 40) AchievementsSystem::Unlock("achiv14ach");
  if (score >= 90) AchievementsSystem::Unlock("achiv15ach");
  if (score < 150) return;
  AchievementsSystem::Unlock("achiv16ach");
  // The best score on the hardest level, for each type.
  if (score == 200 && type == CityType::Culture) AchievementsSystem::Unlock("achiv18ach");
  // Exact matches, so a change to the points in Score must be carried over here.
  if (score == 190 && type == CityType::Trade) AchievementsSystem::Unlock("achiv21ach");
  if (score == 190 && type == CityType::War) AchievementsSystem::Unlock("achiv17ach");
}

}  // namespace halcyon::Goals
