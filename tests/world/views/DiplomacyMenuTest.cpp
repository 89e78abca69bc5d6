/*
 * Plays the diplomacy menu through its own buttons, toggles and slider, and compares what the
 * views show with the state beneath. SetUp starts a game as Corinth with ample gold and three of
 * each specialist, and leaves the menu open for the test. Clicks go through Click, which reports
 * whether the button accepted and runs a Step so that the views catch up. A test selects a city
 * first, because the tabs and their cards act on the selected one.
 */
#include "services/LocalizationSystem.h"
#include "support/GameTest.h"
#include "world/WorldMap.h"

namespace halcyon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The position of a toggle among the trade targets, counted from 0, not a number of people.
constexpr int SellPopulation = 4;

// Corinth begins knowing Athens, Sparta and Larissa, and having only heard of Knossos.
class DiplomacyMenuTest : public GameTest {
 protected:
  void SetUp() override {
    StartGame("corinth");
    _events = &ScriptScenario();
    Gold().SetValue(10'000);
    for (auto* specialists : {&Game().Envoys, &Game().Traders, &Game().Generals}) specialists->SetValue(3);
    Open();
  }

  DiplomacyMenu& Menu() const { return View<DiplomacyMenu>(); }
  static ContextProperty<float>& Gold() { return Stats().Gold().CurValue; }

  bool Click(Button* button) {
    const bool accepted = button->click();
    Step();
    return accepted;
  }
  // For views that wrap a button. A pointer to a class derived from Button would also match this
  // template better than the overload above, so Choose casts its toggle to Button* first.
  template <typename Owner>
  bool Click(Owner* owner) {
    return Click(owner->button());
  }
  bool Choose(StatChoiceView* choice, int index) {
    return Click(static_cast<Button*>(choice->toggles()->At(index).toggle()));
  }

  // A failed ASSERT leaves only this function; the calling test carries on.
  void Open() { ASSERT_TRUE(Click(Playing().hud()->showDiplomacy())); }
  CityContext& Select(std::string_view id) {
    // The card must accept the click, so a test that expects a refusal clicks the card itself
    // instead.
    EXPECT_TRUE(Click(Menu().FindCard(id))) << id;
    return Diplomacy().RequireCity(id);
  }
  // Envoys, trade, war and stats.
  std::array<bool, 4> Locks() const {
    return {Menu().chatButton()->Locked(), Menu().tradeButton()->Locked(), Menu().warButton()->Locked(),
            Menu().statsButton()->Locked()};
  }

  ScriptedScenario* _events = nullptr;
};

TEST_F(DiplomacyMenuTest, GiftsWinACityOverToAnAlliance) {
  CityContext& larissa = Select("larissa");
  CityChatsOption& chat = *Menu().chat();
  // Just under 7, so the text still shows level 6, and a gift that adds 1 stops at 7.99, just
  // short of an alliance.
  larissa.RelationToPlayer = 6.99f;
  // The fees follow the city's income, which is computed anew after an order.
  const auto feeOf = [&](CityOptionView* card) {
    // Set again before each order, so the fees of 1, 2 and 5 checked below all belong to an income
    // of 5.
    larissa.GoldGrowth.SetValue(5);
    const float before = Gold().Value();
    EXPECT_TRUE(Click(card));
    return before - Gold().Value();
  };
  // The relation was assigned directly, so the city is selected again before its text is read.
  Select("larissa");
  EXPECT_THAT(Menu().cityInfo()->relation()->Text(), HasSubstr(Text("city_relation_6")));

  EXPECT_EQ(feeOf(chat.gifts()), 1);
  EXPECT_FALSE(Click(chat.alliance())) << "7.99 is not yet 8";
  EXPECT_EQ(feeOf(chat.changeCulture()), 2);
  EXPECT_EQ(Menu().chatButton()->counter()->Text(), "1");
  // Two of the three envoys are spent: 1 envoy, 3 traders and 3 generals make 7.
  EXPECT_EQ(Playing().hud()->showDiplomacy()->counter()->Text(), "7") << "the HUD follows while the menu is open";

  const std::string powerAlone = Menu().alliance()->Text();
  EXPECT_EQ(feeOf(chat.alliance()), 5);
  EXPECT_EQ(Menu().FindCard("larissa")->relation()->Text(), Text("city_relation_is_ally"));
  EXPECT_NE(Menu().alliance()->Text(), powerAlone);
  EXPECT_FALSE(Click(chat.gifts())) << "no envoy is left";

  Game().Envoys.SetValue(1);
  larissa.RelationToPlayer = 9;
  // Makes room for the people who come as help, so that the maximum cannot hide the gain.
  Stats().AddPopulationMax(1000);
  Select("larissa");
  // Refused although an envoy is there and the relation is above 8, since Larissa is already an
  // ally.
  EXPECT_FALSE(Click(chat.alliance()));
  const float people = Stats().Population().CurValue.Value();
  ASSERT_TRUE(Click(chat.askForHelp()));
  EXPECT_GT(Stats().Population().CurValue.Value(), people);
}

TEST_F(DiplomacyMenuTest, ARouteIsOpenedStaffedImprovedAndCancelled) {
  // Both modifiers are fixed, so that the expected reward of 780 does not depend on what the game
  // starts with.
  Game().GoldFromTradeModifier.SetValue(1);
  Game().GoldFromSellModifier = 1;
  Stats().Population().CurValue.SetValue(100'000);
  Stats().Fleet().CurValue.SetValue(2);
  Diplomacy().RequireCity("sparta").Population.SetValue(1'000'000);
  CityContext& sparta = Select("sparta");
  CityTradeOption& trade = *Menu().trade();
  ASSERT_TRUE(Click(Menu().tradeButton()));
  // Without a route there is nothing to improve and no ship can be assigned.
  EXPECT_FALSE(Click(trade.improve()));
  EXPECT_FALSE(trade.fleet()->drag(1));

  ASSERT_TRUE(Choose(trade.targets(), SellPopulation));
  EXPECT_THAT(trade.trade()->rewardText()->Text(), HasSubstr("+780"));
  ASSERT_TRUE(Click(trade.trade()));
  EXPECT_EQ(sparta.TradeType, TradeType::Sell);
  EXPECT_EQ(sparta.TradeStatId, "population");
  // The goods cannot be changed while the route runs.
  EXPECT_FALSE(Choose(trade.targets(), 0));

  // The slider must reach beyond the two ships owned, or the drag below would not show that the
  // handle is held back.
  ASSERT_GT(trade.fleet()->Maximum(), 2);
  ASSERT_TRUE(trade.fleet()->drag(trade.fleet()->Maximum()));
  EXPECT_EQ(sparta.UsedFleet, 2);
  EXPECT_EQ(trade.fleet()->Value(), 2) << "the handle stops at the last free ship";
  EXPECT_EQ(Menu().statRight()->value()->Text(), "0/2");

  ASSERT_TRUE(Click(trade.improve()));
  EXPECT_EQ(sparta.TradeLevel.Value(), 1);
  EXPECT_EQ(Menu().statLeft()->value()->Text(), "1");

  ASSERT_TRUE(Click(trade.trade()));
  EXPECT_EQ(sparta.TradeType, TradeType::None);
  // Opening the route took one trader and improving it another, 3 to 2 to 1; cancelling brings
  // both back.
  EXPECT_EQ(Menu().statLeft()->value()->Text(), "3") << "an improved route returns two traders";
  EXPECT_EQ(Menu().statRight()->value()->Text(), "1/1") << "cancelling costs a ship";
}

TEST_F(DiplomacyMenuTest, ABoughtCityKeepsOnlyItsTradeAndStatsTabs) {
  Diplomacy().RequireCity("larissa").TurnsOfActiveTrade.SetValue(30);
  CityContext& larissa = Select("larissa");
  Click(Menu().tradeButton());
  ASSERT_TRUE(Click(Menu().trade()->buyCity()));
  EXPECT_TRUE(larissa.IsColony());
  EXPECT_NEAR(Gold().Value(), 10'000 - 0.4f * static_cast<float>(larissa.Model().BaseBuyOutCost), 0.01f);
  EXPECT_THAT(Locks(), ElementsAre(true, false, true, false));
  EXPECT_FALSE(Click(Menu().trade()->buyCity()));

  // Each tab is opened on Athens and then carried over to Larissa. The war tab is locked for a
  // colony, so the menu falls back to trade; the stats tab is open to it and stays.
  for (TabButtonView* tab : {Menu().warButton(), Menu().statsButton()}) {
    Select("athens");
    ASSERT_TRUE(Click(tab));
    Select("larissa");
    EXPECT_EQ(Menu().stats()->IsVisible(), tab == Menu().statsButton());
    EXPECT_EQ(Menu().trade()->IsVisible(), tab == Menu().warButton());
  }
  EXPECT_TRUE(Menu().stats()->colonyBonus()->IsVisible());
}

TEST_F(DiplomacyMenuTest, EachWarOrderNamesItsAttackAndOpensTheBattle) {
  CityWarOption& war = *Menu().war();
  Select("athens");
  Click(Menu().warButton());
  EXPECT_FALSE(Click(war.invade())) << "the army is too small";

  // The army grows while the menu is closed. Athens and the war tab must still be chosen after
  // reopening, as the orders below select neither.
  Click(Menu().close());
  Stats().Army().CurValue.SetValue(10'000);
  Open();
  const auto expectOrder = [&](CityOptionView* card, AttackType attack) {
    // Clears the calls of earlier orders, so that the one found below comes from this click.
    _events->TakeCalls();
    ASSERT_TRUE(Click(card));
    EXPECT_EQ(Blackboard().PlayerCityAttackId, "athens");
    EXPECT_EQ(Blackboard().PlayerCityAttackType, attack);
    EXPECT_THAT(_events->TakeCalls(), Contains("show PlayerAttacksCity"));
  };
  expectOrder(war.invade(), AttackType::Invade);
  expectOrder(war.ambush(), AttackType::Ambush);

  // The raids are listed in the order of the toggles, from 0 for population to 3 for gold.
  int toggle = 0;
  for (AttackType raid :
       {AttackType::RaidPopulation, AttackType::RaidProduction, AttackType::RaidCulture, AttackType::RaidGold}) {
    ASSERT_TRUE(Choose(war.raidTargets(), toggle++));
    expectOrder(war.raid(), raid);
    EXPECT_GT(Blackboard().PlayerCityAttackReward, 0);
    EXPECT_THAT(Blackboard().PlayerCityAttackRewardText,
                HasSubstr("+" + Texts().ReplaceNumber(Blackboard().PlayerCityAttackReward) + " "));
  }

  // The raid target is kept for each city: Sparta shows its own first toggle, while Athens still
  // has gold, the last one chosen above.
  Select("sparta");
  EXPECT_EQ(war.raidTargets()->Chosen(), 0);
  Select("athens");
  expectOrder(war.raid(), AttackType::RaidGold);
}

TEST_F(DiplomacyMenuTest, AnUnexploredCityLocksEveryTab) {
  // With the trade tab open beforehand, the visible notice shows that an unexplored city brings
  // the menu back to the chat tab.
  Click(Menu().tradeButton());
  Select("knossos");
  EXPECT_THAT(Locks(), ElementsAre(true, true, true, true));
  EXPECT_TRUE(Menu().chat()->notice()->IsVisible());
  EXPECT_THAT(Menu().bonusFromCity()->Text(), HasSubstr(Text("city_not_explored")));
  EXPECT_FALSE(Click(Menu().chat()->gifts()));
  EXPECT_FALSE(Click(Menu().FindCard("troy"))) << "it has not appeared yet";

  Select("sparta");
  EXPECT_THAT(Locks(), ElementsAre(false, false, false, false));
  EXPECT_TRUE(Click(Menu().chat()->gifts()));
}

TEST_F(DiplomacyMenuTest, TheSwitchOfMapsLeavesNothingOfGreece) {
  Select("sparta");
  Click(Menu().warButton());
  UnlockWorldMap();
  EXPECT_EQ(Diplomacy().SelectedCity(), nullptr);
  EXPECT_EQ(Menu().FindCard("sparta"), nullptr);
  EXPECT_EQ(Menu().cityInfo()->GetContext(), nullptr);
  EXPECT_EQ(Menu().war()->GetContext(), nullptr);
  // The checks above come before this step, so the switch itself must clear the menu, without
  // waiting for a frame.
  Step();
  EXPECT_FALSE(Click(Menu().warButton()));

  Diplomacy().RequireCity("rome").Explored.SetValue(true);
  // Raids on Rome begin at turn 195; the turn before, the card is still hidden.
  for (const int turn : {194, 195}) {
    Game().Turn.SetValue(turn);
    Select("rome");
    ASSERT_TRUE(Click(Menu().warButton()));
    EXPECT_EQ(Menu().war()->raid()->IsVisible(), turn == 195);
  }
}

TEST_F(DiplomacyMenuTest, EveryCityOfBothMapsHasTheTextsOfEveryTab) {
  const auto visitAll = [this] {
    // The list is read anew on each call, so the second visit takes in the cities present after
    // the switch of maps. Home is skipped, and only cities not yet unlocked are unlocked, so known
    // ones keep their status.
    for (CityContext& city : State().Cities) {
      if (city.Model().Id == Home().Id) continue;
      if (!city.Unlocked.Value()) Diplomacy().UnlockCity(city, CityStatus::Independent, 1000);
      city.Explored.SetValue(true);
      Open();
      Select(city.Model().Id);
      for (auto* tab : {Menu().chatButton(), Menu().tradeButton(), Menu().warButton(), Menu().statsButton()}) {
        EXPECT_TRUE(Click(tab)) << city.ModelId;
      }
    }
  };
  visitAll();
  UnlockWorldMap();
  visitAll();
}

}  // namespace
}  // namespace halcyon
