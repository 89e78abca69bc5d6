/*
 * Checks the rules of research and building on a tiny city of three technologies and three
 * buildings, small enough to work out each price and unlock by hand. The fixture owns the records
 * and the city only points to them, so a test can change a record and see the systems follow. A
 * level opens through its forerunners, is then paid for or granted free, and may raise events,
 * upkeep and objects on the map.
 */
#include "BareCityTest.h"

namespace halcyon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two lines of research and two of building, in a trading city.
class TreesTest : public BareCityTest {
 protected:
  // The links are made in the body, when the records declared below have been initialised. Found()
  // comes last, because it has to see the finished trees.
  TreesTest() {
    _city.CityType = CityType::Trade;
    _city.Techs = {&_crops1, &_crops2, &_training1};
    _city.Constructions = {&_houses1, &_walls1, &_walls2};
    _crops1.UnlockTeches = {&_training1};
    // This is the level that closes again when the map goes back to Greece.
    _crops2.RequiredTechLevel = 40;
    // walls_1 gets two forerunners, one technology and one building, and needs both.
    _training1.UnlockConstructions = _houses1.UnlockConstructions = {&_walls1};
    _houses1.Group = ConstructionGroup::Population;
    _walls1.Group = ConstructionGroup::Army;
    _walls1.Cell = _walls2.Cell = 2;
    _walls1.Effects = {Effect::Parse("add_population_limit=10=of|walls_1")};
    Found();
  }

  template <typename T>
  static T Level(const std::string& line, int slot, int level, int cost) {
    T record;
    record.Name = record.Id = line + "_" + std::to_string(level);
    record.Slot = slot;
    record.Level = level;
    record.Cost = cost;
    return record;
  }

  Tech _crops1 = Level<Tech>("crops", 1, 1, 25);
  Tech _crops2 = Level<Tech>("crops", 1, 2, 60);
  Tech _training1 = Level<Tech>("training", 2, 1, 40);
  Construction _houses1 = Level<Construction>("houses", 1, 1, 100);
  Construction _walls1 = Level<Construction>("walls", 2, 1, 30);
  Construction _walls2 = Level<Construction>("walls", 2, 2, 100);
};

TEST_F(TreesTest, ResearchNeedsCultureItsForerunnersAndTheRightMap) {
  const auto open = [] {
    std::vector<std::string> ids;
    for (const TechContext& tech : State().Techs) {
      // With true the price is ignored, so levels are listed although the city has no culture yet.
      if (Techs().CanResearch(tech, true)) ids.push_back(tech.Model().Id);
    }
    return ids;
  };
  EXPECT_THAT(open(), ElementsAre("crops_1"));
  Game().OpenedMapId.SetValue(OpenedMap::World);
  EXPECT_THAT(open(), ElementsAre("crops_1"));
  Techs().ResearchTech("crops_1", false);
  EXPECT_THAT(open(), ElementsAre("crops_2", "training_1"));

  Stats().AddCulture(40);
  // Culture of 40 pays for training_1 exactly, but not for crops_2 at 60.
  EXPECT_EQ(Techs().CanResearchCount(), 1);
  Game().OpenedMapId.SetValue(OpenedMap::Greece);
  EXPECT_THAT(open(), ElementsAre("training_1"));
}

TEST_F(TreesTest, TheResearchButtonPaysForTheSelectionOnce) {
  Game().ResearchCostModifier.SetValue(0.9f);
  Stats().AddCulture(100);
  EXPECT_EQ(Techs().CultureReward(), 2);
  Techs().ShowMenu();
  Techs().SelectTech(State().Techs[0]);
  EXPECT_TRUE(Techs().CanResearchSelectedTech());

  Techs().ResearchTech();
  Techs().ResearchTech();
  // The price is 25 * 0.9 = 22.5, charged as 22. The second call finds the selection already
  // researched and takes nothing more.
  EXPECT_EQ(Stats().Culture().CurValue.Value(), 78);
  EXPECT_EQ(Techs().CultureReward(), 22);
  EXPECT_FALSE(State().Techs[0].Marked.Value());
}

TEST_F(TreesTest, OnlyTheFirstResearchLevelIsAnnouncedButEveryCityLevel) {
  Techs().ResearchTech("crops_1", false);
  Constructions().BuildConstruction("houses_1", false);
  // A level counts as reached when each line that has it is done, and training_1 and walls_1 are
  // still missing.
  EXPECT_THAT(_around.Events, IsEmpty());
  EXPECT_EQ(Techs().HasToResearchTechToUnlockStat(SpecialStat::General), "training_1");

  for (const char* id : {"training_1", "crops_2"}) Techs().ResearchTech(id, false);
  for (const char* id : {"walls_1", "walls_2"}) Constructions().BuildConstruction(id, false);
  EXPECT_THAT(_around.Events, ElementsAre("NewLevelResearch", "NewCityLevel", "NewCityLevel"));
  // The training line ends at level 1 and does not hold the minimum back; the same goes for houses
  // below.
  EXPECT_EQ(Game().ResearchMinLevel, 2);
  EXPECT_EQ(Game().ConstructionMinLevel, 2);
  EXPECT_EQ(Techs().HasToResearchTechToUnlockStat(SpecialStat::General), std::nullopt);
}

TEST_F(TreesTest, ABuildingNeedsItsTechnologyItsForerunnersAndItsPrice) {
  TechContext& training = *Techs().FindContext("training_1");
  ConstructionContext& houses = *Constructions().FindContext("houses_1");
  // The last row meets the price of 30 exactly. It also leaves both forerunners in place for the
  // count after the loop, where walls_2 still waits for walls_1.
  const struct {
    bool Training, Houses;
    float Production;
    bool Allowed;
  } cases[] = {{false, true, 30, false}, {true, false, 30, false}, {true, true, 29.9f, false}, {true, true, 30, true}};
  for (const auto& [trained, housed, production, allowed] : cases) {
    training.Researched.SetValue(trained);
    houses.Builded.SetValue(housed);
    Stats().Production().CurValue.SetValue(production);
    EXPECT_EQ(Constructions().CanBuildConstruction("walls_1"), allowed) << trained << housed << production;
  }
  Stats().AddProduction(1000);
  EXPECT_EQ(Constructions().CanBuildConstructions(), 1);
}

TEST_F(TreesTest, DiscountsAddUpAndUpkeepIsATwentieth) {
  // A twentieth is cut to a whole number but never falls below 1: 10 gives 0.5 and costs 1, 30
  // gives 1.5 and costs 1. Houses, of the population group, cost nothing to keep.
  const std::pair<int, int> upkeeps[] = {{10, 1}, {30, 1}, {100, 5}};
  for (const auto& [cost, upkeep] : upkeeps) {
    _walls1.Cost = cost;
    EXPECT_EQ(Constructions().GetConstructionUpkeep(*Constructions().FindContext("walls_1")), upkeep);
  }
  EXPECT_EQ(Constructions().GetConstructionUpkeep(*Constructions().FindContext("houses_1")), 0);

  Game().ConstructionCostModifier.SetValue(0.9f);
  Game().HousesConstructionCostModifier.SetValue(0.8f);
  // The discounts are added, not multiplied: 10% and 20% make 30%, so 100 becomes 70 and not 72.
  // Walls get only the general 10%.
  EXPECT_EQ(Constructions().GetConstructionCost(_houses1), 70);
  EXPECT_EQ(Constructions().GetConstructionCost(_walls2), 90);
}

TEST_F(TreesTest, BuildingPaysAppliesAndChangesTheMapForGood) {
  const int limit = Stats().Population().MaxValue.Value();
  Stats().AddProduction(200);
  Constructions().BuildConstruction("houses_1", false);
  for (const char* id : {"walls_1", "walls_2"}) {
    Constructions().SelectConstruction(*Constructions().FindContext(id));
    Constructions().BuildConstruction(true);
  }
  // Only the walls are paid for, 200 - 30 - 100 = 70, since houses_1 was granted free. Their
  // upkeep of 1 + 5 is the -6 of gold below.
  EXPECT_EQ(Stats().Production().CurValue.Value(), 70);
  EXPECT_EQ(Stats().Gold().Growth.Value(), -6);
  EXPECT_EQ(Stats().Population().MaxValue.Value(), limit + 12);
  EXPECT_THAT(_around.Raised, ElementsAre("walls_1", "walls_1_1", "walls_2", "walls_2_2"));

  // walls_2 takes the place of walls_1, while walls_1_1 stays. The same list must hold once the
  // city has been reopened.
  const auto map = ElementsAre("houses_1", "walls_1_1", "walls_2", "walls_2_2");
  EXPECT_THAT(_around.OnMap, map);
  Reopen();
  EXPECT_THAT(_around.OnMap, map);
  EXPECT_FALSE(Constructions().FindContext("walls_2")->Marked.Value());
}

}  // namespace
}  // namespace halcyon
