#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/AudioDevice.h"
#include "platform/Window.h"
#include "shell/scenes/GameScene.h"
#include "shell/scenes/ScenePreloadSystem.h"

namespace halcyon::bench {

// The game in its window, as the program runs it, with frames drawn one at a time and timed. Its user folders are
// its own, and hold the save as the only one of the save window.
class WindowedGame {
 public:
  static constexpr float FrameTime = 1.0f / 60;

  // Through the splash, to the main menu.
  WindowedGame(int width, int height, const std::string& save);
  ~WindowedGame();

  // Milliseconds of one frame: the toolkit's events, the game's clock and the drawing. Paced frames keep to the
  // screen's rate, so that the layouts' animations run as they would.
  double Frame(bool paced = false);
  void Frames(int count, bool paced = false);
  // Presses and releases, and draws the frame that follows.
  double Press(Button& button);

  // Through the save window and the loading screen, as a player loads.
  void LoadFromSaveWindow();
  // From the main menu, or from a game through its menu.
  void LoadSave();

  GameScene& Playing() const;
  Window& Screen() { return _window; }

 private:
  void PassLoadingScreen();

  AudioDevice _audio;
  Window _window{/*hovers=*/false};
  std::optional<ScenePreloadSystem> _run;
  std::chrono::steady_clock::time_point _nextFrame = std::chrono::steady_clock::now();
};

}  // namespace halcyon::bench
