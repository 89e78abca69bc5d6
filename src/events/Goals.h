#pragma once

#include <string>

#include "state/GameContext.h"

// How a game is judged: the goal of the city's type, the trials, the grade of a victory and the score.
namespace halcyon::Goals {

// By how many turns the city's history starts late: the shown turn is the turn less this.
int TurnsSkipped(const GameContext& game);
// The grade of a victory by the first medal's turn, down to 1 by the last, 0 after it.
constexpr int BestGrade = 5;
int WinGrade(const GameContext& game);
// The medal of that grade, 0 the lowest.
int MedalIndex(int grade);

// The name of a grade of victory as the player counts them, 1 the best; 6 stands for a defeat.
std::string GradeName(int number);
std::string GoalText();
std::string TrialResult(const GameContext& game, Trial trial);
// With a victory, the win bonus (unless the eastern empire was chosen) and the grade's points count too.
int Score(const GameContext& game, bool isWin, int winType);
int MaxScore(const GameContext& game);
// The score line; a victory also unlocks the score's achievements.
std::string ScoreText(const GameContext& game, bool isWin, int winType);
void UnlockAchievements(const GameContext& game, int score);

}  // namespace halcyon::Goals
