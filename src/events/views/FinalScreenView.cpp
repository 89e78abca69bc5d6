/*
 * Fills and shows the screen that ends a game. Show writes what both results share, then either
 * the defeat's texts or, through ShowVictory, those of the city type and the grade reached. Both
 * ways record the winning turn in the game and pass through UpdateScores for the trials and the
 * score. The grade number that comes out picks the title of the reward.
 */
#include "events/views/FinalScreenView.h"

#include <algorithm>
#include <array>
#include <utility>

#include "events/Goals.h"
#include "services/AchievementsSystem.h"
#include "services/Colored.h"
#include "services/LocalizationSystem.h"
#include "services/SoundSystem.h"
#include "state/GameState.h"

namespace halcyon {
namespace {

const Sprite WoodenMedal{"medals/wooden"};
// Uses the same numbering as the value ShowVictory returns, where 1 is the best.
constexpr int DefeatGrade = 6;
// An end this early is an achievement of its own.
constexpr int EarliestTurns = 2;

// The trials in the order in which they come in a game, with their labels: the Scythians before the Christians.
constexpr std::array<std::pair<std::string_view, Trial>, CountOf<Trial>> TrialLines{{
    {"common_final_view_39", Trial::Dorians},
    {"common_final_view_40", Trial::Persians},
    {"common_final_view_41", Trial::MarchEastward},
    {"common_final_view_42", Trial::Rome},
    {"common_final_view_44", Trial::Scythians},
    {"common_final_view_43", Trial::Christians},
    {"common_final_view_45", Trial::Huns},
    {"common_final_view_46", Trial::Plague},
    {"common_final_view_47", Trial::Arabs},
}};

struct VictoryTexts {
  std::string_view TypeTitle;
  std::string_view Message;
  std::string_view Reward;
};

// The tables are static, so the returned pointer stays valid. A city type without victory texts
// gives null, which the caller has to check.
const VictoryTexts* VictoryOf(CityType type) {
  static constexpr VictoryTexts war{"common_final_view_17", "common_final_view_23", "common_final_view_13"};
  static constexpr VictoryTexts culture{"common_final_view_15", "common_final_view_22", "common_final_view_16"};
  static constexpr VictoryTexts trade{"common_final_view_18", "common_final_view_23", "common_final_view_19"};
  static constexpr VictoryTexts mega{"common_final_view_20", "common_final_view_23", "common_final_view_21"};
  switch (type) {
    case CityType::War: return &war;
    case CityType::Culture: return &culture;
    case CityType::Trade: return &trade;
    case CityType::Mega: return &mega;
    default: return nullptr;
  }
}

}  // namespace

FinalScreenView::FinalScreenView(Node* parent) : Node(parent) {
  MakeModal(Layer::EventWindow);
  SetActive(false);
}

void FinalScreenView::Show(FinalResult result) {
  GameContext& game = Game();
  _title.SetText(Text("final_menu_title_game_over"));
  _trialsTitle.SetText(Text("common_final_view_1"));
  // Emptied on each showing, because a defeat does not write it and the title of an earlier
  // victory would otherwise remain.
  _winTypeTitle.SetText({});
  _cityIcon.SetSprite(game.CityBanner());

  int grade = DefeatGrade;
  if (result == FinalResult::Defeat) {
    _title.SetText(LocalizationSystem::ReplaceTags(Colored("red", Text("common_final_view_2"))));
    _message.SetText(Text("common_final_view_3"));
    _rewardValue1.SetText(Text("common_final_view_4"));
    _rewardValue2.SetText(Text("common_final_view_5"));
    game.WinInTurn.SetValue(0);
    UpdateScores(false, 0);
    _rewardIcon.SetSprite(WoodenMedal);
  } else {
    grade = ShowVictory();
  }

  _rewardTitle.SetText(Goals::GradeName(grade));
  _closeButton.OnClick = [this] { Hide(); };
  SetActive(true);
  Sounds().PlaySound(SoundEffect::Cheering);
  // An end on turn 2 still counts and one on turn 3 does not, whether the game was won or lost.
  if (game.TurnUnscaled() <= EarliestTurns) AchievementsSystem::Unlock("achiv22ach");
}

// Two scales meet here: WinGrade counts upwards to BestGrade, while the returned number counts
// down to 1. BestGrade gives 1, the grade below it gives 2, and grades 1 and 0 both give
// BestGrade.
int FinalScreenView::ShowVictory() {
  GameContext& game = Game();
  // Stored first, since the reward text below reads the turn back.
  game.WinInTurn.SetValue(game.TurnUnscaled());
  if (const VictoryTexts* texts = VictoryOf(game.Model().CityType)) {
    _winTypeTitle.SetText(LocalizationSystem::ReplaceTags(Colored("green", Text(texts->TypeTitle))));
    _message.SetText(Text(texts->Message));
    _rewardValue1.SetText(Text(texts->Reward, game.WinInTurn.Value()));
  }

  const int grade = Goals::WinGrade(game);
  // Taken off the turn named for the missed grade: a limit of 120 with 10 turns skipped is shown
  // as 110. The limits start with the best grade, so the grade just below BestGrade reads index 0
  // and grade 1 reads index BestGrade - 2.
  const int skipped = Goals::TurnsSkipped(game);
  if (grade == Goals::BestGrade) {
    _rewardValue2.SetText(Text("common_final_view_24"));
  } else if (grade > 0) {
    // The turn of the grade above, which was missed.
    _rewardValue2.SetText(Text("common_final_view_14", game.WinTurns[Goals::BestGrade - 1 - grade] - skipped));
    // Replaces the message of the city type, so it has to come after that one is set.
    if (grade == 1) _message.SetText(Text("common_final_view_25"));
  }
  UpdateScores(true, grade);
  _rewardIcon.SetSprite(game.Model().WinMedals[Goals::MedalIndex(grade)]);
  // Grades count from the best, and a victory past every medal's turn ranks with the last.
  return Goals::BestGrade + 1 - std::max(grade, 1);
}

void FinalScreenView::UpdateScores(bool isWin, int winType) {
  const GameContext& game = Game();
  std::string lines;
  for (const auto& [label, trial] : TrialLines) {
    // The break goes before each line but the first, so the text does not end in an empty line.
    if (!lines.empty()) lines += '\n';
    lines.append(Text(label)).append("<pos=75%>").append(Goals::TrialResult(game, trial));
  }
  _trialsValue.SetText(std::move(lines));
  _score.SetText(Goals::ScoreText(game, isWin, winType));
}

}  // namespace halcyon
