/*
 * Gives the scene loader a screen to drive through ILoadingScreen: whether it shows, how opaque it
 * is and how far the loading has come.
 */
#pragma once

#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "shell/SceneLoadSystem.h"

namespace halcyon {

// The loading screen.
class LoadingView : public Node, public ILoadingScreen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(float alpha MEMBER _alpha NOTIFY changed)
  HALCYON_CONTROL(Image, cityIcon);
  HALCYON_CONTROL(Label, cityName);
  HALCYON_CONTROL(Image, progressBar);
  HALCYON_CONTROL(Label, progressBarText);

 public:
  LoadingView();

  void Show(const GameModel& city) override;
  void Hide() override { SetActive(false); }
  void SetAlpha(float alpha) override { Assign(_alpha, alpha); }
  void UpdateProgressBar(float progress) override;
  void ShowClickAnywhereText() override;

 private:
  // Show and Hide leave it alone, so whoever shows the screen sets the alpha too.
  float _alpha = 0;
};

}  // namespace halcyon
