/*
 * Plays the region maps by touch: exploring, enlarging a colony and founding one. The fixture
 * turns a region's id into a tap on its name, and explores a whole map by such taps. The tests set
 * scouts and settlers directly, act through the menu, then read the result from the game's state.
 * The Greek map is explored before the world map is unlocked, and the same helper serves both.
 */
#include "events/views/EventScreens.h"
#include "screens/ScreenTest.h"
#include "world/WorldMap.h"

namespace halcyon {
namespace {

class RegionScreensTest : public ScreenTest {
 protected:
  RegionInfoView& Info() const { return *View<RegionMenu>().info(); }
  // On its name.
  void TapRegion(std::string_view id) {
    // The sum goes to TapAt as it stands, so it holds only while the map's coordinates are the
    // window's design pixels.
    const Region& region = Regions().RequireRegion(id).Model();
    TapAt(region.Position + region.NameOffset);
  }

  // Goes over the regions in rounds, because one that isn't ready in this round may become so once
  // others are explored. Eight rounds bound the loop, and the check after it tells a finished map
  // from rounds that ran out. Scouts are set to twenty at each call, whatever was left before.
  void ExploreByDoubleTaps() {
    Game().Scouts.SetValue(20);
    for (size_t round = 0; round < 8 && !Regions().AllRegionsExplored(); ++round) {
      for (const RegionContext& region : Regions().Contexts()) {
        if (RegionSystem::GetExploringState(region) != ExploringState::Ready) continue;
        // One tap selects a region; the second follows at once to make the double tap.
        TapRegion(region.Model().Id);
        TapRegion(region.Model().Id);
        // What the scouts find, and the whole map explored, are told in a window over the map.
        while (Playing().eventScreens()->dialog()->IsActive()) Tap(*Playing().eventScreens()->dialog()->closeButton());
      }
    }
    EXPECT_TRUE(Regions().AllRegionsExplored());
    Wait(1);
  }
};

TEST_F(RegionScreensTest, AFingerExploresBothMapsAndEnlargesAColony) {
  StartGame("corinth");
  Game().Scouts.SetValue(1);
  Tap(*Playing().hud()->showRegions()->button());
  TapRegion("epirus");
  EXPECT_EQ(Regions().SelectedRegionName(), "epirus");
  Screenshot("greece_fogged");
  // Keeps the lone tap on Epirus apart from the double taps that follow.
  Wait(0.5f);
  ExploreByDoubleTaps();

  for (CityContext& city : State().Cities) {
    // Dodona is left locked here because it is to become a colony below; cities already unlocked
    // are passed over.
    if (city.Unlocked.Value() || city.Model().Id == "dodona") continue;
    Diplomacy().UnlockCity(city, CityStatus::Independent, 100);
  }
  Game().Settlers.SetValue(2);
  CityContext& dodona = Diplomacy().RequireCity("dodona");
  // The kind is set before the colony is created, as no founding window is opened here to choose
  // it.
  dodona.ColonyType = CityType::Trade;
  Regions().CreateColony(dodona);
  TapRegion("epirus");
  Screenshot("greece_explored");
  Tap(*Info().action());
  EXPECT_EQ(dodona.ColonyLevel.Value(), 2);
  Tap(*Info().colony()->toggleDetails());
  Resize(1024, 768);
  Screenshot("colony_1024");
  Resize(1920, 1080);

  UnlockWorldMap();
  Screenshot("world_fogged");
  ExploreByDoubleTaps();
  Screenshot("world_explored");
  Resize(2560, 1080);
  Screenshot("world_2560");
  Tap(*View<RegionMenu>().close());
  EXPECT_FALSE(Regions().IsMenuActive());
}

TEST_F(RegionScreensTest, SettlersFoundAColonyOfTheKindThatTheFingerChooses) {
  StartGame("athens");
  Game().Settlers.SetValue(1);
  CityContext& thebes = Diplomacy().RequireCity("thebes");
  EventBigDialogView& founding = *Playing().eventScreens()->bigDialog();
  Tap(*Playing().hud()->showRegions()->button());
  TapRegion("middle_greece");
  Tap(*Info().action());
  ASSERT_TRUE(founding.IsActive());
  EXPECT_FALSE(Regions().IsMenuActive());
  Wait(0.5f);
  ExpectTextsFit("the founding of a colony");
  Screenshot("colony_founding");

  // Closed, the window founds nothing and gives the menu back.
  Tap(*founding.closeButton());
  EXPECT_TRUE(Regions().IsMenuActive());
  EXPECT_FALSE(thebes.IsColony());
  EXPECT_EQ(Game().Settlers.Value(), 1);

  // Closing the window spent no settler, so the same action can open it again.
  Tap(*Info().action());
  ASSERT_TRUE(founding.IsActive());
  // The third card, counted from zero, is the one that must give a trade colony.
  Tap(*founding.Cards().at(2)->actionButton());
  EXPECT_FALSE(founding.IsActive());
  EXPECT_TRUE(Regions().IsMenuActive());
  EXPECT_TRUE(thebes.IsColony());
  EXPECT_EQ(thebes.ColonyType, CityType::Trade);
  EXPECT_EQ(Game().Settlers.Value(), 0);
  Wait(0.5f);
  Screenshot("colony_founded");
}

}  // namespace
}  // namespace halcyon
