#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"

namespace halcyon {

// The realm at a glance: who rules it, by what paradigm and on what level, its goal, the grades of victory, its
// style, the nine trials and the score so far.
class OverviewSummaryOption : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, realm);
  HALCYON_CONTROL(Label, ruler);
  HALCYON_CONTROL(Label, paradigm);
  HALCYON_CONTROL(Label, difficulty);
  HALCYON_CONTROL(Image, bannerIcon);
  // Each icon opens its tooltip.
  HALCYON_CONTROL(Image, paradigmIcon);
  HALCYON_CONTROL(Image, paradigmGround);
  HALCYON_CONTROL(Button, paradigmButton);
  HALCYON_CONTROL(Image, difficultyIcon);
  HALCYON_CONTROL(Button, difficultyButton);
  HALCYON_CONTROL(Label, goal);
  HALCYON_CONTROL(Label, turns);
  HALCYON_CONTROL(Label, style);
  HALCYON_CONTROL(Label, bonuses);
  HALCYON_CONTROL(Label, trials);
  HALCYON_CONTROL(Label, score);

 public:
  explicit OverviewSummaryOption(Node* parent);

  void Show();
  void Hide();

 private:
  enum class Tip { None, Paradigm, Difficulty };

  void Toggle(Tip tip);
  void ShowTip(Tip tip);
  void HideTip();
  std::string ParadigmTooltip() const;
  std::string DifficultyTooltip() const;

  Tip _shownTip = Tip::None;
};

}  // namespace halcyon
