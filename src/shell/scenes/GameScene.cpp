/*
 * Starts a game's scene, runs its frames, ends turns and serves the in-game menu. Start brings up
 * the services first, then the views, then wires the buttons; a new game also gets its setup, a
 * welcome screen and a first autosave. Update hands each frame to the input, the tooltips and two
 * of the economy systems, then reads the menu keys. EndTurn closes the open menu and advances the
 * game between two calls of LockScreen, which also saves and swaps the tutorial's hints.
 */
#include "shell/scenes/GameScene.h"

#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "services/SoundSystem.h"
#include "shell/NewGame.h"
#include "shell/SaveLoadSystem.h"
#include "shell/SceneLoadSystem.h"
#include "shell/SetupGameSystem.h"
#include "shell/Turn.h"
#include "state/Config.h"
#include "state/Content.h"

namespace halcyon {
namespace {

void ExitToMainMenu() {
  SceneLoader().Show(/*faded=*/true);
  SceneLoader().Load(MenuSceneName);
}

void OnTechSupportClick() { Application::OpenUrl(Config::Support()); }

void ExitGame() { Application::Quit(); }

}  // namespace

// Runs as a member initializer, after _isNewGame has read GameState::Current(). Were the two
// fields swapped, this call would fill Current first and every game would look resumed. Without a
// setup profile, the first home's default profile is used.
std::shared_ptr<GameState> GameScene::ResumeOrCreateState() {
  if (!GameState::Current()) {
    const auto* setup = GameSystem::Get<SetupGameSystem>();
    GameState::SetCurrent(std::make_shared<GameState>(
        setup && setup->Profile ? *setup->Profile : SetupGameSystem::DefaultProfile(*Records().Homes.front())));
  }
  return GameState::Current();
}

void GameScene::Start() {
  Log::Info("Start game");
  InitializeServices();
  _city.Initialize();
  _techMenu.Initialize();
  _constructionMenu.Initialize();
  _hud.Attach(Game());

  _lockScreen.MakeModal(Layer::Lock);
  _hud.endTurn()->button()->OnClick = [this] { EndTurn(); };
  WireMenus();
  WireInGameMenu();
  _saveLoadView.Hide();
  WireConsole();

  if (_isNewGame) {
    InitializeNewGame();
    Scenario().ShowWelcomeScreen();
  }
  // Behind the loading screen, rather than at the first opening.
  _techMenu.Prepare();
  _constructionMenu.Prepare();
  _regionMenu.Prepare();
  _overviewMenu.Prepare();
  UpdateMenuButtonText();
  LockScreen(false);
  // Only a new game needs this save: LockScreen saves when it locks, not when it unlocks as above.
  if (_isNewGame) Saves().AutoSaveGame();

  Sounds().Enabled = true;
  Sounds().PlayGameMusic();
}

void GameScene::InitializeServices() {
  // Registered before the loop, so that a service can already ask for the HUD while it
  // initializes.
  _registration.Sponsor<IHud>(*this);
  Sounds().Initialize();
  // A service may use those before it.
  for (GameSystem* service : std::initializer_list<GameSystem*>{
           &_terminalSystem, &_tooltipSystem, &_tutorialSystem, &_statSystem, &_locationSystem, &_effects,
           &_constructions, &_techs, &_diplomacy, &_overview, &_regionSystem, &_eventSystem, &_battles}) {
    service->Initialize();
  }
}

void GameScene::WireInGameMenu() {
  _hud.showMenu()->OnClick = [this] { ShowMenu(); };
  _inGameMenu.resume()->Setup("game_menu_resume", [this] { ResumeGame(); });
  _inGameMenu.save()->Setup("game_menu_save", [this] { SaveGame(); });
  _inGameMenu.load()->Setup("game_menu_load", [this] { LoadGame(); });
  _inGameMenu.settings()->Setup("game_menu_settings", [this] { ShowSettingsMenu(); });
  _inGameMenu.restart()->Setup("game_menu_restart", [this] { RestartGame(); });
  _inGameMenu.support()->Setup("game_menu_support", OnTechSupportClick);
  _inGameMenu.support()->SetActive(!Config::Support().empty());
  _inGameMenu.mainMenu()->Setup("game_menu_main_menu", ExitToMainMenu);
  _inGameMenu.quit()->Setup("menu_quit", ExitGame);
  _settingsMenu.back()->button()->OnClick = [this] { BackFromSettingsMenu(); };
}

void GameScene::ShowMenu() {
  // The event windows are not saved, so a save waits until the last of them is closed.
  _inGameMenu.save()->button()->SetInteractable(!Scenario().HasPendingWindows());
  _inGameMenu.SetActive(true);
}

void GameScene::ShowSettingsMenu() {
  _inGameMenu.SetActive(false);
  _settingsMenu.Show();
}

void GameScene::BackFromSettingsMenu() {
  _inGameMenu.SetActive(true);
  _settingsMenu.Hide();
}

void GameScene::SaveGame() {
  _inGameMenu.SetActive(false);
  _saveLoadView.Show(/*inGameMode=*/true, /*saveMode=*/true);
}

void GameScene::LoadGame() {
  _inGameMenu.SetActive(false);
  _saveLoadView.Show(/*inGameMode=*/true, /*saveMode=*/false);
}

void GameScene::WireConsole() {
  _console.AddCommand(TerminalSystem::ShowGuiCommand, TerminalSystem::ShowGuiHelpKey, [](int element) {
    if (auto* terminal = GameSystem::TryGet<TerminalSystem>()) terminal->ShowGui(element);
  });
}

void GameScene::Update() {
  // Keys, like taps, do not reach through the loading screen.
  if (SceneLoader().IsActive()) return;
  _input.Update();
  if (Input::WasReleased(Key::Backquote)) _console.Toggle();
  _tooltipSystem.Update();
  _techs.Update();
  _constructions.Update();
  ReadMenuKeys();
}

// The order matters. Hiding the menu clears _activeMenuSystem, without which UpdateMenuButtonText
// would skip the button reminders. Locking comes before AdvanceTurn, so the autosave is taken of
// the game as it stood before the turn.
void GameScene::EndTurn() {
  // The windows are not saved, so the turn waits until the last of them is closed.
  if (_eventSystem.HasPendingWindows()) return;
  Sounds().PlaySound(SoundEffect::EndTurn);
  HideOpenMenu();
  LockScreen(true);
  AdvanceTurn(_eventSystem);
  UpdateMenuButtonText();
  LockScreen(false);
}

void GameScene::LockScreen(bool value) {
  if (value) {
    Saves().AutoSaveGame();
    Tutorial().HideAllHints();
    _hud.endTurn()->SetTitle(Text("common_wait_end_turn_button"));
  } else {
    Tutorial().UpdatePopulationReminders();
    _hud.UpdateEndTurnText();
  }
  _lockScreen.SetActive(value);
}

void GameScene::UpdateMenuButtonText() {
  _hud.UpdateCounters();
  // These reminders wait while a menu is open, so a caller that closes a menu must clear
  // _activeMenuSystem before it comes here.
  if (!_activeMenuSystem) Tutorial().UpdateMenuButtonHints();
}

void GameScene::RestartGame() {
  // The reference stays valid while BeginGame works, even if the current game is replaced, because
  // _state shares ownership of it until the scene is destroyed.
  const GameContext& game = _state->GameContext;
  GameSetup().BeginGame({&game.Model(), game.SelectedParadigm, game.RulerName, game.TutorialEnabled, game.Difficulty});
}

}  // namespace halcyon
