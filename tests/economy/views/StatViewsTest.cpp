/*
 * Reads the stats bar, its tooltips and the specialist icons as a player would see them. Most
 * tests set a few values in the state, let the views catch up and compare the text with the
 * localised line they expect. The tooltips ask the economy for one term after another, so they are
 * also checked for leaving the growth as it was. Touch and desktop differ: a tap opens and closes
 * a tooltip on one, the hover does on the other.
 */
#include "economy/StatSystem.h"
#include "economy/views/stats/StatIconView.h"
#include "economy/views/stats/StatTooltip.h"
#include "economy/views/stats/StatsBarView.h"
#include "platform/Input.h"
#include "services/LocalizationSystem.h"
#include "services/TooltipSystem.h"
#include "support/GameTest.h"

namespace halcyon {
namespace {

using enum StatModifierType;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class StatViewsTest : public GameTest {
 protected:
  StatView& Line(const StatContext& stat) {
    // Kept in a variable, because std::ranges::find on a temporary may give a dangling result that
    // cannot be dereferenced.
    const auto lines = View<StatsBarView>().lines()->All();
    return *std::ranges::find(lines, &stat, &StatView::GetContext);
  }

  static std::vector<std::string> TooltipOf(const StatContext& stat) {
    std::vector<std::string> lines;
    std::istringstream text(GenerateTooltip(stat.Model()));
    // getline adds no empty line after a final line break, so the counts below include only blank
    // lines that stand between others.
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }

  // As slowly as a finger does, so that the tooltip service sees it land.
  void Tap(Button& button) {
    Wait(0.2f);
    // The pointer goes down before the button and comes up before the click, so the service knows
    // of the touch by the time the button reacts.
    Input::PressPointer();
    button.press();
    Wait(0.05f);
    Input::ReleasePointer();
    button.click();
    Step();
  }
};

TEST_F(StatViewsTest, LinesShowALimitOnlyWhereThereIsOne) {
  StartGame("athens");
  Stats().AddGold(1250);
  Step();
  EXPECT_EQ(Line(Stats().Population()).value()->Text(), "8/12");
  EXPECT_EQ(Line(Stats().Gold()).value()->Text(), "1.2K");
  EXPECT_EQ(Line(Stats().Fleet()).growth()->Text(), "+0");
}

TEST_F(StatViewsTest, TooltipsHaveAllTheirLinesAndLeaveTheGrowthAsItWas) {
  StartGame("sparta");
  const std::pair<const StatContext&, size_t> cases[] = {{Stats().Population(), 16}, {Stats().Production(), 14},
                                                         {Stats().Culture(), 10},    {Stats().Fleet(), 13},
                                                         {Stats().Army(), 16},       {Stats().Gold(), 17}};
  for (const auto& [stat, count] : cases) {
    const float growth = stat.Growth.Value();
    EXPECT_EQ(TooltipOf(stat).size(), count) << stat.Model().Id;
    // The keys begin with stat_, so one left in the text is a line without a translation.
    EXPECT_THAT(GenerateTooltip(stat.Model()), Not(HasSubstr("stat_")));
    // A calculation stopped at a term can leave a partial sum in Growth, which must not outlast
    // the tooltip.
    EXPECT_EQ(stat.Growth.Value(), growth) << stat.Model().Id;
  }
}

TEST_F(StatViewsTest, TooltipLinesCarryTheirColourFigureAndPercentage) {
  StartGame("athens");
  StatContext& people = Stats().Population();
  people.SetModifier(FromTrade, 5);
  people.SetModifier(FromTradeCost, 8);
  people.SetModifier(FromDefaults, 0.9f);
  Game().PopulationMaxModifier.SetValue(1.2f);
  // The limit is 12 * 1.2 = 14.4, shown as 14. Trade brings 5 and costs 8, hence -3. The
  // technologies' 90% takes a tenth of that 5, and 8 people eat 8 * 0.07 = 0.56, shown as -0.6.
  EXPECT_THAT(TooltipOf(people), testing::IsSupersetOf({Text("stat_tooltip_max", "14", 120),
                                                        Text("stat_tooltip_from_trade", "red", "-3", 100),
                                                        Text("stat_tooltip_from_techs", "red", "-0.5", 90),
                                                        Text("stat_tooltip_from_consumption", "red", "-0.6", 100)}));

  Stats().Culture().SetModifier(FromDefaults, 1.05f);
  Stats().Production().SetModifier(FromDefaults, 1.05f);
  // 1.05f lies slightly below 1.05, so the percentage is 105 when rounded, as for culture, and 104
  // when the fraction is dropped, as for production.
  EXPECT_THAT(TooltipOf(Stats().Culture()), Contains(EndsWith("105%")));
  EXPECT_THAT(TooltipOf(Stats().Production()), Contains(EndsWith("104%")));

  Stats().Fleet().CurValue.SetValue(51);
  EXPECT_THAT(TooltipOf(Stats().Fleet()), Contains(Text("stat_tooltip_from_fleet_consumption", "red", "+3")));
}

TEST_F(StatViewsTest, TooltipsEndWithWhatTheSpecialistWaitsFor) {
  StartGame("athens");
  const std::string lead = Text("stat_turns_conditions") + " ";
  EXPECT_EQ(TooltipOf(Stats().Army()).back(), lead + Text("stat_turns_explored_city") + ", " +
                                                  Text("stat_turns_researched_tech", Text("tech_title_training_1", 1)));
  // With no colony left in any region, the settlers' line has a condition to wait for. The count
  // of colonies set below meets it, and the line turns to the turns that remain.
  for (RegionContext& region : State().Regions) region.ColonyId.clear();
  EXPECT_EQ(TooltipOf(Stats().Population()).back(), lead + Text("stat_turns_explored_colony"));

  Game().ColonyCities = 1;
  Game().SpecialStatTurns[SpecialStat::Settler] = Game().GetSpecialStatTurns(SpecialStat::Settler) - 2;
  EXPECT_EQ(TooltipOf(Stats().Population()).back(), Text("stat_turns_until_settlers", 2));
}

TEST_F(StatViewsTest, ASecondTapOnTheSameLineClosesItsTooltip) {
  StartGame("athens");
  Tap(*Line(Stats().Gold()).button());
  EXPECT_TRUE(Tooltips().IsShown());
  Tap(*Line(Stats().Army()).button());
  // A tap on another line moves the tooltip there instead of closing it.
  EXPECT_TRUE(Tooltips().IsShown());
  Tap(*Line(Stats().Army()).button());
  EXPECT_FALSE(Tooltips().IsShown());
}

TEST_F(StatViewsTest, OnTheDesktopTheTooltipFollowsTheHover) {
  // Chosen before the game starts, so that the views are built for it.
  UseDesktopFlavour();
  StartGame("athens");
  Button& gold = *Line(Stats().Gold()).button();
  gold.click();
  EXPECT_FALSE(Tooltips().IsShown());
  gold.enter();
  EXPECT_TRUE(Tooltips().IsShown());
  gold.exit();
  EXPECT_FALSE(Tooltips().IsShown());
}

TEST_F(StatViewsTest, TheBarFollowsTheTrainingAndRunsFullBeforeItEmpties) {
  StartGame("athens");
  const Image& bar = *Line(Stats().Population()).progress()->bar();
  // Cancels the city's own number, so the training takes 5 turns in any case and 2 of them fill
  // 0.4 of the bar.
  Game().SpecialStatTurnsMods[SpecialStat::Settler] = 5 - Home().SpecialStatTurns[SpecialStat::Settler];
  const auto count = [&](int turns, float seconds) {
    Game().SpecialStatTurns[SpecialStat::Settler] = turns;
    Stats().UpdateAllStatViews();
    Wait(seconds);
    return bar.Fill();
  };
  EXPECT_EQ(count(2, 1), 0.4f);
  EXPECT_GT(count(0, 0.5f), 0.95f);
  // The same 0 turns are reported again in mid-animation; the bar must go on to empty and not
  // start over.
  EXPECT_EQ(count(0, 0.4f), 0);
}

TEST_F(StatViewsTest, OneSpecialistIconAtATimeShowsItsTooltip) {
  StartGame("athens");
  // Makes the training 7 turns long; with 3 of them done, 4 remain.
  Game().SpecialStatTurnsMods[SpecialStat::Scout] = 7 - Home().SpecialStatTurns[SpecialStat::Scout];
  Game().SpecialStatTurns[SpecialStat::Scout] = 3;
  StatIconView scouts(nullptr);
  StatIconView settlers(nullptr);
  scouts.SetupTooltip(SpecialStat::Scout);
  settlers.SetupTooltip(SpecialStat::Settler);

  scouts.button()->click();
  EXPECT_THAT(scouts.tooltip()->Text(), EndsWith(Text("overview_turns_until_specialist", 4, 7)));
  settlers.button()->click();
  // Opening one icon's tooltip closes the other's, although the two views have no parent in
  // common.
  EXPECT_FALSE(scouts.tooltip()->IsVisible());
  EXPECT_TRUE(settlers.tooltip()->IsVisible());
  settlers.button()->click();
  EXPECT_FALSE(settlers.tooltip()->IsVisible());

  scouts.button()->click();
  // Hiding the icon must close its tooltip too, or it would be back when the icon is shown again.
  scouts.SetActive(false);
  scouts.SetActive(true);
  EXPECT_FALSE(scouts.tooltip()->IsVisible());
}

}  // namespace
}  // namespace halcyon
