/*
 * Drives the technology and building trees as a player would, tapping cells and clicking the
 * action button, then checks both the widgets and the systems behind them. A test sets the stat
 * that pays (culture for research, production for buildings) before it opens the menu. Tapping a
 * cell selects it and opens its details; the action button or a quick second tap then buys it.
 * Time moves through Step and Wait, so the pauses between taps are part of what is tested.
 */
#include "economy/ConstructionSystem.h"
#include "economy/StatSystem.h"
#include "economy/TechSystem.h"
#include "economy/views/tree/ConstructionMenu.h"
#include "economy/views/tree/TechMenu.h"
#include "platform/Input.h"
#include "services/LocalizationSystem.h"
#include "support/GameTest.h"

namespace halcyon {
namespace {

using enum TreeCell::Standing;
using testing::HasSubstr;
using testing::Not;

class TreeMenuTest : public GameTest {
 protected:
  TechMenu& OpenResearch(float culture) {
    Stats().Culture().CurValue.SetValue(culture);
    Techs().ShowMenu();
    return View<TechMenu>();
  }

  ConstructionMenu& OpenBuildings(float production) {
    Stats().Production().CurValue.SetValue(production);
    Constructions().ShowMenu();
    return View<ConstructionMenu>();
  }

  // The default pause is longer than the gap in which a second tap buys, so taps made with it stay
  // single. The level must have a cell, because the pointer is used unchecked.
  void Tap(TreeMenu& menu, std::string_view level, float thenWait = 0.4f) {
    ASSERT_TRUE(menu.FindCell(level)->button()->click());
    Wait(thenWait);
  }

  static float CostOf(std::string_view tech) {
    return static_cast<float>(Techs().GetResearchCultureCost(Techs().FindContext(tech)->Model()));
  }
};

TEST_F(TreeMenuTest, CellsTellHowTheirLinesStand) {
  StartGame("athens");
  // Culture equals the price of breeding_1, so Ready here also shows that the exact amount is
  // enough.
  TechMenu& menu = OpenResearch(CostOf("breeding_1"));
  EXPECT_EQ(menu.FindCell("breeding_1")->GetStanding(), Ready);
  EXPECT_EQ(menu.FindCell("water_service_1")->GetStanding(), Locked);
  EXPECT_TRUE(menu.FindCell("water_service_1")->card()->IsGrey());
  EXPECT_EQ(menu.FindCell("philosopher_stone_1")->stars()->Count(), 1);

  TreeCell& crops = *menu.FindCell("crops_2");
  EXPECT_EQ(crops.GetStanding(), LacksPrice);
  // One of the two levels is in hand, hence a fill of 1/2, one bright star and one grey.
  EXPECT_EQ(crops.icon()->Fill(), 0.5f);
  EXPECT_FALSE(crops.stars()->At(0).IsGrey());
  EXPECT_TRUE(crops.stars()->At(1).IsGrey());

  Stats().AddCulture(CostOf("crops_2"));
  Step();
  EXPECT_EQ(crops.GetStanding(), Ready);
  Techs().ResearchTech("crops_2", true);
  EXPECT_EQ(crops.GetStanding(), Done);
  EXPECT_EQ(crops.icon()->Fill(), 1);
}

TEST_F(TreeMenuTest, TheButtonBuysTheSelectionEvenAsTheFingerClosesTheDetails) {
  StartGame("athens");
  TechMenu& menu = OpenResearch(CostOf("breeding_1"));
  EXPECT_FALSE(menu.action()->IsInteractable());
  Tap(menu, "crops_2");
  EXPECT_FALSE(menu.action()->IsInteractable());
  Tap(menu, "breeding_1");
  EXPECT_FALSE(menu.FindCell("crops_2")->IsMarked());
  EXPECT_TRUE(menu.details()->IsVisible());

  // The press closes the details before the click arrives. The selection must outlive them, or the
  // action button would have nothing left to buy.
  Input::PressPointer();
  Step();
  EXPECT_FALSE(menu.details()->IsVisible());
  Input::ReleasePointer();
  EXPECT_TRUE(menu.action()->click());
  EXPECT_TRUE(Techs().IsResearched("breeding_1"));
  EXPECT_FALSE(menu.action()->IsInteractable());
  EXPECT_EQ(menu.info()->Text(), Text("research_total_culture", 0));
}

TEST_F(TreeMenuTest, OnlyAQuickSecondTapBuys) {
  StartGame("athens");
  Techs().ResearchTech("clay_1", false);
  Techs().ResearchTech("clay_2", false);
  ConstructionMenu& menu = OpenBuildings(1e6f);
  Tap(menu, "houses_1", 0.35f);
  // This tap comes 0.35 after the first, too late to buy, but it counts as a new first tap: the
  // third follows it by 0.25 and buys.
  Tap(menu, "houses_1", 0.25f);
  EXPECT_FALSE(Constructions().IsConstructionBuilded("houses_1"));
  Tap(menu, "houses_1");
  EXPECT_TRUE(Constructions().IsConstructionBuilded("houses_1"));

  EXPECT_FALSE(menu.action()->IsInteractable());
  Tap(menu, "houses_2");
  EXPECT_TRUE(menu.action()->IsInteractable());
  // Reopening drops the selection, though houses_2 was chosen and affordable a moment before.
  Constructions().HideMenu();
  Constructions().ShowMenu();
  EXPECT_FALSE(menu.action()->IsInteractable());
  EXPECT_FALSE(menu.details()->IsVisible());
}

TEST_F(TreeMenuTest, DetailsSetTheLevelInHandAgainstTheNext) {
  StartGame("athens");
  const auto tech = [](const char* id) { return TechMenu::GetDescription(*Techs().FindContext(id)); };
  const auto details = [&](TreeMenu& menu, const char* level) {
    Tap(menu, level);
    return std::pair(menu.currentDescr()->Text(), menu.upgradeDescr()->Text());
  };
  using testing::Pair;

  Techs().ResearchTech("philosopher_stone_1", false);
  EXPECT_TRUE(TakeLog(LogType::Warning, "Unsupported effect: philosopher_stone"));
  TechMenu& research = OpenResearch(0);
  EXPECT_THAT(details(research, "breeding_1"), Pair("", tech("breeding_1")));
  EXPECT_THAT(details(research, "crops_2"), Pair(tech("crops_1"), tech("crops_2")));
  // With the last level in hand there is no next one, and the upgrade text says so. A building in
  // the same state, at the end of this test, leaves that text empty.
  EXPECT_THAT(details(research, "philosopher_stone_1"), Pair(tech("philosopher_stone_1"), Text("tech_lastLevel")));
  EXPECT_THAT(tech("cosmopolis_1"), HasSubstr(Text("event_title_21")));
  EXPECT_THAT(tech("crops_1"), Not(HasSubstr(Text("common_conditions"))));
  Techs().HideMenu();

  const ConstructionContext& houses = *Constructions().FindContext("houses_2");
  EXPECT_THAT(ConstructionMenu::GetDescription(houses), HasSubstr(Texts().GetTechName("clay_2", 2)));
  for (const char* level : {"houses_1", "houses_2"}) Constructions().BuildConstruction(level, false);
  EXPECT_THAT(details(OpenBuildings(0), "houses_2"), Pair(ConstructionMenu::GetDescription(houses), ""));
}

TEST_F(TreeMenuTest, OnTheDesktopDetailsFollowTheHover) {
  UseDesktopFlavour();
  StartGame("athens");
  ConstructionMenu& menu = OpenBuildings(0);
  Button& houses = *menu.FindCell("houses_1")->button();
  houses.enter();
  Wait(0.2f);
  Input::PressPointer();
  Step();
  EXPECT_TRUE(menu.details()->IsVisible());
  Input::ReleasePointer();
  houses.exit();
  EXPECT_FALSE(menu.details()->IsVisible());

  // The pointer leaves before a step has passed, so no late opening may follow.
  houses.enter();
  houses.exit();
  Step();
  EXPECT_FALSE(menu.details()->IsVisible());
}

}  // namespace
}  // namespace halcyon
