/*
 * Builds up one run of the program, registering the scenes and the views kept across them, then
 * starting the services and opening the main menu, and takes it down in a fixed order at the end.
 */
#include "shell/scenes/ScenePreloadSystem.h"

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "shell/scenes/GameScene.h"
#include "shell/scenes/MenuScene.h"
#include "shell/views/SplashView.h"
#include "state/Content.h"

namespace halcyon {

ScenePreloadSystem::ScenePreloadSystem(IPresenter* presenter) : _localization(Records().Languages), _stage(presenter) {
  Log::Info("Before scene load");
  SplashView::ResetRun();
  InitializeStage();
  Log::Info("After scene load");
  InitializeServices();
  Log::Info("Init on scene loaded");
  _settingsNotKept =
      Preferences::OnNotKept([this] { _notice.Show(NoticeKind::Failed, Text("notice_preferences_failed")); });
  // Last, because the menu scene uses the services as it starts and the stage must already know it
  // by name.
  _sceneLoader.LoadWithoutAnimation(MenuSceneName);
}

ScenePreloadSystem::~ScenePreloadSystem() {
  // The scene goes first, while the services it calls in its destructor still exist; only then is
  // the current game let go.
  _stage.UnloadScene();
  GameState::SetCurrent(nullptr);
}

void ScenePreloadSystem::InitializeStage() {
  _stage.AddScene(MenuSceneName, "Shell/MenuScreen", [] { return std::make_unique<MenuScene>(); });
  _stage.AddScene(GameSceneName, "Shell/GameScreen", [] { return std::make_unique<GameScene>(); });
  _stage.KeepAcrossScenes(_loadingScreen, "Shell/LoadingScreen");
  _stage.KeepAcrossScenes(_notice, "Shell/Notice");
}

void ScenePreloadSystem::InitializeServices() {
  Log::Info("Awake Preload");
  for (GameSystem* service : std::initializer_list<GameSystem*>{
           &_logSender, &_localization, &_soundSystem, &_saveLoadSystem, &_achievements, &_setup, &_sceneLoader}) {
    service->Initialize();
  }
}

}  // namespace halcyon
