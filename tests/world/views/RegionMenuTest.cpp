/*
 * Drives the region map and its info panel by clicks, and checks fog, shields and colonies against
 * the state. Each test starts its own game, grants the scouts or settlers it needs and opens the
 * menu from the HUD. Select clicks a region on the map, the action button then explores or
 * colonizes it, and Wait lets the fog's fade run for a measured time.
 */
#include "support/GameTest.h"
#include "world/WorldMap.h"
#include "world/views/CityTexts.h"

namespace halcyon {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class RegionMenuTest : public GameTest {
 protected:
  RegionMenu& Menu() const { return View<RegionMenu>(); }
  RegionInfoView& Info() const { return *Menu().info(); }
  static RegionContext& Land(std::string_view id) { return Regions().RequireRegion(id); }

  // Finds a view by the address of its context, so it follows the current state even after a load.
  // A region that is not on the map throws with its id, which ends the test there.
  RegionView& OnMap(std::string_view id) const {
    for (RegionView& view : Menu().regions()->All()) {
      if (view.GetContext() == &Land(id)) return view;
    }
    throw std::logic_error("The map does not show " + std::string(id));
  }

  std::vector<std::string> ShieldsIn(std::string_view id) const {
    std::vector<std::string> sprites;
    // Hidden icons are passed over, so an unexplored region gives an empty list.
    for (CityShieldMapIcon& shield : OnMap(id).shields()->All()) {
      if (shield.IsVisible()) sprites.push_back(shield.icon()->GetSprite().Name);
    }
    return sprites;
  }

  // Expects the button to accept; refusals are checked by calling click() on the button directly.
  void Click(Button& button) {
    EXPECT_TRUE(button.click());
    Step();
  }
  void Open() { Click(*Playing().hud()->showRegions()->button()); }
  void Select(std::string_view id) { Click(*OnMap(id).button()); }
};

TEST_F(RegionMenuTest, AScoutLiftsTheFogForGood) {
  StartGame("athens");
  Game().Scouts.SetValue(1);
  Open();
  EXPECT_EQ(Info().title()->Text(), "Central Greece");
  EXPECT_FALSE(OnMap("middle_greece").fog()->IsVisible());

  Select("thessaly");
  EXPECT_THAT(Info().canColonize()->Text(), HasSubstr(Text("region_unreachable")));
  EXPECT_FALSE(Info().action()->click());

  Select("peloponnese");
  EXPECT_EQ(Info().capitalBonus()->value()->Text(), "+5%");
  EXPECT_THAT(ShieldsIn("peloponnese"), IsEmpty());
  Click(*Info().action());
  EXPECT_EQ(Info().scouts()->value()->Text(), "0");
  EXPECT_FALSE(Info().action()->IsInteractable());
  const Image& fog = *OnMap("peloponnese").fog();
  // The fade is half done after 0.4 seconds and must be over by 0.9; the tolerance leaves room for
  // the length of a frame.
  Wait(0.4f);
  EXPECT_NEAR(fog.Alpha(), 0.5f, 0.06f);
  Wait(0.5f);
  EXPECT_FALSE(fog.IsVisible());

  Select("thessaly");
  EXPECT_TRUE(Info().requirement()->IsVisible());
  EXPECT_FALSE(Info().action()->click()) << "within reach, but no scout is left";

  SaveAndLoad();
  Open();
  // Checked with no wait after opening: fog lifted before the save does not fade a second time.
  EXPECT_FALSE(OnMap("peloponnese").fog()->IsVisible());
  EXPECT_TRUE(OnMap("thessaly").fog()->IsVisible());
}

// The map is made behind the loading screen; what is explored while it is closed still clears before the eyes.
TEST_F(RegionMenuTest, AFogLiftedWhileTheMapIsClosedDriftsAwayWhenItOpens) {
  StartGame("athens");
  Game().Scouts.SetValue(1);
  const Image& fog = *OnMap("peloponnese").fog();
  Regions().ExploreRegion(Land("peloponnese"));
  // Longer than the whole fade, so the unchanged alpha proves that it has not started.
  Wait(1);
  EXPECT_EQ(fog.Alpha(), 1) << "out of sight";

  Open();
  EXPECT_TRUE(fog.IsVisible());
  Wait(0.4f);
  EXPECT_NEAR(fog.Alpha(), 0.5f, 0.06f);
  Wait(0.5f);
  EXPECT_FALSE(fog.IsVisible());
}

TEST_F(RegionMenuTest, OnlyAQuickSecondClickExplores) {
  StartGame("athens");
  Game().Scouts.SetValue(1);
  Open();
  Select("peloponnese");
  // Too long for a double click, so the next click counts as a new first one, and the third, right
  // after it, explores.
  Wait(0.35f);
  Select("peloponnese");
  EXPECT_FALSE(Land("peloponnese").IsExplored());
  Select("peloponnese");
  EXPECT_TRUE(Land("peloponnese").IsExplored());
}

TEST_F(RegionMenuTest, AColonyIsFoundedAndEnlarged) {
  StartGame("athens");
  ScriptedScenario& events = ScriptScenario();
  Game().Settlers.SetValue(4);
  Open();
  EXPECT_EQ(Info().colonyBonus()->value()->Text(), "+20%");
  Click(*Info().action());
  EXPECT_THAT(events.TakeCalls(), Contains("show CreateColony"));
  EXPECT_FALSE(Menu().IsShown());

  // As the founding event does.
  CityContext& thebes = Diplomacy().RequireCity("thebes");
  thebes.ColonyType = CityType::Culture;
  Regions().CreateColony(thebes);
  Hud().ShowRegions();
  Step();
  ColonyInfoView& colony = *Info().colony();
  EXPECT_EQ(colony.title()->Text(), "Thebes");
  EXPECT_EQ(colony.colonyUpgrade()->value()->Text(), "+4");
  EXPECT_EQ(colony.capitalUpgrade()->icons()->Text(), IconOf(StatIds::Culture));
  // One shield is for the home city and one for its new colony.
  EXPECT_THAT(ShieldsIn("middle_greece"), UnorderedElementsAre("banners/athens", "banners/athens"));

  Click(*colony.toggleDetails());
  EXPECT_TRUE(colony.resourceDetails()->IsVisible());
  Click(*Info().action());
  EXPECT_EQ(colony.people()->value()->Text(), "8");
  EXPECT_TRUE(colony.upgradeDetails()->IsVisible());

  // The colony is at level 2 by now. The first click only starts the count, and the second and
  // third each enlarge it, to 3 and then 4.
  for (int click = 0; click < 3; ++click) Select("middle_greece");
  EXPECT_EQ(thebes.ColonyLevel.Value(), 4) << "a click that acts keeps the time of the first";
  EXPECT_FALSE(Info().action()->IsInteractable());
}

TEST_F(RegionMenuTest, TheWorldReplacesGreeceEvenUnderTheOpenMenu) {
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open ? "open" : "closed");
    StartGame("sparta");
    // One scout for Crete and one for Italy after the switch.
    Game().Scouts.SetValue(2);
    Open();
    Select("crete");
    Click(*Info().action());
    if (!open) Click(*Menu().close());

    // The clouds of Crete are still drifting.
    UnlockWorldMap();
    Wait(0.1f);
    if (!open) Open();
    EXPECT_EQ(Menu().map()->GetSprite().Name, "maps/world/land");
    EXPECT_EQ(Info().title()->Text(), "Greece");
    EXPECT_FALSE(OnMap("greece").fog()->IsVisible());
    EXPECT_THAT(ShieldsIn("greece"), UnorderedElementsAre("banners/sparta"));
    Select("italy");
    Click(*Info().action());

    SaveAndLoad();
    // Set after the load and before the map opens, so that the opening menu must pick it up.
    Blackboard().IsRomeFailed = true;
    Open();
    EXPECT_THAT(ShieldsIn("italy"), Contains("shields/rome_fallen"));
  }
}

}  // namespace
}  // namespace halcyon
