/*
 * Runs the title screen and leads from it to a new game, a saved one, the settings or the credits.
 * Start connects the buttons and dialogs to the scene's methods, then leaves only the title up. A
 * new game goes from the setup screen through ConfirmRunGame, which may ask a question first, to
 * RunGame, which completes the shared setup profile and starts the game scene. The setup service
 * works on this scene's setup view, so it is given the view in Start and made to let go of it in
 * the destructor.
 */
#include "shell/scenes/MenuScene.h"

#include "platform/Application.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "services/LocalizationSystem.h"
#include "services/SoundSystem.h"
#include "shell/SaveLoadSystem.h"
#include "shell/SceneLoadSystem.h"
#include "state/Config.h"
#include "state/GameState.h"
#include "state/Languages.h"

namespace halcyon {
namespace {

// The flag marks the title and the section headings; an entry without it belongs to the heading
// before it.
std::vector<AuthorItem> Credits() {
  return {{"game_title", true},
          {"credits_heading_fonts", true},
          {"credits_fonts"},
          {"credits_fonts_license"},
          {"credits_heading_icons", true},
          {"credits_icons"},
          {"credits_heading_maps", true},
          {"credits_maps_coasts"},
          {"credits_maps_heights"},
          {"credits_maps_license"},
          {"credits_heading_music", true},
          {"credits_music"},
          {"credits_heading_built_on", true},
          {"credits_built_qt"},
          {"credits_built_sdl"},
          {"credits_built_json"},
          {"credits_built_toml"},
          {"credits_built_fmt"}};
}

// Has to match the list of sizes in PlaceClouds, and a picture "ui/title_cloud_N" is named for
// each number from 1 to this count.
constexpr int CloudCount = 5;

}  // namespace

MenuScene::MenuScene() : _authorsMenu(this, Credits()) {}

// The setup service outlives the scene, so it must drop the view before the view is destroyed.
MenuScene::~MenuScene() { GameSetup().Release(_setupScreen); }

void MenuScene::Start() {
  Log::Info("Start menu");
  GameSetup().Initialize(_setupScreen, *this);

  // With no selected language, both the flag and the stored preference stay as they are.
  if (const LanguageItem* language = Texts().GetSelectedLanguageItem()) {
    _menuScreen.flag()->SetSprite(language->Flag);
    Preferences::SetInt(LocalizationSystem::LocalizationKey, language->Language);
    Preferences::Save();
  }
  RichTextExtension::Translate(*_menuScreen.title(), "game_title");
  RichTextExtension::Translate(*_menuScreen.vantrel()->caption(), "ui_vantrel_button");
  _menuScreen.vantrel()->button()->OnClick = [] { Application::OpenUrl(Config::Vantrel()); };
  _menuScreen.vantrel()->SetActive(!Config::Vantrel().empty());
  RichTextExtension::Translate(*_menuScreen.versionText(), "common_menu_game_version", Application::Version());
  WireCommands();
  PlaceClouds();

  _tutorialConfirm.Hide();
  _saveLoadScreen.OnReturnToMenu = [this] { ShowMenu(); };
  _saveLoadScreen.OnNewGame = [this] { ShowSetupScreen(); };
  _saveLoadScreen.Hide();
  _gameSettingsMenu.back()->button()->OnClick = [this] { CloseSettungsMenu(); };
  _gameSettingsMenu.Hide();
  // What a yes means depends on the city, and RunGame sorts that out.
  _tutorialConfirm.OnAnswer = [this](bool yes) { RunGame(yes); };
  _authorsMenu.OnClose = [this] { CloseAuthorsMenu(); };
  Sounds().Enabled = true;

  // The music starts from the splash's callback, which leaves the moment to the splash.
  _splashScreen.Play([] { Sounds().PlayMenuMusic(); });
  ShowMenu();
  HideSetupScreen();
}

void MenuScene::WireCommands() {
  _menuScreen.newGame()->Setup("menu_new_game", [this] { ShowSetupScreen(); });
  _menuScreen.resume()->Setup("menu_continue", [this] { Resume(); });
  _menuScreen.load()->Setup("menu_load", [this] { ShowSaveLoad(); });
  _menuScreen.settings()->Setup("menu_settings", [this] { ShowSettungsMenu(); });
  _menuScreen.credits()->Setup("menu_credits", [this] { ShowAuthorsMenu(); });
  _menuScreen.quit()->Setup("menu_quit", [this] { ExitGame(); });
  _menuScreen.languageFlag()->OnClick = [this] { SelectLanguage(true); };
}

void MenuScene::PlaceClouds() {
  // Smaller than at the backdrop's own scale, so that they stand far off, and high above the temple.
  constexpr float Scale = 0.6f;
  // The limit for a cloud's bottom edge. The first picture, 440 high, shrinks to 264, so its top
  // falls between 10 and 136. A picture scaled to more than 390 would turn that range upside down.
  constexpr float LowestBelly = 400;
  const Size pictures[] = {{980, 440}, {700, 330}, {900, 240}, {420, 240}, {620, 400}};
  Random& chance = Random::Decoration();
  for (int cloud = 0; cloud < CloudCount; ++cloud) {
    const Size size{pictures[cloud].Width * Scale, pictures[cloud].Height * Scale};
    // Spread along the sky, so that they never come in a bunch.
    const float right = (cloud + chance.Range(0.6f, 1.0f)) * (DesignSize.Width + size.Width) / CloudCount;
    // Each cloud gets its own fifth of the way: the factor runs from 0.6 to 1.0 for the first and
    // from 4.6 to 5.0 for the last, which at most gives the full design width plus the cloud's
    // own.
    const Rect rect{right, chance.Range(10.0f, LowestBelly - size.Height), size.Width, size.Height};
    _clouds.AddCloud({"ui/title_cloud_" + std::to_string(cloud + 1)}, rect);
  }
}

void MenuScene::Update() {
  GameSetup().Update();
  _clouds.Update(FrameClock::DeltaTime());
  _menuScreen.Update(FrameClock::DeltaTime());
  _authorsMenu.Update(FrameClock::DeltaTime());
}

void MenuScene::ShowMenu() {
  _saveLoadScreen.Hide();
  // The same two sources that Resume tries, so the button shows only when there is something to
  // continue.
  _menuScreen.resume()->SetActive(GameState::Current() || Saves().FindLatestEntry());
  _menuScreen.SetActive(true);
}

void MenuScene::HideSetupScreen() {
  _menuScreen.SetActive(true);
  _setupScreen.SetActive(false);
}

void MenuScene::ShowSetupScreen() {
  _menuScreen.SetActive(false);
  _saveLoadScreen.Hide();
  GameSetup().Show();
  _setupScreen.SetActive(true);
}

void MenuScene::ShowSaveLoad() {
  _setupScreen.SetActive(false);
  _menuScreen.SetActive(false);
  // With nothing to load, the player goes straight to the setup of a new game.
  if (Saves().GetSaveLoadEntries().empty()) return ShowSetupScreen();
  _saveLoadScreen.Show(/*inGameMode=*/false, /*saveMode=*/false);
}

void MenuScene::ConfirmRunGame() {
  // Without a chosen city nothing happens. RunGame relies on this check, as it reads the profile
  // and the city unchecked.
  if (!GameSetup().Profile || !GameSetup().Profile->City) return;
  const GameModel& model = *GameSetup().Profile->City;
  const std::string& city = model.Id;
  if (city == "sparta" || city == "corinth") {
    return _tutorialConfirm.Show(model.CityBannerIcon, "common_sparta_confirm_title", "common_sparta_confirm_descr",
                                 "common_sparta_confirm_yes", "common_sparta_confirm_no");
  }
  if (city == "athens") {
    return _tutorialConfirm.Show(model.CityBannerIcon, "common_tutorial_title", "common_tutorial_descr",
                                 "common_tutorial_yes", "common_tutorial_no");
  }
  // The other cities have no question to ask and start without the tutorial.
  RunGame(false);
}

// For Sparta and Corinth the answer only confirms the choice: no goes back to the setup, yes
// starts the game with the tutorial off. For Athens the game starts either way, and the answer
// decides the tutorial.
void MenuScene::RunGame(bool enableTutorial) {
  PlayerProfile& profile = *GameSetup().Profile;
  const std::string& city = profile.City->Id;
  const bool confirmed = city == "sparta" || city == "corinth";
  if (confirmed && !enableTutorial) return _tutorialConfirm.Hide();
  profile.TutorialEnabled = !confirmed && enableTutorial && city == "athens";
  // The profile must be complete before the scene is requested, since a new GameScene builds its
  // state from it.
  if (IsBlank(profile.RulerName)) profile.RulerName = GameSetup().GetRulerName(*profile.City);
  _tutorialConfirm.Hide();
  SceneLoader().RunGameScene();
}

void MenuScene::LoadGame() {
  SceneLoader().Show(/*faded=*/true);
  SceneLoader().Load(GameSceneName);
}

void MenuScene::Resume() {
  // The game in memory comes before any save; with neither, the call does nothing.
  if (GameState::Current()) return LoadGame();
  if (const auto latest = Saves().FindLatestEntry()) Saves().ResumeSave(*latest);
}

void MenuScene::SelectLanguage(bool next) {
  LocalizationSystem& texts = Texts();
  // The new language is loaded before UpdatedTranslation is called, and the choice is stored at
  // once rather than on leaving the menu.
  const LanguageItem& language = texts.LoadLanguage(texts.GetNextLanguage(next).Language);
  _menuScreen.flag()->SetSprite(language.Flag);
  texts.UpdatedTranslation();
  Preferences::SetInt(LocalizationSystem::LocalizationKey, language.Language);
  Preferences::Save();
  ShowMenu();
}

void MenuScene::ShowSettungsMenu() { _gameSettingsMenu.Show(); }

void MenuScene::CloseSettungsMenu() { _gameSettingsMenu.Hide(); }

void MenuScene::ExitGame() { Application::Quit(); }

}  // namespace halcyon
