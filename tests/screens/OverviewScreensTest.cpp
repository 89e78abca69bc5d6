/*
 * Opens the overview menu, the welcome and the final screens in a real window, and works them by
 * touch. Both tests put the game into a chosen state directly, then tap through the views and
 * check which are visible. Screenshot also fails on layout faults, so a picture is a check of its
 * own. A control must be shown before it is tapped, since PointOf throws otherwise; that is why
 * visibility is asserted before a panel's own controls are touched.
 */
#include "events/views/OverviewMenu.h"
#include "screens/ScreenTest.h"
#include "services/TooltipSystem.h"
#include "state/Content.h"

namespace halcyon {
namespace {

using OverviewScreensTest = ScreenTest;

TEST_F(OverviewScreensTest, AFingerVisitsEveryTab) {
  StartGame("sparta");
  Game().TrialStatus[Trial::Persians] = TrialOutcome::Won;
  Game().TrialStatus[Trial::MarchEastward] = TrialOutcome::Failed;
  Stats().AddGold(5000);
  Stats().AddArmyMax(100);
  Stats().AddArmy(60);
  Game().Scouts.SetValue(2);
  OverviewMenu& menu = *Playing().overviewMenu();

  Tap(*Playing().hud()->showOverview()->button());
  ASSERT_TRUE(menu.summary()->IsVisible());
  Screenshot("overview_summary");
  Tap(*menu.summary()->paradigmButton());
  Screenshot("overview_summary_tooltip");
  Tap(*menu.summary()->paradigmButton());
  EXPECT_FALSE(Tooltips().IsShown()) << "a second tap closes it, though the touch itself closes tooltips";

  Tap(*menu.specialistsButton()->button());
  ASSERT_TRUE(menu.specialists()->IsVisible());
  // At counts from zero, so this picks the second group. The retrain button's state rests on the
  // two scouts set above.
  Tap(*menu.specialists()->retrainFromGroup()->toggles()->At(1).toggle());
  EXPECT_TRUE(menu.specialists()->retrainOption()->button()->IsInteractable()) << "two scouts";
  Screenshot("overview_specialists");

  Tap(*menu.armyButton()->button());
  ASSERT_TRUE(menu.army()->IsVisible());
  // The numbers are shares of the slider's width. Swipe passes through the mean of its ends, so
  // the finger moves from 0.5 by way of 0.6 to 0.7.
  Swipe(PointOf(*menu.army()->upkeepSlider(), 0.5f), PointOf(*menu.army()->upkeepSlider(), 0.7f));
  EXPECT_GT(menu.army()->upkeepSlider()->Value(), 0);
  Screenshot("overview_army");

  Tap(*menu.statsButton()->button());
  ASSERT_TRUE(menu.stats()->IsVisible());
  Screenshot("overview_stats");
  // The last size stays in force, and the tap on the close button still lands because PointOf
  // measures the item again at the current scale.
  for (const QSize size : {QSize(1024, 768), QSize(2560, 1080)}) {
    Resize(size.width(), size.height());
    Screenshot("overview_stats_" + std::to_string(size.width()));
  }
  Tap(*menu.close());
  EXPECT_FALSE(menu.IsVisible());
}

TEST_F(OverviewScreensTest, TheWelcomeAndTheFinalScreensShowTheirMedals) {
  Launch();
  PlayerProfile profile = SetupGameSystem::DefaultProfile(*FindById(Records().Homes, "athens"));
  GameSetup().BeginGame(profile);
  PassLoadingScreen();
  WelcomeView& welcome = *Playing().eventScreens()->welcome();
  ASSERT_TRUE(welcome.IsVisible());
  Screenshot("welcome");
  Resize(1024, 768);
  Screenshot("welcome_1024");
  Resize(1920, 1080);
  Tap(*welcome.closeButton());
  EXPECT_FALSE(welcome.IsVisible());

  Game().Turn.SetValue(279);
  for (const Trial trial : {Trial::Dorians, Trial::Persians, Trial::Rome, Trial::Huns}) {
    Game().TrialStatus[trial] = TrialOutcome::Won;
  }
  Game().TrialStatus[Trial::Plague] = TrialOutcome::Failed;
  FinalScreenView& final = *Playing().eventScreens()->finalScreen();
  final.Show(FinalResult::Victory);
  // No frame has run since Show, so both warnings must come from Show itself.
  EXPECT_TRUE(TakeLog(LogType::Warning, "achiv12ach"));
  EXPECT_TRUE(TakeLog(LogType::Warning, "achiv14ach"));
  Step();
  Screenshot("final_victory");
  Tap(*final.closeButton());
  EXPECT_FALSE(final.IsVisible());

  final.Show(FinalResult::Defeat);
  Step();
  Screenshot("final_defeat");
  Resize(2560, 1080);
  Screenshot("final_defeat_2560");
}

}  // namespace
}  // namespace halcyon
