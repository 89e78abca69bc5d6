/*
 * Plays the three home cities from the real records, without a price on anything, to prove that
 * their data can be completed. One test takes every open level in Greece, opens the world map and
 * goes on until nothing is left, then looks at technologies, buildings, districts and map objects.
 * The other reads only the records and looks for clashes in layout and in modifier slots.
 */
#include "BareCityTest.h"
#include "state/Content.h"

namespace halcyon {
namespace {

class ShippedCitiesTest : public BareCityTest, public testing::WithParamInterface<const char*> {
 protected:
  ShippedCitiesTest() {
    // Each name in the Values list at the end must be the Id of a record in Homes. The record has
    // to be in place before Found(), as the state under test is built from it.
    _city = *FindById(Records().Homes, GetParam());
    Found();
    Stats().AddPopulation(100);
  }

  // Takes, free of cost, whatever the rules allow, until they allow no more.
  void TakeAllThatIsOpen() {
    // Takes one level per round and searches again from the start, since each purchase may open
    // others. It ends only because a level that has been taken no longer counts as open.
    for (;;) {
      if (auto* tech = State().Techs.Find([](const auto& level) { return Techs().CanResearch(level, true); })) {
        Techs().ResearchTech(*tech, false);
      } else if (const auto* building = State().Constructions.Find(
                     [](const auto& level) { return Constructions().CanBuild(level, true); })) {
        Constructions().BuildConstruction(building->Model().Id, false);
      } else {
        break;
      }
    }
    TakeLog(LogType::Warning, "Unsupported effect: philosopher_stone");
  }

  template <typename T>
  static void ExpectACellForEachLine(const RecordList<T>& levels) {
    std::set<std::pair<int, int>> cells;
    for (const T* level : levels) {
      // Only first levels claim a cell; the higher levels of a line are let through before the
      // insertion is tried.
      EXPECT_TRUE(level->Level > 1 || cells.emplace(level->X, level->Y).second) << level->Id;
    }
  }
};

TEST_P(ShippedCitiesTest, EveryLevelCanBeReachedAndEveryEffectApplied) {
  TakeAllThatIsOpen();
  for (const char* id : {"crops_1", "clay_1", "water_service_1", "crafting_1", "mining_1", "breeding_1", "training_1",
                         "trading_1", "seamanship_1", "farming_1"}) {
    EXPECT_TRUE(Techs().IsResearched(id)) << id;
  }
  for (const char* id : {"houses_1", "farm_1", "library_1", "drill_field_1", "walls_1"}) {
    EXPECT_TRUE(Constructions().IsConstructionBuilded(id)) << id;
  }
  // Each city's gate to the world map must open in Greece.
  switch (_city.CityType) {
    case CityType::Culture: EXPECT_TRUE(Techs().IsResearched("philosopher_stone_1")); break;
    case CityType::War: EXPECT_TRUE(Techs().IsResearched("diarchy_1")); break;
    default: EXPECT_TRUE(Constructions().IsConstructionBuilded("dicterion_1"));
  }

  Game().OpenedMapId.SetValue(OpenedMap::World);
  TakeAllThatIsOpen();
  for (const TechContext& tech : State().Techs) EXPECT_TRUE(IsDone(tech)) << tech.ModelId;
  for (const ConstructionContext& building : State().Constructions) EXPECT_TRUE(IsDone(building)) << building.ModelId;
  for (const LocationContext& district : State().Locations) {
    EXPECT_TRUE(district.Unlocked.Value() || !district.Editable()) << district.ModelId;
  }
  EXPECT_TRUE(Constructions().IsConstructionBuilded("walls_2"));
  // The laws must come exactly once in a war city, however many levels are taken, and not at all
  // elsewhere.
  EXPECT_EQ(std::ranges::count(_around.Events, "LycurgusLaws"), _city.CityType == CityType::War ? 1 : 0);
  for (const std::string& name : _around.OnMap) {
    // A count of 0 would mean a building with no object to show, and 2 an ambiguous name.
    EXPECT_EQ(std::ranges::count(_city.MapConstructions, name, &MapObject::Name), 1) << name;
  }
  for (const Paradigm* paradigm : _city.Paradigms) Effects().ApplyEffects(paradigm->Effects, +1);
}

TEST_P(ShippedCitiesTest, NoTwoLinesShareACellAndNoTwoDistrictsASlot) {
  ExpectACellForEachLine(_city.Techs);
  ExpectACellForEachLine(_city.Constructions);

  std::set<std::pair<const Stat*, StatModifierType>> filled;
  for (const Location* district : _city.Locations) {
    for (const Stat* stat : district->Stats) {
      // Two districts with the same modifier for the same stat would write to one slot.
      EXPECT_TRUE(filled.emplace(stat, district->Modifier).second) << district->Id << " " << stat->Id;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Each, ShippedCitiesTest, testing::Values("athens", "sparta", "corinth"),
                         [](const auto& city) { return std::string(city.param); });

}  // namespace
}  // namespace halcyon
