/*
 * Runs the game without a window and lets a program drive it one frame at a time. Each way into a
 * game (begin, resume, rebuild) starts a scene load and then steps frames until the loader is
 * done, so the game scene stands when the call returns. The questions about windows and controls
 * search the tree of the active scene and sort its nodes by their layer.
 */
#include "HeadlessGame.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <stdexcept>

#include "Players.h"
#include "platform/Application.h"
#include "platform/DeviceLanguage.h"
#include "platform/FrameClock.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "shell/SceneLoadSystem.h"
#include "shell/SetupGameSystem.h"
#include "state/Content.h"
#include "state/SaveData.h"

namespace halcyon::campaign {
namespace {

// Counted in frames, not real time: 3600 steps of 1/60 second are one minute of the game's time,
// however fast they run.
constexpr int LoadingPatience = 60 * 60;

// A node without this property counts as layer 0, since an invalid QVariant converts to 0.
int LayerOf(const Node& node) { return node.property("depth").toInt(); }

}  // namespace

UserFolders::UserFolders() {
  std::string pattern = std::filesystem::temp_directory_path() / "halcyon-campaign-XXXXXX";
  // mkdtemp writes the name it chose over the X's in place, so the pattern holds the real path
  // afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  _home = pattern;
  setenv("XDG_DATA_HOME", (_home / "data").c_str(), /*replace=*/1);
  setenv("XDG_CONFIG_HOME", (_home / "config").c_str(), /*replace=*/1);
  // Loaded only once the variables point to the new folders. The language is set after the load,
  // so that the load cannot replace it.
  Preferences::Load();
  Preferences::SetInt(LocalizationSystem::LocalizationKey, static_cast<int>(DeviceLanguage::English));
}

UserFolders::~UserFolders() {
  std::error_code ignored;
  // With an error code the removal reports failure instead of throwing, which would end the
  // program from within a destructor.
  std::filesystem::remove_all(_home, ignored);
}

HeadlessGame::HeadlessGame() {
  Input::DropAll();
  _run.emplace(nullptr);
}

HeadlessGame::~HeadlessGame() {
  // Reset by hand because a member outlives the destructor's body: the scenes must be gone before
  // the input is dropped.
  _run.reset();
  Input::DropAll();
}

void HeadlessGame::Begin(const PlayerProfile& profile) {
  GameSetup().BeginGame(profile);
  PassLoadingScreen();
}

bool HeadlessGame::Resume(std::string_view saveText) {
  std::optional<SaveData> save = ReadSave(saveText, Records());
  // An unreadable text is turned away before the loader is touched, so the running game goes on.
  if (!save) return false;
  SceneLoader().CityToLoad = save->Entry.CityId;
  SceneLoader().LoadGameScene([state = save->GameState] {
    GameState::SetCurrent(state);
    return true;
  });
  PassLoadingScreen();
  return true;
}

std::string HeadlessGame::SaveText(std::optional<std::string> date) const {
  const GameContext& game = Game();
  const SaveLoadEntry entry{.Id = 1,
                            .Ruler = game.RulerName,
                            .Turn = game.TurnUnscaled(),
                            .CityId = Home().Id,
                            .ParadigmId = game.SelectedParadigm->Id,
                            .SaveName = "campaign",
                            .Date = date ? std::move(*date) : Application::Today(),
                            .SaveType = SaveType::Manual,
                            .GameVersion = Application::Version()};
  return WriteSave({entry, GameState::Current()});
}

void HeadlessGame::Reload() {
  // A fixed date, so that only the game itself can tell the two texts apart.
  const std::string saved = SaveText("");
  if (!Resume(saved)) throw std::runtime_error("the game cannot read its own save");
  if (SaveText("") != saved) throw std::runtime_error("the game reads back another game than it saved");
}

void HeadlessGame::Rebuild() {
  SceneLoader().CityToLoad = Home().Id;
  // The capture takes the current state at once, before the load begins to replace the scene.
  // Unlike Reload, nothing passes through a save's text.
  SceneLoader().LoadGameScene([state = GameState::Current()] {
    GameState::SetCurrent(state);
    return true;
  });
  PassLoadingScreen();
}

void HeadlessGame::Step() { FrameClock::Step(FrameTime); }

void HeadlessGame::PassLoadingScreen() {
  // With no load under way this returns without stepping. It throws if the loader is still active
  // after 3600 steps.
  for (int frame = 0; SceneLoader().IsActive(); ++frame) {
    if (frame == LoadingPatience) throw std::runtime_error("the loading screen never lifted");
    // Taps are given only while no scene is active, so that none lands on the game once its scene
    // stands.
    if (!_run->ActiveScene()) {
      Input::PressPointer();
      Input::ReleasePointer();
    }
    Step();
  }
}

// Needs an active scene. One that is not a game scene, such as the main menu, makes the cast throw
// std::bad_cast.
GameScene& HeadlessGame::Playing() const { return dynamic_cast<GameScene&>(*_run->ActiveScene()); }

Button& HeadlessGame::EndTurnButton() const { return *Playing().hud()->endTurn()->button(); }

template <typename T>
std::vector<T*> HeadlessGame::All() const {
  // Searches all levels below the scene, in tree order. The tree owns the nodes, so the pointers
  // hold only as long as it keeps them.
  const QList<T*> found = _run->ActiveScene()->findChildren<T*>();
  return {found.begin(), found.end()};
}

bool HeadlessGame::WindowOpen() const {
  const auto* scenario = GameSystem::TryGet<IScenario>();
  return !EndTurnButton().IsReachable() || (scenario && scenario->EventDialogOpened());
}

std::vector<Control*> HeadlessGame::WindowControls() const {
  // A window in front takes the end-turn button's reach, so most frames need no search of the whole tree.
  if (!WindowOpen()) return {};
  std::vector<Control*> controls = All<Control>();
  // The list may come out empty though a window is open, when nothing in the window layer accepts
  // input at the moment.
  std::erase_if(controls, [](const Control* control) {
    return !control->AcceptsInput() || LayerOf(*control) != static_cast<int>(Layer::EventWindow);
  });
  return controls;
}

std::string HeadlessGame::DescribeWindows() const {
  std::set<std::string> open;
  for (const Node* node : All<Node>()) {
    // Controls are passed over so that the windows are named and not their buttons. The set sorts
    // the names and drops repeats.
    if (node->IsVisible() && LayerOf(*node) == static_cast<int>(Layer::EventWindow) &&
        !node->inherits("halcyon::Control"))
      open.insert(node->metaObject()->className());
  }
  std::string names;
  for (const std::string& name : open) names += (names.empty() ? "" : ", ") + name;
  return names.empty() ? "nothing in the window layer" : names;
}

std::vector<Control*> HeadlessGame::GameControls() const {
  const Control* endTurn = &EndTurnButton();
  // The in-game menu restarts, leaves and quits: no game goes on through it.
  const Control* gameMenu = Playing().hud()->showMenu();
  std::vector<Control*> controls = All<Control>();
  std::erase_if(controls, [&](const Control* control) {
    return control == endTurn || control == gameMenu || !control->AcceptsInput() ||
           LayerOf(*control) == static_cast<int>(Layer::GameMenu);
  });
  // Views are made when first needed, so the tree's order tells what was opened before; the names do not.
  std::vector<std::pair<std::string, Control*>> named;
  named.reserve(controls.size());
  for (Control* control : controls) named.emplace_back(PathOf(*control), control);
  // Sorts by path alone, and equal paths keep the tree's order. Comparing the pointers as well
  // would let memory addresses decide. RandomPlayer draws an index into this list, so a changed
  // order would make the same seed press other controls.
  std::ranges::stable_sort(named, {}, &std::pair<std::string, Control*>::first);
  std::ranges::transform(named, controls.begin(), &std::pair<std::string, Control*>::second);
  return controls;
}

bool HeadlessGame::FinalScreenShown() const { return Playing().eventScreens()->finalScreen()->IsVisible(); }

bool HeadlessGame::CloseFinalScreen() {
  Button& close = *Playing().eventScreens()->finalScreen()->closeButton();
  close.press();
  // The screen is looked at only after an accepted click, and no frame is stepped between: it must
  // hide within the click to count as closed.
  return close.click() && !FinalScreenShown();
}

}  // namespace halcyon::campaign
