/*
 * Drives the splash, the title, the setup and the credits by taps, as a player would, and checks
 * what is shown or hidden after each step. The waits between the steps let motions and fades get
 * far enough to be pictured or measured. One test switches to the desktop flavour before
 * launching, where a click pauses the credits instead of closing them.
 */
#include "screens/ScreenTest.h"
#include "shell/scenes/MenuScene.h"

namespace halcyon {
namespace {

class MenuScreensTest : public ScreenTest {
 protected:
  SetupView& SetupScreen() const { return *Menu()->setupScreen(); }
};

TEST_F(MenuScreensTest, TheTitleAndTheSetupFitEveryShapeOfScreen) {
  Launch();
  for (const auto& [width, height, name] :
       {std::tuple(1920, 1080, "16x9"), std::tuple(1024, 768, "4x3"), std::tuple(2560, 1080, "21x9")}) {
    Resize(width, height);
    Wait(0.3f);
    Screenshot(std::string("title_") + name);
    Tap(*Menu()->menuScreen()->newGame()->button());
    Wait(0.3f);
    Screenshot(std::string("setup_") + name);
    // Returns to the title, where the next shape starts with its first picture.
    Tap(*SetupScreen().back()->button());
  }
}

TEST_F(MenuScreensTest, TheSplashCoversTheMenuUntilItHasFaded) {
  // The run is started directly instead of through Launch, so that the splash is still up after
  // 0.6 seconds.
  _run.emplace(_presenter);
  Wait(0.6f);
  Screenshot("splash");
  TapAt({960, 540});
  EXPECT_FALSE(Menu()->setupScreen()->IsVisible()) << "a tap on the splash reaches nothing";
}

TEST_F(MenuScreensTest, AParadigmsTooltipAndAnOddRulerNameFitTheirRooms) {
  Launch();
  Tap(*Menu()->menuScreen()->newGame()->button());
  Tap(*SetupScreen().scrollRight());
  Tap(*SetupScreen().paradigmIcons()->At(2).button());
  EXPECT_TRUE(SetupScreen().paradigmIcons()->At(2).IsTooltipShown());
  // Typed markup, a row of wide characters and Greek with accents: each has to fit its room.
  for (const char* name : {"<color=red>Zeus</color> <sprite=3>",
                           "王王王王王王王王王王王王王王王王王王王王王王王王王王王王王王王王王王王王王王王",
                           "Ἀλέξανδρος ὁ Μακεδών, βασιλεὺς τῶν Ἑλλήνων"}) {
    SetupScreen().rulerInput()->type(QString::fromUtf8(name));
    Step();
    ExpectTextsFit(name);
  }
  Screenshot("setup_tooltip");
  TapAt({960, 1000});
  EXPECT_FALSE(SetupScreen().paradigmIcons()->At(2).IsTooltipShown()) << "the next touch closes it";
}

TEST_F(MenuScreensTest, TheCreditsRollUpAndAnyTouchClosesThem) {
  Launch();
  Tap(*Menu()->menuScreen()->credits()->button());
  ASSERT_TRUE(Menu()->authorsMenu()->IsVisible());
  Wait(1);
  Screenshot("credits");
  // The scroll value falls from 1 as the credits roll, so a lower number means further on.
  const float rolled = Menu()->authorsMenu()->ScrollValue();
  EXPECT_LT(rolled, 1);
  Wait(10);
  Screenshot("credits_later");
  EXPECT_LT(Menu()->authorsMenu()->ScrollValue(), rolled);
  TapAt({960, 540});
  EXPECT_FALSE(Menu()->authorsMenu()->IsVisible());
}

TEST_F(MenuScreensTest, OnADesktopAClickPausesTheCreditsAndTheyCloseAtTheEnd) {
  UseDesktopFlavour();
  Launch();
  Tap(*Menu()->menuScreen()->credits()->button());
  AuthorsMenuView& credits = *Menu()->authorsMenu();
  ASSERT_TRUE(credits.IsVisible());
  // A frame passes between press and release, so that the game sees each on its own.
  Input::PressPointer();
  Step();
  Input::ReleasePointer();
  Step();
  ASSERT_TRUE(credits.IsVisible());
  EXPECT_TRUE(credits.Paused());
  const float paused = credits.ScrollValue();
  Wait(1);
  EXPECT_EQ(credits.ScrollValue(), paused);
  Input::PressPointer();
  Step();
  Input::ReleasePointer();
  Step();
  EXPECT_FALSE(credits.Paused());
  // 1 / ScrollSpeed covers the whole way from 1 to 0. Part of it is already behind, so the wait
  // outlasts the rest.
  Wait(1 / credits.ScrollSpeed);
  EXPECT_FALSE(credits.IsVisible()) << "closed at the end";
}

}  // namespace
}  // namespace halcyon
