/*
 * Plays through the overview menu with keys, taps and slider drags, and compares the texts and
 * buttons it shows with the numbers the game holds. The fixture starts a game with gold in hand,
 * and its helpers open the menu, switch tabs and cut table rows into cells. A tap is followed by
 * one step of the game, so its effects are in place when the next check reads them. Where a test
 * changes the game behind the menu's back, it opens the tab afterwards and then reads the figures.
 */
#include "economy/LocationSystem.h"
#include "events/views/OverviewMenu.h"
#include "events/views/WelcomeView.h"
#include "services/Colored.h"
#include "support/GameTest.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

using testing::HasSubstr;
using testing::Not;

class OverviewMenuTest : public GameTest {
 protected:
  void SetUp() override { Begin("athens"); }

  // A fatal assertion in this helper returns from the helper alone, so a welcome window that
  // refuses to close also leaves the gold unset. When that happens under SetUp, GoogleTest skips
  // the test's body.
  void Begin(std::string_view home) {
    StartGame(home);
    // The welcome window may be absent or hidden, and is closed when it shows so that later taps
    // reach the controls behind it.
    if (auto* welcome = _run->ActiveScene()->findChild<WelcomeView*>(); welcome && welcome->IsVisible()) {
      ASSERT_TRUE(Click(welcome->closeButton()));
    }
    Gold().SetValue(10'000);
  }

  OverviewMenu& Menu() const { return *Playing().overviewMenu(); }
  static ContextProperty<float>& Gold() { return Stats().Gold().CurValue; }

  // The step runs even when the button refuses the click, so time moves on by the same amount
  // whatever the result.
  bool Click(Button* button) {
    const bool accepted = button->click();
    Step();
    return accepted;
  }
  void Open() { ASSERT_TRUE(Click(Playing().hud()->showOverview()->button())); }
  // Works with the menu open or closed: a closed menu is opened first, on whatever tab it shows,
  // and then the wanted tab is tapped. Calling it again for the same tab taps that tab anew, which
  // the tests use after changing the game.
  void OpenTab(OverviewTab tab) {
    if (!Menu().IsVisible()) Open();
    ASSERT_TRUE(Click(Menu().TabButton(tab).button()));
  }
  // The cells of a row of a table: the label first, then one cell for each column.
  static std::vector<std::string> Cells(const std::string& row) {
    // A row such as "Gold<pos=20%>5<pos=40%>7" gives "Gold", "5" and "7".
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t at = row.find("<pos="); at != std::string::npos; at = row.find("<pos=", start)) {
      cells.push_back(row.substr(start, at - start));
      // The next cell starts behind the tag's closing bracket, so the position itself ends up in
      // no cell.
      start = row.find('>', at) + 1;
    }
    // The last cell has no tag after it and is added here. A row without tags comes back whole, as
    // one cell.
    cells.push_back(row.substr(start));
    return cells;
  }
};

TEST_F(OverviewMenuTest, TheKeyOpensTheSummaryFirstAndThenTheTabShownLast) {
  PressKey(Key::Digit5);
  ASSERT_TRUE(Menu().IsVisible());
  EXPECT_TRUE(Menu().summary()->IsVisible());
  EXPECT_TRUE(Menu().summaryButton()->LooksPressed());
  EXPECT_EQ(Menu().title()->Text(), Text("common_overview_menu_title"));

  OpenTab(OverviewTab::Stats);
  EXPECT_FALSE(Menu().summary()->IsVisible());
  EXPECT_FALSE(Menu().summaryButton()->LooksPressed());
  ASSERT_TRUE(Click(Menu().close()));
  EXPECT_FALSE(Menu().IsVisible());

  // The menu was closed on the stats tab, so it comes back there and not on the summary.
  Open();
  EXPECT_TRUE(Menu().stats()->IsVisible());
  EXPECT_TRUE(Menu().statsButton()->LooksPressed());
  PressKey(Key::Escape);
  EXPECT_FALSE(Menu().IsVisible());
}

TEST_F(OverviewMenuTest, TheSummaryScoresTheTrialsWithoutBonusOrGrade) {
  Game().TrialStatus[Trial::Dorians] = TrialOutcome::Won;
  Game().TrialStatus[Trial::Persians] = TrialOutcome::Won;
  Open();
  OverviewSummaryOption& summary = *Menu().summary();
  // The two trials marked as won above make 10 points of 100.
  EXPECT_EQ(summary.score()->Text(), Text("common_final_view_49", 10, 100));
  EXPECT_THAT(summary.turns()->Text(),
              HasSubstr(Text("common_win_condition_1") + "<pos=65%>" + Text("common_win_turn", 280)));
  EXPECT_THAT(summary.turns()->Text(), HasSubstr(Text("common_win_turn_default")));
  EXPECT_EQ(summary.bonuses()->Text(), Text("city_features_descr_athens"));
  EXPECT_EQ(summary.ruler()->Text(), Text("overview_summary_ruler", Game().RulerName));
}

TEST_F(OverviewMenuTest, ATapOnAnIconTogglesItsTooltipAndClosesTheOther) {
  Open();
  OverviewSummaryOption& summary = *Menu().summary();
  ASSERT_TRUE(Click(summary.paradigmButton()));
  EXPECT_TRUE(Tooltips().IsShown());
  ASSERT_TRUE(Click(summary.difficultyButton()));
  EXPECT_TRUE(Tooltips().IsShown()) << "the difficulty's tooltip took the paradigm's place";
  // IsShown does not tell whose tooltip is up, so this third tap settles it. Had the paradigm's
  // tooltip stayed after the second tap, this one would open the difficulty's instead of closing
  // it, and the last check would fail.
  ASSERT_TRUE(Click(summary.difficultyButton()));
  EXPECT_FALSE(Tooltips().IsShown());
}

TEST_F(OverviewMenuTest, HiringPaysThePriceAndRaisesItFourfold) {
  // The first specialist costs 400, which leaves 1200 of the 1600. The price then rises to 4 × 400
  // = 1600, more than what is left, so the condition turns red and the second tap is refused.
  Gold().SetValue(1600);
  OpenTab(OverviewTab::Specialists);
  OverviewSpecialistOption& specs = *Menu().specialists();
  const int before = Game().Settlers.Value();
  ASSERT_TRUE(Click(specs.hireOption()->button()));
  EXPECT_FLOAT_EQ(Gold().Value(), 1200);
  EXPECT_EQ(Game().Settlers.Value(), before + 1) << "the settlers are shown first";
  EXPECT_EQ(Game().HireSpecialistCostWithEventsMod(), 1600);
  EXPECT_EQ(specs.hireOption()->conditionText()->Text(),
            LocalizationSystem::ReplaceTags(Colored("red", "[stat_gold] -" + Texts().ReplaceNumber(1600))));
  EXPECT_FALSE(Click(specs.hireOption()->button()));
}

TEST_F(OverviewMenuTest, TheHirePriceStopsAtTheLargestNumber) {
  // Four times a billion does not fit into a 32-bit int, so the raised price has to stop at MaxInt
  // instead of wrapping round to a negative number.
  Game().HireSpecialistCost = 1'000'000'000;
  Gold().SetValue(2e9f);
  OpenTab(OverviewTab::Specialists);
  ASSERT_TRUE(Click(Menu().specialists()->hireOption()->button()));
  EXPECT_EQ(Game().HireSpecialistCost, MaxInt);
}

TEST_F(OverviewMenuTest, RetrainingTakesTwoOfOneKindForOneOfAnother) {
  // The option exists before the menu is first opened, so this reference holds for both openings
  // below.
  OverviewSpecialistOption& specs = *Menu().specialists();
  Game().Settlers.SetValue(1);
  const int scouts = Game().Scouts.Value();
  OpenTab(OverviewTab::Specialists);
  EXPECT_FALSE(specs.retrainOption()->button()->IsInteractable());
  // The second toggle chooses scouts as the kind to gain. It can be tapped while one settler is
  // too few to retrain, and the choice still holds after the tab is opened again.
  ASSERT_TRUE(Click(specs.retrainToGroup()->toggles()->At(1).toggle()));

  // Two settlers make one scout, which leaves none, so the button is disabled again after one use.
  Game().Settlers.SetValue(2);
  OpenTab(OverviewTab::Specialists);
  ASSERT_TRUE(Click(specs.retrainOption()->button()));
  EXPECT_EQ(Game().Settlers.Value(), 0);
  EXPECT_EQ(Game().Scouts.Value(), scouts + 1);
  EXPECT_FALSE(specs.retrainOption()->button()->IsInteractable());
}

TEST_F(OverviewMenuTest, ACardNamesWhatAKindStillWaitsFor) {
  // With no city explored, the third card has both of its conditions open and must list them after
  // one heading, parted by a comma.
  for (CityContext& city : Diplomacy().Contexts()) city.Explored.SetValue(false);
  OpenTab(OverviewTab::Specialists);
  OverviewSpecialistOption& specs = *Menu().specialists();
  EXPECT_EQ(specs.specialists()->At(2).amount()->Text(),
            Text("stat_turns_conditions") + " " + Text("stat_turns_explored_city") + ", " +
                Text("stat_turns_researched_tech", Texts().GetTechName("seamanship_1", 1)));
  // A kind whose conditions are met shows the turns left and the turns needed: with 5 of 20 turns
  // gathered it would read 15 and 20.
  const int perScout = Game().GetSpecialStatTurns(SpecialStat::Scout);
  EXPECT_EQ(specs.specialists()->At(1).amount()->Text(),
            Text("overview_turns_until_specialist", perScout - Game().SpecialStatTurns[SpecialStat::Scout], perScout));
}

TEST_F(OverviewMenuTest, EachChangeOfThePayCostsFiveGoldMoreAndCanBeTakenBack) {
  OpenTab(OverviewTab::Army);
  OverviewArmyOption& army = *Menu().army();
  const float power = Game().PlayerWarPowerModifier.Value();
  const float costs[] = {10, 15, 20};
  // The first change raises the pay by 20 per cent, the second takes that back, and the third
  // confirms the level already in force, which is charged all the same.
  const float levels[] = {20, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const float gold = Gold().Value();
    ASSERT_TRUE(army.upkeepSlider()->drag(levels[i]));
    ASSERT_TRUE(Click(army.upkeepButton()));
    EXPECT_NEAR(gold - Gold().Value(), costs[i], 0.01f);
    if (i == 0) {
      EXPECT_NEAR(Game().ArmyUpkeepCostMod, 1.2f, 1e-6f);
      EXPECT_NEAR(Game().PlayerWarPowerModifier.Value(), power + 0.2f, 1e-6f);
      EXPECT_EQ(army.upkeepSlider()->Value(), 20) << "the slider shows the level in force";
    }
  }
  // Pay and war power are back where they began, though the 10 + 15 + 20 = 45 gold spent on the
  // changes is gone.
  EXPECT_NEAR(Game().ArmyUpkeepCostMod, 1, 1e-6f);
  EXPECT_NEAR(Game().PlayerWarPowerModifier.Value(), power, 1e-6f);

  // After three changes the price stands at 10 + 3 × 5 = 25, so this is one gold short.
  Gold().SetValue(24);
  OpenTab(OverviewTab::Army);
  EXPECT_FALSE(army.upkeepButton()->IsInteractable()) << "the next change costs 25";
}

TEST_F(OverviewMenuTest, TheDismissSliderCountsSoldiersUpToAHundredAndThenPerCent) {
  // The size of the army, the slider's expected upper end, the position it opens at, and the
  // soldiers that position dismisses.
  struct Case {
    float Army;
    float Maximum;
    float Start;
    int Dismissed;
  };
  // Sixty soldiers are counted one by one: the slider ends at 60 and opens at 30, for 30 men. Five
  // million are counted in per cent: it ends at 100 and opens at 50, for 2,500,000 men.
  for (const Case c : {Case{60, 60, 30, 30}, Case{5'000'000, 100, 50, 2'500'000}}) {
    // The army's limit is raised and worked out before the army is set, so that five million
    // soldiers fit under it.
    Game().ArmyMaxRaw.SetValue(1e8f);
    Stats().CalculateArmy();
    Stats().Army().CurValue.SetValue(c.Army);
    OpenTab(OverviewTab::Army);
    OverviewArmyOption& army = *Menu().army();
    EXPECT_EQ(army.dismissSlider()->Maximum(), c.Maximum);
    EXPECT_EQ(army.dismissSlider()->Value(), c.Start);
    EXPECT_EQ(army.DismissedCount(), c.Dismissed);
    // Gold and price are read before the tap, because dismissing changes the army and the gold.
    // The price is for one soldier.
    const float gold = Gold().Value();
    const float price = OverviewArmyOption::GetDismissPrice();
    ASSERT_TRUE(Click(Menu().army()->dismissButton()));
    EXPECT_FLOAT_EQ(Stats().Army().CurValue.Value(), c.Army - static_cast<float>(c.Dismissed));
    EXPECT_NEAR(Gold().Value() - gold, price * static_cast<float>(c.Dismissed), 1);
  }
}

TEST_F(OverviewMenuTest, WithoutSoldiersOrWorkersNothingIsDismissedOrPaid) {
  Stats().Army().CurValue.SetValue(0);
  OpenTab(OverviewTab::Army);
  EXPECT_EQ(Menu().army()->dismissEffect()->Text(), Text("overview_army_dismiss_zero"));
  EXPECT_FALSE(Menu().army()->dismissButton()->IsInteractable());

  // Barracks with no one to staff them train no soldiers: the price is nothing, not a division by zero.
  Stats().Population().CurValue.SetValue(0.5f);
  EXPECT_EQ(OverviewArmyOption::GetDismissPrice(), 0);
  Stats().CalculateAllStats();
}

TEST_F(OverviewMenuTest, RomeIsUnknownUntilItRises) {
  OpenTab(OverviewTab::Army);
  // The last cell of these rows is Rome's. The row number is printed with a failure, since the
  // loop checks eight of them.
  for (const int row : {1, 2, 7, 8, 9, 10, 11, 12}) {
    EXPECT_EQ(Cells(Menu().army()->items()->At(row).Text()).back(), "???") << row;
  }
}

TEST_F(OverviewMenuTest, TheBaseRateOfCultureIsNotRoundedDownBelowItsPercent) {
  for (const StatContext* stat : {&Stats().Production(), &Stats().Culture()}) {
    // Both stats get the same modifier, so a difference between their cells comes from how they
    // are shown. The float nearest to 0.29 lies slightly below it, and its percentage cut down to
    // a whole number can come out as 28.
    Stats().SetStatModifier(stat->Model(), StatModifierType::FromDefaults, 0.29f);
  }
  OpenTab(OverviewTab::Stats);
  const std::vector<std::string> cells = Cells(Menu().stats()->items()->At(8).Text());
  // The label and six columns. The size is asserted first because the next lines index into the
  // cells.
  ASSERT_EQ(cells.size(), 7u);
  EXPECT_THAT(cells[2], HasSubstr("(28%)")) << "production";
  EXPECT_THAT(cells[3], HasSubstr("(29%)")) << "culture";
}

TEST_F(OverviewMenuTest, EachUpkeepStandsUnderWhatItPaysFor) {
  Stats().AddFleet(20);
  OpenTab(OverviewTab::Stats);
  // Lists the columns of a row that hold a bracketed figure. It starts at 1 to pass over the
  // label, so the numbers it returns are cell indexes.
  const auto figureAt = [&](int row) {
    const std::vector<std::string> cells = Cells(Menu().stats()->items()->At(row).Text());
    std::vector<int> figures;
    for (int i = 1; i < static_cast<int>(cells.size()); ++i) {
      if (cells[i].find('(') != std::string::npos) figures.push_back(i);
    }
    return figures;
  };
  EXPECT_EQ(figureAt(12), std::vector<int>{5}) << "soldiers' pay, under the army";
  EXPECT_EQ(figureAt(13), std::vector<int>{4}) << "ships' upkeep, under the fleet";
  EXPECT_EQ(figureAt(14), std::vector<int>{6}) << "buildings' upkeep, under gold";
}

TEST_F(OverviewMenuTest, TheShipsLostAtSeaAreCountedAsTheFleetsTooltipCountsThem) {
  // The limit goes up before the ships are added, so that fifty of them fit.
  Stats().AddFleetMax(100);
  Stats().AddFleet(50);
  OpenTab(OverviewTab::Stats);
  // Six ships in a hundred are lost each turn: three of fifty, in red.
  EXPECT_EQ(Cells(Menu().stats()->items()->At(11).Text())[4],
            LocalizationSystem::ReplaceTags(Colored("red", Texts().ToModifier(3))));
}

TEST_F(OverviewMenuTest, TheAccountsShowTheGrowthThatTheCountersShow) {
  // New soldiers are counted into the army at once, and into the gold that pays them at its next recalculation.
  Stats().AddArmyMax(100);
  Stats().AddArmy(60);
  const float unpaid = Stats().Gold().Growth.Value();
  OpenTab(OverviewTab::Army);
  OpenTab(OverviewTab::Stats);

  const float growth = Stats().Gold().Growth.Value();
  // Gold growth falls by the pay of the sixty new soldiers once it is recalculated, which has
  // happened by the time the tabs are open. The cell must carry this new figure and not the one
  // read before.
  EXPECT_NEAR(unpaid - growth, 60 * Game().ArmyUpkeepCostMod * Game().ArmyUpkeepModifier.Value(), 0.01f);
  const std::string cell = Cells(Menu().stats()->items()->At(3).Text()).back();
  EXPECT_THAT(cell, HasSubstr(Texts().ToModifier(growth)));
  EXPECT_THAT(cell, Not(HasSubstr(Texts().ToModifier(unpaid))));
}

TEST_F(OverviewMenuTest, OpeningTheAccountsLeavesEveryGrowthAsItWas) {
  // Everything is recalculated first, so that a change still pending from the start of the game is
  // not mistaken for an effect of opening the tabs.
  Stats().CalculateAllStats();
  std::vector<float> before;
  for (const StatContext& stat : Stats().Contexts()) before.push_back(stat.Growth.Value());
  OpenTab(OverviewTab::Stats);
  OpenTab(OverviewTab::Army);
  std::vector<float> after;
  for (const StatContext& stat : Stats().Contexts()) after.push_back(stat.Growth.Value());
  // The floats are compared exactly: even a rounding error brought in by opening a tab would count
  // as a change.
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace halcyon
