#pragma once

#include "services/AchievementsSystem.h"
#include "services/LocalizationSystem.h"
#include "services/LogSenderSystem.h"
#include "services/SoundSystem.h"
#include "shell/SaveLoadSystem.h"
#include "shell/SetupGameSystem.h"
#include "shell/views/LoadingView.h"
#include "shell/views/NoticeView.h"
#include "ui/ButtonClickSound.h"

namespace halcyon {

// One run of the game: the services that outlive every scene, and the stage, which opens on the main menu.
// Without a presenter it runs all the same, unseen.
class ScenePreloadSystem {
 public:
  explicit ScenePreloadSystem(IPresenter* presenter);
  ~ScenePreloadSystem();

  Scene* ActiveScene() const { return _stage.ActiveScene(); }
  LoadingView& LoadingScreen() { return _loadingScreen; }
  // Where the game tells the player what became of a save, or what the machine cannot do.
  NoticeView& Notice() { return _notice; }

 private:
  void InitializeServices();
  void InitializeStage();

  // First, so that it hears the errors of everything else, to the end.
  LogSenderSystem _logSender;
  LoadingView _loadingScreen;
  NoticeView _notice;
  LocalizationSystem _localization;
  SoundSystem _soundSystem;
  SaveLoadSystem _saveLoadSystem{_notice};
  AchievementsSystem _achievements;
  SetupGameSystem _setup;
  ButtonClickSound _buttonSounds;
  Stage _stage;
  SceneLoadSystem _sceneLoader{_stage, _loadingScreen};
  Subscription _settingsNotKept;
};

}  // namespace halcyon
