/*
 * Plays the game in a real window by calling Frame again and again, which is where the clock steps
 * and the drawing happens. The constructor writes the save to disk, starts the run and draws
 * frames until the splash has gone. LoadSave then resumes that save directly, or by pressing
 * buttons if a game is already on screen, and both ways end in PassLoadingScreen. Both waits draw
 * their own frames and throw once PatienceMilliseconds is exceeded.
 */
#include "WindowedGame.h"

#include <QCoreApplication>

#include <stdexcept>
#include <thread>

#include "Figures.h"
#include "platform/Files.h"
#include "platform/FrameClock.h"
#include "platform/Input.h"
#include "shell/SceneLoadSystem.h"
#include "shell/scenes/MenuScene.h"

namespace halcyon::bench {
namespace {

constexpr double PatienceMilliseconds = 60'000;

}  // namespace

WindowedGame::WindowedGame(int width, int height, const std::string& save) {
  const std::filesystem::path folder = Files::UserDataFolder() / "saves";
  if (Files::CreateFolder(folder) || Files::WriteAtomically(folder / "save_1.bin", save)) {
    throw std::runtime_error("cannot put the save in the save folder");
  }
  _window.resize(width, height);
  _window.show();
  _run.emplace(&_window);
  const Stopwatch waited;
  // The cast is repeated after each frame because the active scene may change in between; it gives
  // null for a missing or different scene, which also ends the wait.
  for (auto* menu = dynamic_cast<MenuScene*>(_run->ActiveScene()); menu && menu->splashScreen()->IsActive();
       menu = dynamic_cast<MenuScene*>(_run->ActiveScene())) {
    if (waited.Milliseconds() > PatienceMilliseconds) throw std::runtime_error("the splash never went");
    Frame();
  }
}

WindowedGame::~WindowedGame() {
  // The run holds a pointer to the window, so it goes first, and its deferred deletions are
  // carried out while the window and the audio device still exist.
  _run.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double WindowedGame::Frame(bool paced) {
  const Stopwatch watch;
  QCoreApplication::processEvents();
  // A fixed step: the game advances a sixtieth of a second per call, however long the frame really
  // took.
  FrameClock::Step(FrameTime);
  // As the event loop would between frames: what was let go is deleted before the layouts look at it again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Drawn now rather than when the platform's timer asks, so that the frame's whole cost falls inside the watch.
  _window.update();
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&_window, &request);
  // Read before the sleep below, so pacing never counts as cost.
  const double milliseconds = watch.Milliseconds();
  if (paced) {
    const auto now = std::chrono::steady_clock::now();
    // With the last deadline at 100 ms and work done at 105, this sleeps until 116.667. Done at
    // 130, it takes 130 and does not sleep, so a slow frame is not made up for by hurrying later
    // ones.
    _nextFrame = std::max(_nextFrame + std::chrono::microseconds(16'667), now);
    std::this_thread::sleep_until(_nextFrame);
  }
  return milliseconds;
}

void WindowedGame::Frames(int count, bool paced) {
  for (int frame = 0; frame < count; ++frame) Frame(paced);
}

double WindowedGame::Press(Button& button) {
  // Started before the press, so the result covers the button's handler as well as the unpaced
  // frame after it.
  const Stopwatch watch;
  button.press();
  if (!button.click()) throw std::runtime_error("a button refused the press");
  Frame();
  return watch.Milliseconds();
}

void WindowedGame::LoadFromSaveWindow() {
  GameScene& scene = Playing();
  Press(*scene.hud()->showMenu());
  Press(*scene.inGameMenu()->load()->button());
  SaveLoadView& window = *scene.saveLoadView();
  if (window.itemsRoot()->Count() != 1) throw std::runtime_error("the save window does not list the one save");
  Press(*window.itemsRoot()->At(0).loadButton()->button());
  PassLoadingScreen();
}

void WindowedGame::LoadSave() {
  if (!dynamic_cast<GameScene*>(_run->ActiveScene())) {
    const std::vector<SaveData> saves = Saves().GetSaveLoadEntries();
    if (saves.size() != 1) throw std::runtime_error("the save folder does not hold the one save");
    Saves().ResumeSave(saves.front().Entry);
    PassLoadingScreen();
  } else {
    LoadFromSaveWindow();
  }
}

void WindowedGame::PassLoadingScreen() {
  const Stopwatch waited;
  while (SceneLoader().IsActive()) {
    if (waited.Milliseconds() > PatienceMilliseconds) throw std::runtime_error("the loading screen never lifted");
    // The prompt waits for a tap once the scene is ready.
    if (!_run->ActiveScene()) {
      Input::PressPointer();
      Input::ReleasePointer();
    }
    Frame();
  }
  // An idle loader alone does not prove success, and Playing relies on the active scene being a
  // GameScene.
  if (!dynamic_cast<GameScene*>(_run->ActiveScene())) throw std::runtime_error("the load did not reach the game");
}

GameScene& WindowedGame::Playing() const { return dynamic_cast<GameScene&>(*_run->ActiveScene()); }

}  // namespace halcyon::bench
