#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/GameSystem.h"
#include "platform/Routine.h"
#include "platform/Stage.h"

namespace halcyon {

struct GameModel;

inline constexpr char MenuSceneName[] = "MenuScene";
inline constexpr char GameSceneName[] = "GameScene";

class ILoadingScreen {
 public:
  virtual ~ILoadingScreen() = default;

  virtual void Show(const GameModel& city) = 0;
  virtual void Hide() = 0;
  virtual void SetAlpha(float alpha) = 0;
  virtual void UpdateProgressBar(float progress) = 0;
  virtual void ShowClickAnywhereText() = 0;
};

// Changes scenes behind the loading screen.
class SceneLoadSystem final : public GameSystem {
 public:
  // Runs when the new scene is ready, as the old one goes: the one safe moment to replace the game in memory.
  // False calls the change off and leaves the old scene as it was.
  using Callback = std::function<bool()>;

  static constexpr float FadeDuration = 1;

  SceneLoadSystem(Stage& stage, ILoadingScreen& screen) : _stage(stage), _screen(screen) {}
  void Initialize() override;

  // The city whose banner the next Show displays.
  std::string CityToLoad;

  void Show(bool faded);
  // Call Show first. Without a scene the screen only runs its bar and waits for a tap.
  void Load(std::optional<std::string> sceneName, Callback callback = nullptr);
  void LoadGameScene(Callback callback);
  void RunGameScene() { LoadGameScene(nullptr); }
  void LoadWithoutAnimation(const std::string& sceneName);

  bool IsActive() const { return _isActive; }

 private:
  void Update() override;

  const GameModel& ChooseCity();
  Routine ChangeScene(std::string sceneName, Callback callback);
  Routine LoadNothing();
  Routine WaitForTap();
  Routine FadeTo(float alpha);
  void SetAlpha(float alpha);
  void SetProgress(float progress);
  void Hide();

  Stage& _stage;
  ILoadingScreen& _screen;
  bool _isActive = false;
  bool _isClicked = false;
  float _progress = 0;
  float _alpha = 0;
  RoutineHost _loading;
  Subscription _update;
};

inline SceneLoadSystem& SceneLoader() { return GameSystem::Require<SceneLoadSystem>(); }

}  // namespace halcyon
