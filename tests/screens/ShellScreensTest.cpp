/*
 * Takes the game through its shell: menu, setup, loading, saving and restoring, then tests how
 * keys are shared between the game and its console. The first test follows one game from the main
 * menu and back, using the year on the turn button as its measure. The other two send keys and
 * check which of them the game takes as held or as commands. After a change of scene the loading
 * screen has to be passed before the next tap.
 */
#include <QGuiApplication>
#include <QTest>

#include "platform/Input.h"
#include "screens/ScreenTest.h"
#include "shell/scenes/MenuScene.h"

namespace halcyon {
namespace {

using ShellScreensTest = ScreenTest;

TEST_F(ShellScreensTest, AGameIsBegunPlayedSavedAndRestoredByTouchAndKeys) {
  // Read from the view at each call, since the scene is loaded more than once in this test.
  const auto year = [this] { return Playing().hud()->endTurnValue()->Text(); };
  Launch();
  Screenshot("menu");
  Tap(*Menu()->menuScreen()->newGame()->button());
  Screenshot("setup");
  Tap(*Menu()->setupScreen()->start()->button());
  Screenshot("tutorial_question");
  Tap(*Menu()->tutorialConfirm()->no()->button());
  ASSERT_TRUE(SceneLoader().IsActive());
  while (_run->ActiveScene()) Step();
  Screenshot("loading");
  TapAt({100, 500});
  Wait(2);
  ASSERT_FALSE(SceneLoader().IsActive());
  EXPECT_EQ(year(), "3000 BC");
  // Clicked directly, because the answer wanted is whether the button accepts a click at all.
  EXPECT_FALSE(EndTurnButton().click()) << "the welcome is read first";
  Screenshot("welcome_in_game");
  Tap(*Playing().eventScreens()->welcome()->closeButton());

  Tap(EndTurnButton());
  // Each turn takes a hundred years. The save is made at 2900 BC, the next turn leads to 2800 BC,
  // and restoring must bring 2900 BC back.
  Type(Qt::Key_F5);
  Screenshot("saved");
  Tap(EndTurnButton());
  EXPECT_EQ(year(), "2800 BC");
  Type(Qt::Key_F6);
  PassLoadingScreen();
  EXPECT_EQ(year(), "2900 BC");

  Tap(*Playing().hud()->showMenu());
  Screenshot("game_menu");
  // The button is still found under the open menu, but the touch must not reach it, so the year
  // stays.
  Tap(EndTurnButton());
  EXPECT_EQ(year(), "2900 BC");
  Tap(*Playing().inGameMenu()->mainMenu()->button());
  PassLoadingScreen();
  Tap(*Menu()->menuScreen()->resume()->button());
  PassLoadingScreen();
  EXPECT_EQ(year(), "2900 BC");
}

TEST_F(ShellScreensTest, AKeyThatShiftRenamesWhileItIsDownIsStillReleased) {
  // Built by hand so that press and release can share a scan code while naming different keys.
  // Matched by name alone, the 1 would stay held after the release of the exclamation mark.
  const auto send = [this](QEvent::Type type, Qt::Key key) {
    constexpr quint32 ScanCode = 10;
    QKeyEvent event(type, key, Qt::NoModifier, ScanCode, 0, 0);
    QGuiApplication::sendEvent(QGuiApplication::topLevelWindows().front(), &event);
    Step();
  };
  Launch();
  send(QEvent::KeyPress, Qt::Key_1);
  EXPECT_TRUE(Input::IsAnythingHeld());
  send(QEvent::KeyRelease, Qt::Key_Exclam);
  EXPECT_FALSE(Input::IsAnythingHeld());
}

TEST_F(ShellScreensTest, WhatIsTypedIntoTheConsoleIsNoCommandToTheGame) {
  StartGame("athens");
  ConsoleView& console = *Playing().console();
  // Letters go out without a frame between them; the Return that ends the line runs one.
  const auto typeLine = [this](std::string_view line) {
    for (const char letter : line) QTest::keyClick(QGuiApplication::topLevelWindows().front(), letter);
    Type(Qt::Key_Return);
  };
  Type(Qt::Key_QuoteLeft);
  ASSERT_TRUE(console.IsVisible());
  // The 1 must land in the line as text, and F5 must neither save nor add to it.
  Type(Qt::Key_1);
  Type(Qt::Key_F5);
  EXPECT_FALSE(Playing().techMenu()->IsVisible());
  EXPECT_FALSE(TakeLog(LogType::Info, "Saved"));
  EXPECT_EQ(console.line()->Text(), "1");

  // Removes the 1 typed above, or the command would read 1help.
  Type(Qt::Key_Backspace);
  typeLine("help");
  Screenshot("console");
  typeLine("show_gui -1");
  EXPECT_FALSE(Playing().hud()->IsVisible());
  Type(Qt::Key_QuoteLeft);
  EXPECT_FALSE(console.IsVisible());
  Screenshot("console_no_gui");
  Type(Qt::Key_1);
  EXPECT_FALSE(Playing().techMenu()->IsVisible()) << "its button is hidden";

  Type(Qt::Key_QuoteLeft);
  typeLine("show_gui 0");
  // The console is closed again first, as an open one would take the 1 for itself.
  Type(Qt::Key_QuoteLeft);
  Type(Qt::Key_1);
  EXPECT_TRUE(Playing().techMenu()->IsVisible()) << "the keys are the game's again";
}

}  // namespace
}  // namespace halcyon
