/*
 * Works the diplomacy menu by touch, from the tabs and the city list to the battle windows that
 * its war orders open. Each test first sets resources and cities directly through the game's
 * systems, then taps and swipes, and reads the outcome back from the same state. The second test
 * carries one story on: a raid angers Knossos, and the attack that follows depends on that anger.
 * Its steps therefore have to stay in order.
 */
#include "events/GameEventSystem.h"
#include "events/views/EventScreens.h"
#include "screens/ScreenTest.h"

namespace halcyon {
namespace {

using DiplomacyScreensTest = ScreenTest;

TEST_F(DiplomacyScreensTest, AFingerWorksEveryTabAndScrollsTheCities) {
  StartGame("corinth");
  for (auto* specialists : {&Game().Envoys, &Game().Traders, &Game().Generals}) specialists->SetValue(3);
  Stats().AddGold(5000);
  Stats().AddArmyMax(100);
  Stats().AddArmy(60);
  Stats().Fleet().CurValue.SetValue(12);
  float relation = 0;
  for (const char* id : {"pella", "rhodes", "ephesus", "sardis", "troy", "miletus"}) {
    CityContext& city = Diplomacy().RequireCity(id);
    Diplomacy().UnlockCity(city, CityStatus::Independent, 40'000);
    city.Explored.SetValue(true);
    // The exchange hands over the old value and stores the next, so the six cities get relations
    // of 0, 2, 4, 6, 8 and 10 in list order.
    city.RelationToPlayer = std::exchange(relation, relation + 2);
  }
  DiplomacyMenu& menu = View<DiplomacyMenu>();
  // A reference to the live city, so the checks below see what the taps change. No card is tapped
  // before trading, so these taps rely on the menu opening with Athens selected.
  const CityContext& athens = Diplomacy().RequireCity("athens");

  Tap(*Playing().hud()->showDiplomacy()->button());
  Tap(*menu.chat()->gifts()->button());
  // Gifts cost one of the three envoys.
  EXPECT_EQ(Game().Envoys.Value(), 2);
  Screenshot("diplomacy_envoys");

  Tap(*menu.tradeButton()->button());
  Tap(*menu.trade()->targets()->toggles()->At(2).toggle());
  Screenshot("diplomacy_goods");
  Tap(*menu.trade()->trade()->button());
  EXPECT_EQ(athens.TradeStatId, "culture");
  // Nearly the whole length of the slider is covered, so that some ships are sure to be assigned.
  Swipe(PointOf(*menu.trade()->fleet(), 0.05f), PointOf(*menu.trade()->fleet(), 0.95f));
  EXPECT_GT(athens.UsedFleet, 0);
  Tap(*menu.trade()->improve()->button());
  Screenshot("diplomacy_route");

  Tap(*menu.warButton()->button());
  Screenshot("diplomacy_war");
  Tap(*menu.statsButton()->button());
  Screenshot("diplomacy_stats");
  Tap(*menu.FindCard("knossos")->button());
  Screenshot("diplomacy_unexplored");

  // Taken before the list moves and kept as a fixed place on the screen; the card itself scrolls
  // away from it.
  const Point top = PointOf(*menu.FindCard("athens")->button());
  for (int swipe = 0; swipe < 3; ++swipe) {
    // The finger goes down 550 below that place and drags up to it, which pulls the later cities
    // into view. The wait lets the list come to rest before the next drag, and before Miletus is
    // tapped.
    Swipe({top.X, top.Y + 550}, top);
    Wait(1);
  }
  Tap(*menu.FindCard("miletus")->button());
  EXPECT_EQ(Diplomacy().SelectedCity(), &Diplomacy().RequireCity("miletus"));

  Tap(*menu.tradeButton()->button());
  for (const QSize size : {QSize(1024, 768), QSize(2560, 1080)}) {
    Resize(size.width(), size.height());
    Screenshot("diplomacy_" + std::to_string(size.width()));
  }
  Tap(*menu.close());
  EXPECT_FALSE(menu.IsVisible());
}

TEST_F(DiplomacyScreensTest, TheWarTabsOrdersOpenTheirBattlesAndARaidIsFoughtThere) {
  StartGame("athens");
  Game().Generals.SetValue(2);
  Stats().AddArmyMax(1000);
  Stats().AddArmy(500);
  CityContext& knossos = Diplomacy().RequireCity("knossos");
  Diplomacy().UnlockCity(knossos, CityStatus::Independent, 40'000);
  knossos.Explored.SetValue(true);
  knossos.Army.SetValue(50);
  // Armies were set directly, so the powers worked out from them are refreshed before any battle
  // window uses them.
  Diplomacy().UpdateArmyPowers();
  DiplomacyMenu& menu = View<DiplomacyMenu>();
  EventBattleView& battle = *Playing().eventScreens()->battle();

  Tap(*Playing().hud()->showDiplomacy()->button());
  Tap(*menu.FindCard("knossos")->button());
  Tap(*menu.warButton()->button());
  Screenshot("attack_orders");
  // Both orders are opened and then yielded, which must cost nothing: of two generals, one is
  // still left after the raid below.
  for (CityOptionView* order : {menu.war()->invade(), menu.war()->ambush()}) {
    Tap(*order->button());
    ASSERT_TRUE(battle.IsActive());
    Tap(*battle.yield()->actionButton());
    EXPECT_FALSE(battle.IsActive());
  }
  // For goods, which leaves its 40,000 people to take up arms.
  Tap(*menu.war()->raidTargets()->toggles()->At(1).toggle());
  Tap(*menu.war()->raid()->button());
  ASSERT_TRUE(battle.IsActive());
  Wait(3.5f);
  Screenshot("attack_raid");
  Tap(*battle.fight()->actionButton());
  EventBattleResultView& result = *Playing().eventScreens()->battleResult();
  ASSERT_TRUE(result.IsActive());
  Screenshot("attack_raid_result");
  Tap(*result.closeButton());
  EXPECT_FALSE(result.IsActive());
  EXPECT_EQ(Game().Generals.Value(), 1);
  // A tenth of the 40,000 people, in place of the 50 soldiers it began with.
  EXPECT_FLOAT_EQ(knossos.Army.Value(), 4000);

  // The raid turned Knossos against the city, and its army now marches on it.
  ASSERT_TRUE(knossos.IsEnemy());
  Tap(*menu.close());
  // With the player's army gone and the powers refreshed, Knossos faces no defence when the attack
  // event is run.
  Stats().Army().CurValue.SetValue(0);
  Diplomacy().UpdateArmyPowers();
  const GameEventContext& attack = *EventSystem().RunEventInQueue("EnemyAttacksPlayer");
  // The menu was closed above because this battle is opened from its icon on the main screen.
  Tap(*Playing().eventScreens()->FindIcon(attack)->button());
  ASSERT_TRUE(battle.IsActive());
  Wait(3.5f);
  Screenshot("attack_coalition");
  Tap(*battle.yield()->actionButton());
  EXPECT_FALSE(battle.IsActive());
}

}  // namespace
}  // namespace halcyon
