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
    city.RelationToPlayer = std::exchange(relation, relation + 2);
  }
  DiplomacyMenu& menu = View<DiplomacyMenu>();
  const CityContext& athens = Diplomacy().RequireCity("athens");

  Tap(*Playing().hud()->showDiplomacy()->button());
  Tap(*menu.chat()->gifts()->button());
  EXPECT_EQ(Game().Envoys.Value(), 2);
  Screenshot("diplomacy_envoys");

  Tap(*menu.tradeButton()->button());
  Tap(*menu.trade()->targets()->toggles()->At(2).toggle());
  Screenshot("diplomacy_goods");
  Tap(*menu.trade()->trade()->button());
  EXPECT_EQ(athens.TradeStatId, "culture");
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

  const Point top = PointOf(*menu.FindCard("athens")->button());
  for (int swipe = 0; swipe < 3; ++swipe) {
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

}  // namespace
}  // namespace halcyon
