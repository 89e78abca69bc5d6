/*
 * Checks which regions can be explored or colonized, what exploring and founding yield, and how
 * the region menu behaves. Frontier and Sites turn the live regions into lists of ids, and
 * ExploreEverything works through the first list until nothing is left. Random rolls are scripted,
 * and the events a call raises are read through TakeCalls, which empties its record, so each
 * expectation covers only what happened since the last one.
 */
#include "world/WorldMap.h"
#include "world/WorldTest.h"

namespace halcyon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class RegionsTest : public WorldTest {
 protected:
  // Takes a plain function pointer, so only lambdas without captures fit. The ids keep the order
  // of State().Regions.
  static std::vector<std::string> RegionsThat(bool (*test)(const RegionContext&)) {
    std::vector<std::string> ids;
    for (const RegionContext& region : State().Regions) {
      if (test(region)) ids.push_back(region.Model().Id);
    }
    return ids;
  }
  static auto Frontier() {
    return RegionsThat([](const RegionContext& region) { return region.CanExplore.Value() && !region.IsExplored(); });
  }
  static auto Sites() {
    return RegionsThat([](const RegionContext& region) { return region.CanColonize(); });
  }

  static void ExploreEverything() {
    // A region costs a scout and without one nothing is explored, so the supply must cover the
    // whole map: Greece alone takes 14.
    Game().Scouts.SetValue(100);
    while (Regions().CanExploreRegionAny()) Regions().ExploreRegion(Land(Frontier().front()));
  }

  // As the founding event does.
  static void Found(CityContext& city, CityType type) {
    // CreateColony takes no type, so the city must hold it beforehand.
    city.ColonyType = type;
    Regions().CreateColony(city);
  }
};

TEST_F(RegionsTest, EachHomeBeginsWithItsOwnFrontierAndSites) {
  Begin("athens");
  EXPECT_THAT(Frontier(), ElementsAre("peloponnese"));
  EXPECT_THAT(Sites(), UnorderedElementsAre("middle_greece", "epirus", "thrace", "caria"));
  Begin("sparta");
  EXPECT_THAT(Frontier(), UnorderedElementsAre("thessaly", "crete"));
  EXPECT_THAT(Sites(), UnorderedElementsAre("peloponnese", "epirus", "thrace", "caria"));
  Begin("corinth");
  EXPECT_THAT(Frontier(), UnorderedElementsAre("epirus", "aegean_sea", "crete_sea"));
  UnlockWorldMap();
  EXPECT_THAT(Frontier(), UnorderedElementsAre("italy", "phrygia"));
  EXPECT_THAT(Sites(), UnorderedElementsAre("italy", "gaul", "scythia", "libya"));
}

TEST_F(RegionsTest, AScoutFindsCitiesAndBonuses) {
  Begin("athens");
  Regions().ExploreRegion(Land("peloponnese"));
  EXPECT_FALSE(Land("peloponnese").IsExplored()) << "no scout";
  Game().Scouts.SetValue(2);
  Regions().ExploreRegion(Land("crete"));
  Regions().ExploreRegion(Land("middle_greece"));
  EXPECT_EQ(Game().Scouts.Value(), 2) << "one is out of reach, the other known";
  EXPECT_FALSE(World().HasAnyExploredCity());

  // One scripted roll, 0.3, belongs to the next call and brings the ExploringRandom event.
  Random::Rules().Script({0.3f});
  Regions().ExploreRegion(Land("peloponnese"));
  EXPECT_EQ(Game().Scouts.Value(), 1);
  EXPECT_TRUE(World().HasAnyExploredCity());
  EXPECT_THAT(Frontier(), UnorderedElementsAre("thessaly", "crete_sea"));
  EXPECT_THAT(Events().TakeCalls(), ElementsAre("show ExploringRandom"));
  // The hills of Central Greece hold a colony site; the valleys of the Peloponnese don't.
  EXPECT_FLOAT_EQ(Stats().Production()[StatModifierType::FromExploring], 0.033f);
  EXPECT_FLOAT_EQ(Stats().Population()[StatModifierType::FromExploring], 0.05f);
  EXPECT_FLOAT_EQ(Stats().Culture()[StatModifierType::FromExploring], 0.083f);
}

TEST_F(RegionsTest, EveryRegionOfBothMapsCanBeReached) {
  Begin("athens");
  ExploreEverything();
  EXPECT_TRUE(Regions().AllRegionsExplored());
  EXPECT_EQ(Game().Scouts.Value(), 100 - 14);
  EXPECT_THAT(Events().TakeCalls(), Contains("show ExploreEventBonus").Times(1));

  // With the flag cleared, the missing event below is due to the world map and not to the earlier
  // award.
  Blackboard().ExploreEventBonusAchieved = false;
  UnlockWorldMap();
  ExploreEverything();
  EXPECT_TRUE(Regions().AllRegionsExplored());
  EXPECT_THAT(Events().TakeCalls(), Contains("show ExploreEventBonus").Times(0));
}

TEST_F(RegionsTest, AColonyIsFoundedByChoiceAndUpgradedAtOnce) {
  Begin("athens");
  RegionContext& home = Land("middle_greece");
  CityContext& thebes = Town("thebes");
  // A tenth of the people leave to settle: 1234 gives a colony of 123.
  Stats().Population().CurValue.SetValue(1234);
  Game().Settlers.SetValue(2);
  Regions().ShowMenu();

  // A region without a colony only raises the question: city and region go to the Blackboard, the
  // menu closes and no settler is spent.
  Regions().Colonize(home);
  EXPECT_THAT(Events().TakeCalls(), ElementsAre("show CreateColony"));
  EXPECT_EQ(Blackboard().CreateColonyCityId, "thebes");
  EXPECT_EQ(Blackboard().CreateColonyRegionId, "middle_greece");
  EXPECT_EQ(Game().Settlers.Value(), 2);
  EXPECT_FALSE(Regions().IsMenuActive());

  Found(thebes, CityType::Trade);
  EXPECT_TRUE(home.HasColony.Value());
  EXPECT_EQ(thebes.Population.Value(), 123);
  EXPECT_EQ(Diplomacy().GetUnitedCitiesCount(), 0) << "a founded colony unites nobody";
  const float yield = 1.4f * 123 * 0.8f * 0.2f;
  EXPECT_FLOAT_EQ(Stats().Gold()[StatModifierType::FromColony], yield);
  EXPECT_FLOAT_EQ(RegionSystem::GetColonyYield(thebes, thebes.ColonyType).Amount, yield);

  // Founding cut the village back to its limit. As large again, it sends as many settlers again.
  Stats().Population().CurValue.SetValue(1234);
  EXPECT_FLOAT_EQ(RegionSystem::GetUpgradeGain(thebes).Amount, yield);
  Random::Rules().Script({0.39f});
  // The same call on a region that has a colony asks nothing and upgrades it at once.
  Regions().Colonize(home);
  EXPECT_EQ(thebes.ColonyLevel.Value(), 2);
  EXPECT_EQ(Game().Settlers.Value(), 0);
  EXPECT_EQ(Blackboard().InvsetmentColonyPopulation, 123);
  EXPECT_THAT(Events().TakeCalls(), ElementsAre("show ColonyInvestment"));
}

TEST_F(RegionsTest, FiveColoniesMakeAMetropolisOnce) {
  Begin("athens");
  // Starting from 3, Thebes is the fourth colony, Dodona the fifth, which raises the event, and
  // Amphipolis the sixth, which doesn't raise it again.
  Game().ColonyCities = 3;
  Found(Town("thebes"), CityType::War);
  EXPECT_THAT(Events().TakeCalls(), IsEmpty());
  Found(Town("dodona"), CityType::War);
  Found(Town("amphipolis"), CityType::War);
  EXPECT_THAT(Events().TakeCalls(), ElementsAre("show Metropolis"));
}

TEST_F(RegionsTest, TheWorldMapMakesNoMetropolis) {
  Begin("athens");
  UnlockWorldMap();
  Game().ColonyCities = 4;
  // Drops what was recorded so far, so that the empty list below speaks of Syracuse alone.
  Events().TakeCalls();
  Found(Town("syracuse"), CityType::War);
  EXPECT_EQ(Game().ColonyCities, 5);
  EXPECT_THAT(Events().TakeCalls(), IsEmpty());
}

TEST_F(RegionsTest, TheMenuReopensOnItsRegionWithoutTheMark) {
  Begin("athens");
  Regions().ShowMenu();
  EXPECT_TRUE(Land("middle_greece").Marked.Value());
  Regions().ShowInfo(Land("crete"));
  EXPECT_FALSE(Land("middle_greece").Marked.Value());

  // Closing the menu keeps the chosen region, here Crete, but reopening doesn't mark it.
  Regions().HideMenu();
  Regions().ShowMenu();
  EXPECT_EQ(Regions().SelectedRegionName(), "crete");
  EXPECT_FALSE(Land("crete").Marked.Value());
}

}  // namespace
}  // namespace halcyon
