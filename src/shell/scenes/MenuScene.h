#pragma once

#include "platform/Scene.h"
#include "shell/SetupGameSystem.h"
#include "shell/views/AuthorsMenuView.h"
#include "shell/views/ConfirmDialogView.h"
#include "shell/views/MainMenuView.h"
#include "shell/views/SaveLoadView.h"
#include "shell/views/SettingsMenuView.h"
#include "shell/views/SetupView.h"
#include "shell/views/SplashView.h"
#include "ui/MainMenuCloudsMover.h"

namespace halcyon {

// The main menu: the splash of the run's first start, the title screen, the setup of a new game, the saves, the
// settings and the credits.
class MenuScene : public Scene, public IMainMenu {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(MainMenuCloudsMover, clouds);
  HALCYON_CONTROL(MainMenuView, menuScreen);
  HALCYON_CONTROL(SetupView, setupScreen);
  HALCYON_CONTROL(ConfirmDialogView, tutorialConfirm);
  HALCYON_CONTROL(SaveLoadView, saveLoadScreen);
  HALCYON_CONTROL(SettingsMenuView, gameSettingsMenu);
  HALCYON_CONTROL(SplashView, splashScreen);

 public:
  MenuScene();
  ~MenuScene() override;

  void Start() override;
  void Update() override;

  void ShowMenu() override;
  void HideSetupScreen() override;
  void ShowSetupScreen();
  void ShowSaveLoad() override;
  void ConfirmRunGame() override;
  void RunGame(bool enableTutorial);
  // Resumes the game in memory; with none, a new one begins from the setup's choices.
  void LoadGame();
  void SelectLevel(int index) { GameSetup().SelectLevel(index); }
  void SelectLanguage(bool next);
  void ShowSettungsMenu();
  void CloseSettungsMenu();
  void ShowAuthorsMenu() { _authorsMenu.Open(); }
  void CloseAuthorsMenu() { _authorsMenu.SetActive(false); }
  void ExitGame();

  AuthorsMenuView* authorsMenu() { return &_authorsMenu; }

 private:
  Q_PROPERTY(halcyon::AuthorsMenuView* authorsMenu READ authorsMenu CONSTANT)

  void WireCommands();
  void PlaceClouds();
  // Goes on with the game in memory, or else with the latest save.
  void Resume();

  AuthorsMenuView _authorsMenu;
};

}  // namespace halcyon
