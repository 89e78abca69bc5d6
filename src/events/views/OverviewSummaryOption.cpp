/*
 * Fills a single page with the realm's name, ruler, goal, victory grades, style, trials and score,
 * all read afresh from the game state on each Show. Two icons explain themselves through the
 * tooltip system, by tap on mobile and by hover elsewhere. _shownTip remembers which tooltip this
 * panel opened, so that it closes only its own and a second tap on the same icon closes it.
 */
#include "events/views/OverviewSummaryOption.h"

#include "events/Goals.h"
#include "platform/RichText.h"
#include "services/Colored.h"
#include "services/LocalizationSystem.h"
#include "services/TooltipSystem.h"
#include "state/Config.h"
#include "state/GameState.h"

namespace halcyon {
namespace {

const Per<DifficultyLevel, Sprite> DifficultyIcons{
    {{Sprite{"icons/olive"}, Sprite{"icons/crested-helmet"}, Sprite{"icons/crossed-swords"}}}};

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    // The break goes before a line and only once there is text, so the result has no trailing
    // newline.
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

}  // namespace

OverviewSummaryOption::OverviewSummaryOption(Node* parent) : Node(parent) {
  SetActive(false);
  const std::pair<Button*, Tip> icons[] = {{&_paradigmButton, Tip::Paradigm}, {&_difficultyButton, Tip::Difficulty}};
  for (const auto& [button, tip] : icons) {
    // The tap handler has to do both opening and closing, where hovering has separate events for
    // the two.
    if (Config::IsMobile()) {
      button->OnClick = [this, tip] { Toggle(tip); };
    } else {
      button->OnEnter = [this, tip] { ShowTip(tip); };
      button->OnExit = [this] { HideTip(); };
    }
  }
}

void OverviewSummaryOption::Show() {
  const GameContext& game = Game();
  const GameModel& home = game.Model();
  _bannerIcon.SetSprite(game.CityBanner());
  _realm.SetText(Texts().GetCityName(home.Id));
  _ruler.SetText(Text("overview_summary_ruler", RichText::Escape(game.RulerName)));
  _paradigm.SetText(Text("overview_summary_paradigm"));
  _difficulty.SetText(Text("overview_summary_difficulty"));
  // Without a paradigm an empty sprite is set, so that no earlier picture stays behind.
  _paradigmIcon.SetSprite(game.SelectedParadigm ? game.SelectedParadigm->Icon : Sprite{});
  _paradigmGround.SetSprite(game.SelectedParadigm ? game.SelectedParadigm->Background : Sprite{});
  _difficultyIcon.SetSprite(DifficultyIcons[game.Difficulty]);

  _goal.SetText(Goals::GoalText());

  const int skipped = Goals::TurnsSkipped(game);
  std::vector<std::string> grades;
  for (int grade = 1; grade < static_cast<int>(MedalCount); ++grade) {
    // Grades count from 1 and WinTurns from 0, so grade 1 reads WinTurns[0]. With 100 there and 10
    // turns skipped, the line says 90. The last grade has no entry and is added after the loop.
    grades.push_back("<pos=10%>" + Goals::GradeName(grade) + "<pos=65%>" +
                     Text("common_win_turn", game.WinTurns[grade - 1] - skipped));
  }
  grades.push_back("<pos=10%>" + Goals::GradeName(MedalCount) + "<pos=65%>" + Text("common_win_turn_default"));
  _turns.SetText(Joined(grades));

  switch (home.CityType) {
    case CityType::Culture:
      _style.SetText(LocalizationSystem::ReplaceTags(Colored("blue", Text("common_win_culture_style"))));
      break;
    case CityType::War:
      _style.SetText(LocalizationSystem::ReplaceTags(Colored("red", Text("common_win_war_style"))));
      break;
    case CityType::Trade:
      _style.SetText(LocalizationSystem::ReplaceTags(Colored("blue", Text("common_win_trade_style"))));
      break;
    default: break;
  }
  _bonuses.SetText(Text("city_features_descr_" + home.Id));

  std::vector<std::string> trials;
  for (const Trial trial : AllOf<Trial>()) {
    // The text keys run on from 39 in enum order: a trial with the value 2 reads
    // common_final_view_41. A change to the order of Trial would shift the names.
    trials.push_back(Text("common_final_view_" + std::to_string(39 + static_cast<int>(trial))) + "<pos=65%>" +
                     Goals::TrialResult(game, trial));
  }
  _trials.SetText(Joined(trials));
  _score.SetText(Goals::ScoreText(game, /*isWin=*/false, 0));
  SetActive(true);
}

void OverviewSummaryOption::Hide() {
  // The tooltip is shown through Tooltips() and not by this node, so it is closed explicitly. With
  // no tip open this does nothing, so Hide may be called at any time.
  HideTip();
  SetActive(false);
}

void OverviewSummaryOption::Toggle(Tip tip) {
  // This must be read before HideTip, which resets _shownTip. IsShown is asked as well, so that a
  // tap opens the tooltip again if it is no longer on screen.
  const bool wasShown = _shownTip == tip && Tooltips().IsShown();
  HideTip();
  if (!wasShown) ShowTip(tip);
}

void OverviewSummaryOption::ShowTip(Tip tip) {
  Tooltips().Show(tip == Tip::Paradigm ? ParadigmTooltip() : DifficultyTooltip(), /*right=*/true);
  _shownTip = tip;
}

void OverviewSummaryOption::HideTip() {
  // Another view's tooltip is left alone when this panel has opened none.
  if (_shownTip != Tip::None) Tooltips().Hide();
  _shownTip = Tip::None;
}

std::string OverviewSummaryOption::ParadigmTooltip() const {
  const Paradigm* paradigm = Game().SelectedParadigm;
  if (!paradigm) return {};
  return LocalizationSystem::ReplaceTags(
      Colored(TooltipSystem::TitleNormalColor, "<b>" + Text("paradigm_name_" + paradigm->Id) + "</b>") + "\n" +
      Texts().ConvertEffects(paradigm->Effects));
}

std::string OverviewSummaryOption::DifficultyTooltip() const {
  // The name comes from the label, so Show must have filled it first.
  return LocalizationSystem::ReplaceTags(
      Colored(TooltipSystem::TitleNormalColor, "<b>" + _difficulty.Text() + "</b>") + "\n" +
      Text("common_difficulty_" + std::to_string(static_cast<int>(Game().Difficulty))));
}

}  // namespace halcyon
