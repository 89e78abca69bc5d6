#include "shell/scenes/MenuScene.h"

#include "platform/Application.h"
#include "platform/Log.h"
#include "services/SoundSystem.h"
#include "shell/SaveLoadSystem.h"
#include "shell/SceneLoadSystem.h"
#include "shell/SetupGameSystem.h"
#include "state/Content.h"
#include "state/GameState.h"

namespace halcyon {
namespace {

void ResumeGame() {
  if (GameState::Current()) return SceneLoader().RunGameScene();
  if (const auto latest = Saves().FindLatestEntry()) Saves().ResumeSave(*latest);
}

}  // namespace

void MenuScene::Start() {
  Log::Info("Start menu");
  RichTextExtension::Translate(_title, "game_title");
  for (const GameModel* city : Records().Homes) {
    _cities.Add(*city).button()->OnClick = [city] { GameSetup().BeginGame(SetupGameSystem::DefaultProfile(*city)); };
  }
  _resume.Setup("menu_continue", ResumeGame);
  _resume.SetActive(GameState::Current() || Saves().FindLatestEntry());
  _quit.Setup("menu_quit", Application::Quit);

  Sounds().Enabled = true;
  Sounds().PlayMenuMusic();
}

}  // namespace halcyon
