/*
 * Drives the district plaques of the city map through their sliders and clicks, and reads back the
 * workers that the economy then holds. Workers are moved between a district and the center, which
 * keeps those who are free. The helpers set up an exact number of workers, room and free people,
 * so the results can be worked out by hand.
 */
#include "economy/ConstructionSystem.h"
#include "economy/LocationSystem.h"
#include "economy/StatSystem.h"
#include "economy/views/city/CityView.h"
#include "support/GameTest.h"

namespace halcyon {
namespace {

class DistrictViewsTest : public GameTest {
 protected:
  LocationView& Plaque(std::string_view id) { return *View<CityView>().FindLocation(id); }
  static int Workers(std::string_view id) { return Locations().FindContext(id)->CurPopulation.Value(); }

  // Opens the district with so much room and so many workers, in a city with so many more to spare.
  Slider& Staff(std::string_view id, int limit, int workers, int free) {
    LocationContext& district = *Locations().FindContext(id);
    district.Unlocked.SetValue(true);
    // A neutral modifier, so that the limit set next holds as given.
    district.MaxPopulationModifier.SetValue(1);
    district.MaxPopulation.SetValue(limit);
    // The city's limit goes up before its people are set, so that a recalculation does not trim
    // them. The free ones reach the center only with UpdateCenterPopulation.
    Stats().AddPopulationMax(workers + free);
    Stats().Population().CurValue.SetValue(static_cast<float>(workers + free));
    Locations().SetPopulation(id, workers);
    Stats().UpdateCenterPopulation();
    Step();
    return *Plaque(id).slider();
  }

  // Fields of a worker a step, in which 141 farmers are the fewest who feed the city.
  Slider& StaffHungryFields() {
    LocationContext& fields = *Locations().FindContext("fields");
    // The city has 500 + 504 = 1004 people, who eat 0.07 each, 70.28 in all. At 0.5 a farmer, 141
    // bring 70.5 and 140 only 70.
    fields.Productivity = {0.5f};
    fields.Efficiency = {1};
    Stats().Population().SetModifier(StatModifierType::FromDefaults, 1);
    // Without the first quest's bonus to growth.
    Stats().Population().SetModifier(StatModifierType::FromEvents, 0);
    return Staff("fields", 1000, 500, 504);
  }

  int CountShown(const std::vector<MapObject>& mapObjects) {
    return std::ranges::count_if(View<CityView>().objects()->All(), [&](const MapObjectView& view) {
      // Objects are matched by address, so the list must be the city's own records and not a copy.
      return view.IsVisible() && std::ranges::any_of(mapObjects, [&](auto& one) { return &one == &view.Model(); });
    });
  }

  static const std::vector<WorkerGroup>& GroupsOf(std::string_view id) {
    return std::ranges::find(Home().Workers, id, &DistrictWorkers::LocationId)->Groups;
  }
};

TEST_F(DistrictViewsTest, TheSliderIsScaledToTheLimit) {
  StartGame("athens");
  // With room for 40, a step is one worker and 12.6 settles on 13. The larger districts have 1000
  // steps and drop the fraction: 255 of 1000 in a district of 100 is 25.5, so 25 workers.
  const struct {
    int Limit;
    float Steps;
    float DraggedTo;
    int Workers;
  } cases[] = {{40, 40, 12.6f, 13}, {100, 1000, 255, 25}, {2500, 1000, 101, 252}, {1006, 1000, 1000, 1006}};
  for (const auto& [limit, steps, draggedTo, workers] : cases) {
    Slider& slider = Staff("quarry", limit, 0, 3000);
    EXPECT_EQ(slider.Maximum(), steps) << limit;
    slider.drag(draggedTo);
    EXPECT_EQ(Workers("quarry"), workers) << limit;
    EXPECT_EQ(Workers("center"), 3000 - workers) << limit;
  }
}

TEST_F(DistrictViewsTest, TheSliderTakesTheLastFreeWorkersAndNoMore) {
  StartGame("athens");
  Staff("quarry", 5000, 500, 3).drag(90);
  // A step is 5 workers here. 90 steps make 450, and the 3 of the 503 that fill no step stay in
  // the quarry as well.
  EXPECT_EQ(Workers("quarry"), 453);
  EXPECT_EQ(Workers("center"), 50);

  Staff("quarry", 5000, 500, 3).drag(100.5f);
  EXPECT_EQ(Workers("quarry"), 503);
  EXPECT_EQ(Workers("center"), 0);

  Slider& slider = Staff("quarry", 40, 10, 5);
  slider.drag(40);
  // The handle itself is held back at the 10 + 5 workers there are, not only the number behind it.
  EXPECT_EQ(slider.Value(), 15);
  Step();
  EXPECT_EQ(Plaque("quarry").population()->Text(), "15/40");
  EXPECT_EQ(Plaque("center").population()->Text(), "0");
}

TEST_F(DistrictViewsTest, TheMagnetHoldsLetsGoAndArmsAgain) {
  StartGame("athens");
  Slider& slider = StaffHungryFields();
  // The rows depend on their order. At 171 the pointer is 30 from the balance and free, at 170 it
  // is pulled in. Coming as close as 142 lets go, so 120 stays 120; moving 31 away, to 110, arms
  // the magnet again, and the next 120 is caught.
  const std::pair<float, int> pointerAndWorkers[] = {{171, 171}, {170, 141}, {143, 141}, {142, 142},
                                                     {120, 120}, {110, 110}, {120, 141}};
  for (const auto& [pointer, workers] : pointerAndWorkers) {
    slider.drag(pointer);
    Step();
    EXPECT_EQ(Workers("fields"), workers) << pointer;
  }
}

TEST_F(DistrictViewsTest, AClickGlidesToZeroGrowthAndMovesTheWorkersOnArrival) {
  StartGame("athens");
  Slider& slider = StaffHungryFields();
  Plaque("fields").plaque()->click();
  Wait(0.15f);
  // Halfway through, the handle has moved but the workers have not; they change once, at the end.
  EXPECT_LT(slider.Value(), 400);
  EXPECT_EQ(Workers("fields"), 500);
  Wait(0.15f);
  EXPECT_EQ(Workers("fields"), 141);
}

TEST_F(DistrictViewsTest, AClickSendsNoFarmerAwayFromACityThatCannotBeFed) {
  StartGame("athens");
  StaffHungryFields();
  // Set after the helper, which would put back 0.5. Even 1000 farmers now bring only 10 against
  // the 70 that are eaten.
  Locations().FindContext("fields")->Productivity = {0.01f};
  Plaque("fields").plaque()->click();
  Wait(0.3f);
  EXPECT_EQ(Workers("fields"), 500);
}

TEST_F(DistrictViewsTest, InATradingCityTheHarbourIgnoresClicksButTheBarracksEmpty) {
  StartGame("corinth");
  Staff("harbor", 200, 0, 100);
  Staff("barracks", 20, 10, 100);
  EXPECT_FALSE(Plaque("harbor").plaque()->click());
  EXPECT_TRUE(Plaque("barracks").plaque()->click());
  Wait(0.3f);
  EXPECT_EQ(Workers("barracks"), 0);
}

TEST_F(DistrictViewsTest, AFigureStandsForEachQuarterBegun) {
  StartGame("athens");
  // A quarter of 40 is 10 workers, so the 11th brings the second figure. The first row has no room
  // at all and must not divide by it; the last sees the figures leave again.
  const std::tuple<int, int, int> cases[] = {{0, 0, 0}, {40, 1, 1}, {40, 11, 2}, {40, 40, 4}, {40, 0, 0}};
  for (const auto& [limit, workers, figures] : cases) {
    Staff("quarry", limit, workers, 5);
    EXPECT_EQ(CountShown(GroupsOf("quarry").front().Figures), figures) << workers << " of " << limit;
  }
}

TEST_F(DistrictViewsTest, GraphicsComeWithTheirDistrictAndGiveWayToItsBuilding) {
  StartGame("athens");
  // Held by reference, because CountShown compares addresses.
  const std::vector<MapObject>& temple = Locations().FindContext("temple")->Model().Graphics;
  const std::vector<MapObject>& fields = Locations().FindContext("fields")->Model().Graphics;
  EXPECT_FALSE(Plaque("temple").IsVisible());
  EXPECT_EQ(CountShown(temple), 0);
  Locations().UnlockLocation("temple");
  Step();
  EXPECT_TRUE(Plaque("temple").IsVisible());
  EXPECT_GT(CountShown(temple), 0);

  for (const char* building : {"library_1", "farm_1"}) Constructions().BuildConstruction(building, false);
  Step();
  EXPECT_EQ(CountShown(temple) + CountShown(fields), 0);
}

}  // namespace
}  // namespace halcyon
