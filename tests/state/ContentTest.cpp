/*
 * Checks how a folder of TOML records becomes a linked Content object. The first tests load the
 * small data set of SmallContentTest and follow the pointers between its records. The fault test
 * then spoils one text at a time and expects a ContentError that names file, line and reason. The
 * last test leaves the small set aside and checks the records that Records() returns.
 */
#include "state/SmallContent.h"

namespace halcyon {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using ContentTest = SmallContentTest;

// Matches a pointer to a record by its Name, which for a part of a city carries the city's id, as
// in "sparta.fields". A null pointer does not match, so a missing link fails the test without
// being followed.
auto Named(const std::string& name) { return testing::Pointee(testing::Field(&RecordBase::Name, name)); }

TEST_F(ContentTest, OwnEntriesFollowOrReplaceTheSharedOnes) {
  const Content content = Load();
  const GameModel& home = *FindByName(content.Homes, "sparta");

  // The city's own "fields" takes the place of the shared entry instead of being added after it,
  // so it stays first and has capacity 7, not 4. A new id, such as the technology "diarchy" below,
  // goes to the end.
  ASSERT_THAT(home.Locations, ElementsAre(Named("sparta.fields"), Named("sparta.center")));
  EXPECT_EQ(home.Locations[0]->Capacity, 7);
  EXPECT_THAT(home.Locations[0]->Stats, ElementsAre(content.Stats.front(), content.Stats.back()));
  EXPECT_THAT(home.Techs, ElementsAre(Named("sparta.crops_1"), Named("sparta.crops_2"), Named("sparta.diarchy_1")));
}

TEST_F(ContentTest, NeedsBecomeUnlocksAndLinesBecomeSlots) {
  const Content content = Load();
  const GameModel& home = *content.Homes.front();
  const Tech &crops = *home.Techs[0], &laterCrops = *home.Techs[1], &diarchy = *home.Techs[2];
  const Construction &houses = *home.Constructions[0], &agoge = *home.Constructions[1];

  // The texts state a need on the dependent entry, while the records hold the reverse: diarchy
  // needs crops_1, so crops_1 lists diarchy among its unlocks.
  EXPECT_THAT(crops.UnlockTeches, ElementsAre(&diarchy));
  EXPECT_THAT(laterCrops.UnlockConstructions, ElementsAre(&agoge));
  EXPECT_THAT(houses.UnlockConstructions, ElementsAre(&agoge));
  // A technology without a line of its own hangs from the first line; a building without one stands alone.
  EXPECT_EQ(std::tie(laterCrops.Slot, laterCrops.Level, laterCrops.LineFromSlot, laterCrops.RequiredTechLevel),
            std::tuple(0, 2, 0, 40));
  EXPECT_EQ(houses.LineFromSlot, -1);
  EXPECT_EQ(std::tie(diarchy.Slot, diarchy.LineFromSlot), std::tuple(1, 0));
  EXPECT_EQ(std::tie(agoge.Slot, agoge.Cell, agoge.LineFromSlot), std::tuple(20, 20, 1));
}

TEST_F(ContentTest, TheSceneFurnishesTheMap) {
  const Content content = Load();
  const GameModel& home = *content.Homes.front();
  const Location& fields = *home.Locations[0];

  EXPECT_EQ(home.CitySprite.Name, "map/land");
  EXPECT_EQ(home.MapConstructions.at(0).Bounds, (Rect{1, 2, 3, 4}));
  EXPECT_EQ(std::tie(fields.X, fields.Y), std::tuple(290, 565));
  EXPECT_EQ(fields.Graphics.at(0).AddSprite.Name, "cross");
  // Workers are gathered by group even when their rows are apart. The first and third rows have an
  // empty group, so the third is figure 1 of group 0, and agoge_1 from between them forms group 1.
  const auto& groups = home.Workers.at(0).Groups;
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].Figures.at(1).Motion, "work");
  EXPECT_EQ(groups[1].Name, "agoge_1");
}

TEST_F(ContentTest, EachMapPlacesItsOwnRegionsAndCities) {
  const Content content = Load();
  ASSERT_THAT(content.Greece.Cities, ElementsAre(Named("greece.sparta")));
  const City& city = *content.World.Cities.at(0);

  // Both maps load the same region and city texts, so only the prefix shows that the city was
  // linked to the region of its own map.
  EXPECT_THAT(city.Region, Named("world.laconia"));
  EXPECT_EQ(city.RegionPos, (Point{7, 8}));
  EXPECT_EQ(city.Region->Outline.at(1), (Point{9, 0}));
  EXPECT_EQ(city.Region->Clouds.at(0).Bounds, (Rect{1, 2, 3, 4}));
  EXPECT_EQ(content.Homes.front()->BizantiaPos, (Point{9, 6.5f}));
}

TEST_F(ContentTest, AFaultIsReportedWithFileLineAndReason) {
  const std::string homes = "Records/homes.toml", techs = "Records/shared/techs.toml",
                    ownTechs = "Records/sparta/techs.toml", buildings = "Records/shared/buildings.toml",
                    scene = "Pictures/map/scene.toml", cities = "Records/world/cities.toml";
  const struct {
    std::string File, From, To;
    int Line;
    std::string Reason;
  } cases[] = {
      {techs, "Cost = 350", "Cost = = 350", 11, "Error while parsing"},
      {techs, "RequiredTechLevel", "RequiredLevel", 12, "unknown field 'RequiredLevel'"},
      {homes, "Map =", "Motto = 1\nMap =", 4, "unknown field 'Motto'"},
      {techs, "Cost = 350", "", 10, "missing field 'Cost'"},
      {techs, "Cost = 350", "Cost = 3.5", 11, "'Cost' must be a whole number"},
      {techs, "Cost = 350", "Cost = 3000000000", 11, "out of range"},
      {techs, "Icon = \"dot", "Icon = \"blot", 3, "no picture 'blot'"},
      {techs, "=0.5", "=half", 9, "bad parameter 'half'"},
      {techs, "=fields=", "=moon=", 9, "no district 'moon'"},
      {techs, "=population=", "=army=", 9, "yields no army"},
      {buildings, "of|houses_1", "of|huts_1", 10, "no building 'huts_1'"},
      {buildings, "\"agoge\"", "\"houses\"", 12, "duplicate id 'houses'"},
      {buildings, "Slot = 20", "Slot = 1", 11, "already has this slot"},
      {buildings, "\"Army\"", "\"Navy\"", 14, "'Navy' is none of"},
      {ownTechs, "crops_1", "crops_3", 10, "no technology 'crops_3'"},
      {ownTechs, "\"crops\"", "\"hops\"", 7, "no line 'hops'"},
      {ownTechs, "X = 1", "X = 0", 1, "already stands in this cell"},
      {homes, "militia", "sages", 9, "no paradigm 'sages'"},
      {homes, "Index = 0", "Index = 1", 10, "no paradigm at this index"},
      {homes, "[6, 5,", "[6,", 11, "a list of 5"},
      {homes, "#862B20", "#86ZB20", 7, "not a colour"},
      {scene, "houses_1", "huts_1", 2, "no building 'huts_1'"},
      {scene, "fields = [290, 565]", "", 10, "missing field 'fields'"},
      {cities, "\"army\"", "\"gold\"", 7, "'gold' is none of"},
      {cities, "help=sparta", "help=troy", 9, "cannot name another city"},
      {cities, "=fields=", "=moon=", 10, "no district 'moon'"},
      {"Records/world/regions.toml", "laconia", "elis", 2, "'elis' has no place on the map"},
      {"Records/stats.toml", "fleet", "navy", 1, "the ids must be"},
      {"Records/languages.toml", "10", "11", 1, "English"},
  };
  // Starting each case from the unspoiled texts keeps a single fault in the folder, because Load
  // writes all the files again.
  const auto sound = _files;
  for (const auto& [file, from, to, line, reason] : cases) {
    _files = sound;
    _files[file] = Replaced(sound.at(file), from, to);
    const std::string place = file + ":" + std::to_string(line) + ": ";
    EXPECT_THAT([&] { Load(); }, testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(place), HasSubstr(reason))))
        << from << " -> " << to;
  }
}

TEST(GameRecords, EveryBuildingOfEveryCityStandsOnItsMap) {
  EXPECT_THAT(Records().Homes, ElementsAre(Named("athens"), Named("sparta"), Named("corinth")));
  for (const GameModel* home : Records().Homes) {
    for (const Construction* building : home->Constructions) {
      // The count must be exactly one: 0 means a building with no place on the map, 2 one that is
      // placed twice.
      EXPECT_EQ(std::ranges::count(home->MapConstructions, building->Id, &MapObject::Name), 1) << building->Name;
    }
  }
}

}  // namespace
}  // namespace halcyon
