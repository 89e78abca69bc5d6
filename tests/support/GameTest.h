#pragma once

#include "platform/Input.h"
#include "shell/scenes/GameScene.h"
#include "shell/scenes/ScenePreloadSystem.h"
#include "support/SandboxTest.h"
#include "support/ScriptedScenario.h"

namespace halcyon {

class MenuScene;

// Runs the whole game without a window. Beyond the sandbox, it fails on a missing text or one that does not format.
class GameTest : public SandboxTest {
 protected:
  GameTest();

  // Starts the program afresh, on its main menu, and waits until the splash has gone.
  void Launch();
  // The main menu, while it is the active scene.
  MenuScene* Menu() const;
  // Launches, begins a game with the city's default paradigm, passes the loading screen and the welcome.
  void StartGame(std::string_view homeId, DifficultyLevel difficulty = DifficultyLevel::Normal, bool tutorial = false);
  // Keeps the neighbours' incidents and their example out of a test's turns, where their windows would open.
  static void QuietNeighbours() {
    Blackboard().DominationLifeTime = MaxInt;
    Game().DiplomacyEventTurns = std::numeric_limits<int>::min();
  }
  // Waits for the prompt, taps, and waits until the loading screen has lifted.
  void PassLoadingScreen();
  // F5, F6, and through the loading screen.
  void SaveAndLoad();
  void PressKey(Key key);

  // Puts a scenario that the test scripts and reads in place of the running scene's.
  ScriptedScenario& ScriptScenario();

  GameScene& Playing() const { return dynamic_cast<GameScene&>(*_run->ActiveScene()); }
  // The first view of this type in the active scene.
  template <typename T>
  T& View() const {
    return *_run->ActiveScene()->findChild<T*>();
  }

  Button& ResearchButton() const { return *Playing().hud()->showTechs()->button(); }
  Button& BuildingsButton() const { return *Playing().hud()->showConstructions()->button(); }
  Button& EndTurnButton() const { return *Playing().hud()->endTurn()->button(); }
  // Each turn is a click and a frame.
  void EndTurn(int turns = 1);

  IPresenter* _presenter = nullptr;
  std::optional<ScenePreloadSystem> _run;

 private:
  std::optional<ScriptedScenario> _scenario;
  Subscription _textFaults;
};

}  // namespace halcyon
