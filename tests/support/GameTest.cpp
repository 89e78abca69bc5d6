/*
 * Drives the whole program for tests, frame by frame. Launch creates _run and steps past the
 * splash, StartGame goes on through the loading screen into play, and the other helpers send input
 * or clicks and then step so that the program can react. _run is empty until Launch, and Menu and
 * PassLoadingScreen dereference it, so Launch or StartGame must come first.
 */
#include "support/GameTest.h"

#include "platform/DeviceLanguage.h"
#include "platform/Preferences.h"
#include "shell/scenes/MenuScene.h"
#include "state/Content.h"

namespace halcyon {

GameTest::GameTest() {
  // The base constructor has already loaded the preferences, so that load cannot overwrite this
  // choice.
  Preferences::SetInt(LocalizationSystem::LocalizationKey, static_cast<int>(DeviceLanguage::English));
  _textFaults = LocalizationSystem::OnFault([](TextFault fault, std::string_view key) {
    ADD_FAILURE() << (fault == TextFault::MissingKey ? "Missing text: " : "Text does not format: ") << key;
  });
}

void GameTest::Launch() {
  _run.emplace(_presenter);
  // 3600 frames of 1/60 second, a minute of game time.
  constexpr int Patience = 60 * 60;
  for (int frame = 0; Menu() && Menu()->splashScreen()->IsActive(); ++frame) {
    ASSERT_LT(frame, Patience) << "The splash never went";
    Step();
  }
}

MenuScene* GameTest::Menu() const { return dynamic_cast<MenuScene*>(_run->ActiveScene()); }

void GameTest::StartGame(std::string_view homeId, DifficultyLevel difficulty, bool tutorial) {
  Launch();
  PlayerProfile profile = SetupGameSystem::DefaultProfile(*FindById(Records().Homes, homeId));
  profile.Difficulty = difficulty;
  profile.TutorialEnabled = tutorial;
  GameSetup().BeginGame(profile);
  PassLoadingScreen();
  // As a player does, who reads it once and plays.
  if (Button& close = *Playing().eventScreens()->welcome()->closeButton(); close.AcceptsInput()) {
    close.click();
    Step();
  }
}

void GameTest::PassLoadingScreen() {
  constexpr int Patience = 60 * 60;
  for (int frame = 0; SceneLoader().IsActive(); ++frame) {
    ASSERT_LT(frame, Patience) << "The loading screen never lifted";
    // Without an active scene the screen may be waiting for its tap, so one is sent on every such
    // frame.
    if (!_run->ActiveScene()) {
      Input::PressPointer();
      Input::ReleasePointer();
    }
    Step();
  }
}

void GameTest::SaveAndLoad() {
  PressKey(Key::F5);
  PressKey(Key::F6);
  PassLoadingScreen();
}

void GameTest::PressKey(Key key) {
  Input::PressKey(key);
  Input::ReleaseKey(key);
  Step();
}

ScriptedScenario& GameTest::ScriptScenario() {
  // A second call destroys the earlier scenario, so references to it must not be kept.
  _scenario.emplace().Initialize();
  return *_scenario;
}

void GameTest::EndTurn(int turns) {
  for (int turn = 0; turn < turns; ++turn) {
    // A refused click ends the loop at that turn.
    ASSERT_TRUE(EndTurnButton().click());
    Step();
  }
}

}  // namespace halcyon
