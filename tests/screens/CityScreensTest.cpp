/*
 * Drives the city screen and its research and building menus by simulated touch, at several window
 * shapes, and saves screenshots along the way. The first two tests fill up whole cities and look
 * at the layout, the second comparing rectangles of icons and plaques in scene coordinates. The
 * others start a fresh game, press the real controls through their views, and then ask the game
 * systems whether the touch had its effect. Menus and animations get a short wait before a
 * screenshot is taken.
 */
#include "economy/views/city/CityView.h"
#include "economy/views/city/LocationView.h"
#include "events/GameEventSystem.h"
#include "events/views/EventIconView.h"
#include "events/views/EventScreens.h"
#include "scenarios/EventRecords.h"
#include "screens/ScreenTest.h"

namespace halcyon {
namespace {

using CityScreensTest = ScreenTest;

TEST_F(CityScreensTest, EachCityIsDrawnNewAndFullyBuilt) {
  for (const std::string home : {"athens", "sparta", "corinth"}) {
    StartGame(home);
    Screenshot(home + "_new");
    Flourish();
    // So much at once reaches the city's milestones, and brings Sparta its laws.
    CloseWindows();
    EndTurn();
    Wait(1);
    Screenshot(home + "_built");
  }
  // The last city of the loop above is still being played, so these shots show a built-up Corinth,
  // first on a narrow screen and then on a very wide one.
  for (const QSize size : {QSize(1024, 768), QSize(2560, 1080)}) {
    const std::string shape = "_" + std::to_string(size.width());
    Resize(size.width(), size.height());
    Screenshot("corinth" + shape);
    Tap(ResearchButton());
    EXPECT_TRUE(Techs().IsMenuShown());
    Wait(1);
    Screenshot("research_late" + shape);
    Type(Qt::Key_Escape);
  }
  // Back to the usual size, so the buildings menu is not shot at the wide shape the loop ended on.
  Resize(1920, 1080);
  Tap(BuildingsButton());
  EXPECT_TRUE(Constructions().IsMenuShown());
  Wait(1);
  Screenshot("buildings_late");
}

// Two full columns of event icons stand down the left edge, and no district's plaque lies under any of them, in
// each home city and on a screen of each shape.
TEST_F(CityScreensTest, NoPlaqueLiesUnderTheEventIcons) {
  // Five icons to a column.
  constexpr int TwoColumns = 10;
  for (const std::string home : {"athens", "sparta", "corinth"}) {
    StartGame(home);
    Flourish();
    CloseWindows();
    for (const GameEvent* event : Events().All()) {
      // Events are run only until the columns are full. Those without a duration are passed over,
      // and the windows of an event that did run are closed so that they do not pile up.
      if (Playing().eventScreens()->icons()->All().size() >= TwoColumns) break;
      if (event->Duration > 0 && EventSystem().RunEventInQueue(event->Name)) CloseWindows();
    }
    // Without enough icons the overlap check below could pass with little or nothing to compare,
    // so the test stops here instead.
    ASSERT_GE(Playing().eventScreens()->icons()->All().size(), TwoColumns) << home;
    for (const QSize size : {QSize(1920, 1080), QSize(1024, 768), QSize(2560, 1080)}) {
      Resize(size.width(), size.height());
      Wait(0.5f);
      Screenshot(home + "_event_icons_" + std::to_string(size.width()));
      for (EventIconView& icon : Playing().eventScreens()->icons()->All()) {
        const QQuickItem* badge = FindItem(icon, "view");
        // Views that are hidden or have no item on the scene take up no room, and their rectangles
        // would give false overlaps.
        if (!badge || !badge->isVisible()) continue;
        // Icon and plaque sit under different parents, so both rectangles are mapped to the scene
        // before they are compared.
        const QRectF iconRoom = badge->mapRectToScene(badge->boundingRect());
        for (LocationView& location : Playing().city()->locations()->All()) {
          const QQuickItem* plaque = FindItem(location, "view");
          if (!plaque || !plaque->isVisible()) continue;
          const QRectF plaqueRoom = plaque->mapRectToScene(plaque->boundingRect());
          // An expectation rather than an assertion, so one run lists every overlapping pair with
          // its city, size and place.
          EXPECT_FALSE(plaqueRoom.intersects(iconRoom))
              << home << " at " << size.width() << "x" << size.height() << ": icon " << icon.Slot()
              << " over the plaque at " << plaqueRoom.x() << ", " << plaqueRoom.y();
        }
      }
    }
  }
}

TEST_F(CityScreensTest, AFingerMovesWorkersAndTogglesATooltip) {
  StartGame("sparta");
  const Slider& slider = *View<CityView>().FindLocation("fields")->slider();
  // Dragging from a tenth to six tenths of the slider's length must put some workers in the
  // fields; the exact number is left open.
  Swipe(PointOf(slider, 0.1f), PointOf(slider, 0.6f));
  EXPECT_GT(Locations().FindContext("fields")->CurPopulation.Value(), 0);

  const Button& population = *View<StatsBarView>().lines()->At(0).button();
  Tap(population);
  EXPECT_TRUE(Tooltips().IsShown());
  Wait(0.5f);
  Screenshot("stat_tooltip");
  // The same button closes what it opened, since a finger has no way to hover off it.
  Tap(population);
  EXPECT_FALSE(Tooltips().IsShown());
}

TEST_F(CityScreensTest, AFingerResearchesByButtonAndBuildsByDoubleTap) {
  StartGame("athens");
  Stats().AddCulture(20);
  Stats().AddProduction(30);

  Tap(ResearchButton());
  Tap(*View<TechMenu>().FindCell("clay_1")->button());
  Wait(0.5f);
  Screenshot("research");
  Tap(*View<TechMenu>().action());
  EXPECT_TRUE(Techs().IsResearched("clay_1"));

  Tap(BuildingsButton());
  // The point is worked out once and reused, so all three taps land on the same spot even if the
  // menu redraws in between.
  const Point houses = PointOf(*View<ConstructionMenu>().FindCell("houses_1")->button());
  // A single tap must leave the houses unbuilt; only the pair of taps further down builds them.
  TapAt(houses);
  Wait(0.5f);
  Screenshot("buildings");
  EXPECT_FALSE(Constructions().IsConstructionBuilded("houses_1"));
  TapAt(houses);
  TapAt(houses);
  EXPECT_TRUE(Constructions().IsConstructionBuilded("houses_1"));

  // The menu is closed first so that the new houses can be seen in the city, and the wait gives
  // them time to rise.
  Tap(*View<ConstructionMenu>().close());
  Wait(1.5f);
  Screenshot("rising");
  EXPECT_TRUE(View<CityView>().FindObject("houses_1")->IsVisible());
}

TEST_F(CityScreensTest, AFingerResearchesByDoubleTapAndBuildsByButton) {
  StartGame("athens");
  Stats().AddCulture(20);
  Stats().AddProduction(30);

  Tap(ResearchButton());
  const Point clay = PointOf(*View<TechMenu>().FindCell("clay_1")->button());
  TapAt(clay);
  // Checked between the two taps, to show that it is the second one that researches.
  EXPECT_FALSE(Techs().IsResearched("clay_1"));
  TapAt(clay);
  EXPECT_TRUE(Techs().IsResearched("clay_1"));

  Tap(BuildingsButton());
  Tap(*View<ConstructionMenu>().FindCell("pottery_1")->button());
  Tap(*View<ConstructionMenu>().action());
  EXPECT_TRUE(Constructions().IsConstructionBuilded("pottery_1"));
}

}  // namespace
}  // namespace halcyon
