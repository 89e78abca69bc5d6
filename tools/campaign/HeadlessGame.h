#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/scenes/GameScene.h"
#include "shell/scenes/ScenePreloadSystem.h"
#include "state/PlayerProfile.h"

namespace halcyon::campaign {

// Empty user folders of the program's own, so that the player's saves and settings stay untouched.
class UserFolders {
 public:
  UserFolders();
  ~UserFolders();
  UserFolders(const UserFolders&) = delete;
  UserFolders& operator=(const UserFolders&) = delete;

 private:
  std::filesystem::path _home;
};

// The game as a program runs it, without a window, stepped frame by frame.
class HeadlessGame {
 public:
  static constexpr float FrameTime = 1.0f / 60;

  // On the main menu.
  HeadlessGame();
  ~HeadlessGame();

  void Begin(const PlayerProfile& profile);
  // False for a text that is not a save the game can play.
  bool Resume(std::string_view saveText);
  // The running game as a save file's text, dated today unless told otherwise.
  std::string SaveText(std::optional<std::string> date = std::nullopt) const;
  // Saves and loads. Throws when the game cannot read its save, or reads back another game than it wrote.
  void Reload();
  // Builds the game's scene anew around the game in memory, as a load does around the game it reads.
  void Rebuild();

  void Step();

  GameScene& Playing() const;
  Button& EndTurnButton() const;

  // Whether something in front of the game shuts it out, as an event window does.
  bool WindowOpen() const;
  // The controls of the open windows that take a finger now, in the order of the tree.
  std::vector<Control*> WindowControls() const;
  // What stands open in the window layer, for a report.
  std::string DescribeWindows() const;
  // The controls of the game itself that take a finger now, but for ending the turn and leaving the game, in the
  // order of their names.
  std::vector<Control*> GameControls() const;

  bool FinalScreenShown() const;
  // Presses the final screen's way back to the game; false where it refuses, or the screen stays.
  bool CloseFinalScreen();

 private:
  void PassLoadingScreen();
  template <typename T>
  std::vector<T*> All() const;

  std::optional<ScenePreloadSystem> _run;
};

}  // namespace halcyon::campaign
