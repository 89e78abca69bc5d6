#include "events/views/EventScreens.h"
#include "screens/ScreenTest.h"

namespace halcyon {
namespace {

class CityScreensTest : public ScreenTest {
 protected:
  // Everything researched and built, and every district well staffed.
  void CloseWindows() {
    EventScreens& events = *Playing().eventScreens();
    while (events.dialog()->IsActive() || events.bigDialog()->IsActive()) {
      Tap(events.dialog()->IsActive() ? *events.dialog()->closeButton() : *events.bigDialog()->closeButton());
    }
  }

  void Flourish() {
    for (TechContext& tech : State().Techs) {
      if (!IsDone(tech)) Techs().ResearchTech(tech, /*forCost=*/false);
    }
    TakeLog(LogType::Warning, "Unsupported effect: philosopher_stone");
    for (const ConstructionContext& level : State().Constructions) {
      if (!IsDone(level)) Constructions().BuildConstruction(level.Model().Id, /*forCost=*/false);
    }
    Stats().AddPopulation(static_cast<float>(Stats().Population().MaxValue.Value()));
    // A treasury that keeps up all of it for a turn.
    Stats().AddGold(1e9f);
    for (const LocationContext& district : State().Locations) {
      const int workers = std::min(district.PopulationLimit() * 4 / 5, Stats().FreePopulation() / 3);
      if (district.Editable()) Locations().SetPopulation(district.Model().Id, workers);
    }
    Stats().UpdateCenterPopulation();
  }
};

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
  Resize(1920, 1080);
  Tap(BuildingsButton());
  EXPECT_TRUE(Constructions().IsMenuShown());
  Wait(1);
  Screenshot("buildings_late");
}

TEST_F(CityScreensTest, AFingerMovesWorkersAndTogglesATooltip) {
  StartGame("sparta");
  const Slider& slider = *View<CityView>().FindLocation("fields")->slider();
  Swipe(PointOf(slider, 0.1f), PointOf(slider, 0.6f));
  EXPECT_GT(Locations().FindContext("fields")->CurPopulation.Value(), 0);

  const Button& population = *View<StatsBarView>().lines()->At(0).button();
  Tap(population);
  EXPECT_TRUE(Tooltips().IsShown());
  Wait(0.5f);
  Screenshot("stat_tooltip");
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
  const Point houses = PointOf(*View<ConstructionMenu>().FindCell("houses_1")->button());
  TapAt(houses);
  Wait(0.5f);
  Screenshot("buildings");
  EXPECT_FALSE(Constructions().IsConstructionBuilded("houses_1"));
  TapAt(houses);
  TapAt(houses);
  EXPECT_TRUE(Constructions().IsConstructionBuilded("houses_1"));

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
