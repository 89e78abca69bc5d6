/*
 * Greets the player with the turns for each medal, the goal, and a title, message and bonus suited
 * to the city's type. StyleOf picks the keys, the colour and the stat whose icon is drawn on both
 * shields. Show also arms _showTutorial, which the next Hide uses up to bring the first tutorial
 * hint.
 */
#include "events/views/WelcomeView.h"

#include "economy/StatSystem.h"
#include "events/Goals.h"
#include "ports/ITutorial.h"
#include "services/Colored.h"
#include "services/LocalizationSystem.h"

namespace halcyon {
namespace {

struct CityStyle {
  std::string_view Color;
  std::string_view Title;
  std::string_view Message;
  std::string_view Bonus;
  // A pointer to a StatSystem accessor, so that the table can name a stat without holding a
  // StatSystem; Show calls it on Stats().
  StatContext& (StatSystem::*Shield)() const;
};

// The styles are static, so the pointer stays valid after the return. For other types it is null,
// and Show then leaves the title, message, bonus and shields untouched.
const CityStyle* StyleOf(CityType type) {
  static const CityStyle culture{"blue", "common_win_culture_title", "common_win_culture_descr",
                                 "common_win_culture_style", &StatSystem::Culture};
  static const CityStyle war{"red", "common_win_army_title", "common_win_army_descr", "common_win_war_style",
                             &StatSystem::Army};
  static const CityStyle trade{"purple", "common_win_trade_title", "common_win_trade_descr", "common_win_trade_style",
                               &StatSystem::Gold};
  static const CityStyle mega{"green", "common_win_mega_title", "common_win_mega_descr", "common_win_mega_style",
                              &StatSystem::Population};
  switch (type) {
    case CityType::Culture: return &culture;
    case CityType::War: return &war;
    case CityType::Trade: return &trade;
    case CityType::Mega: return &mega;
    default: return nullptr;
  }
}

}  // namespace

void WinItemView::Setup(std::string title, std::string target, const Sprite& icon) {
  _title.SetText(std::move(title));
  _target.SetText(std::move(target));
  _icon.SetSprite(icon);
}

WelcomeView::WelcomeView(Node* parent) : Node(parent) {
  MakeModal(Layer::EventWindow);
  SetActive(false);
  for (std::size_t i = 0; i < MedalCount; ++i) _items.Add();
}

void WelcomeView::Show() {
  const GameContext& game = Game();
  const GameModel& home = game.Model();
  const int skipped = Goals::TurnsSkipped(game);
  for (int row = 0; row < static_cast<int>(MedalCount); ++row) {
    // The lowest grade has no turn of its own: it is won whenever the game is.
    std::string target = row == 0 ? Text("common_win_turn_default")
                                  : Text("common_win_turn", game.WinTurns[MedalCount - 1 - row] - skipped);
    _items.At(row).Setup(Goals::GradeName(static_cast<int>(MedalCount) - row), std::move(target), home.WinMedals[row]);
  }

  if (const CityStyle* style = StyleOf(home.CityType)) {
    _title.SetText(LocalizationSystem::ReplaceTags(Colored(style->Color, Text(style->Title))));
    _message.SetText(Text(style->Message));
    _bonus.SetText(LocalizationSystem::ReplaceTags(Colored(style->Color, Text(style->Bonus))));
    const Sprite& shield = (Stats().*style->Shield)().Model().Icon;
    _shield1.SetSprite(shield);
    _shield2.SetSprite(shield);
  }

  _goal.SetText(Goals::GoalText());
  _showTutorial = true;
  _closeButton.OnClick = [this] { Hide(); };
  SetActive(true);
}

void WelcomeView::Hide() {
  // The flag is cleared before the hint is asked for, so a repeated Hide, or one without a Show
  // before it, brings no hint.
  if (std::exchange(_showTutorial, false)) Tutorial().ShowHint(0);
  SetActive(false);
}

}  // namespace halcyon
