#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "state/Enums.h"

namespace halcyon {

// The end of a game, won or lost: the medal, the nine trials and the score. Play may go on behind it.
class FinalScreenView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, title);
  HALCYON_CONTROL(Label, winTypeTitle);
  HALCYON_CONTROL(Label, message);
  HALCYON_CONTROL(Label, trialsTitle);
  HALCYON_CONTROL(Label, trialsValue);
  HALCYON_CONTROL(Label, rewardTitle);
  HALCYON_CONTROL(Label, rewardValue1);
  HALCYON_CONTROL(Label, rewardValue2);
  HALCYON_CONTROL(Image, rewardIcon);
  HALCYON_CONTROL(Image, cityIcon);
  HALCYON_CONTROL(Label, score);
  HALCYON_CONTROL(Button, closeButton);

 public:
  explicit FinalScreenView(Node* parent);

  void Show(FinalResult result);
  // Only hides: the queue of events and the game go on as they were.
  void Hide() { SetActive(false); }

 private:
  void UpdateScores(bool isWin, int winType);
  // Writes the victory's texts and returns the number of its grade, 1 the best.
  int ShowVictory();
};

}  // namespace halcyon
