/*
 * Follows new buildings on the city map from the purchase in the menu to the end of their
 * animation. Levels bought while the menu is open wait in a queue; closing it plays them one by
 * one, each starting empty under clouds and ending filled.
 */
#include "economy/ConstructionSystem.h"
#include "economy/views/city/CityView.h"
#include "support/GameTest.h"

namespace halcyon {
namespace {

constexpr float AnimationTime = 3.3f;

class BuildingVfxTest : public GameTest {
 protected:
  MapObjectView& Object(std::string_view name) { return *View<CityView>().FindObject(name); }

  static void BuildInTheMenu(std::initializer_list<std::string_view> levels) {
    Constructions().ShowMenu();
    for (const std::string_view level : levels) Constructions().BuildConstruction(level, true);
  }
};

TEST_F(BuildingVfxTest, BuildingsWaitForTheMenuAndRiseOneAfterAnother) {
  StartGame("corinth");
  BuildInTheMenu({"granary_1", "walls_1"});
  Wait(1);
  EXPECT_FALSE(Object("granary_1").IsVisible());

  Constructions().HideMenu();
  Wait(0.5f);
  const char* const order[] = {"granary_1", "walls_1", "walls_1_1"};
  // One full animation passes per round, so each round begins just after the next object has
  // started. walls_1 brings two objects, and the second must stay hidden until its own turn.
  for (size_t i = 0; i < std::size(order); ++i) {
    EXPECT_TRUE(Object(order[i]).IsVisible()) << order[i];
    EXPECT_EQ(Object(order[i]).image()->Fill(), 0) << order[i];
    EXPECT_EQ(Object(order[2]).IsVisible(), i == 2);
    Wait(AnimationTime);
    EXPECT_EQ(Object(order[i]).image()->Fill(), 1) << order[i];
  }
  EXPECT_EQ(View<CityView>().buildingVfx()->clouds()->Count(), 0);
}

TEST_F(BuildingVfxTest, ALevelReplacedWhileItWaitsNeverAppears) {
  StartGame("athens");
  BuildInTheMenu({"houses_1", "houses_2"});
  Constructions().HideMenu();
  // Long enough for two animations, so houses_1 would have had its turn if it were still queued.
  Wait(2 * AnimationTime);
  EXPECT_FALSE(Object("houses_1").IsVisible());
  EXPECT_TRUE(Object("houses_2").IsVisible());
}

TEST_F(BuildingVfxTest, CloudsSpanTheBuildingWithHalvesRoundedToEven) {
  StartGame("athens");
  // There is one cloud more than the rounded steps: 2.5 goes to 2 and gives 3, 3.5 goes to 4 and
  // gives 5.
  for (const auto& [steps, clouds] : {std::pair{2.5f, 3}, {3.5f, 5}}) {
    // Declared before the view that refers to it, so that it is destroyed after it.
    MapObject model;
    model.Bounds.Width = steps * BuildingVfx::CloudStep;
    MapObjectView building(nullptr, model);
    BuildingVfx vfx(nullptr);
    vfx.Show(building);
    EXPECT_EQ(vfx.clouds()->Count(), clouds);
  }
}

TEST_F(BuildingVfxTest, TheMapComesToLifeOnlyWhileItIsSeen) {
  StartGame("athens");
  int moves = 0;
  // Ends the connections when the test returns, before the counter that they write to is gone.
  QObject listener;
  for (MapObjectView& object : View<CityView>().objects()->All()) {
    QObject::connect(&object, &MapObjectView::moved, &listener, [&] { ++moves; });
  }
  Constructions().ShowMenu();
  Wait(6);
  EXPECT_EQ(moves, 0);
  Constructions().HideMenu();
  Wait(6);
  EXPECT_GT(moves, 0);
}

}  // namespace
}  // namespace halcyon
