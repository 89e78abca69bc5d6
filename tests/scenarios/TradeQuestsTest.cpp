/*
 * Follows the merchants' quests of Corinth, where finishing one starts the next:
 * UsefulConnections, FirstPurchases, CommercialFleet, LuxuryLife and BuyingGreece. Two further
 * tests start RiskyInvestments and StartupCapital directly. While a quest runs it may lend a
 * bonus; the tests bring the game close to the goal, see the quest still running, then reach the
 * goal and check the result's text, the bonus taken back and the reward. The state is set by hand,
 * and the engine notices it when asked to complete the quest, when a turn passes, or when a city
 * is bought or a building raised.
 */
#include "economy/ConstructionSystem.h"
#include "economy/TechSystem.h"
#include "scenarios/EventPatterns.h"
#include "scenarios/StoryTest.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

// Writes a number with the game's own formatter, so the expected texts follow its format for large
// numbers.
std::string N(float number) { return Texts().ReplaceNumber(number); }

class TradeQuestsTest : public StoryTest {
 protected:
  // Skips the price and the diplomacy of a purchase. The status and the count are changed before
  // the engine is told, because that call is what checks the running quest.
  static void Buy(CityContext& city) {
    city.Status = CityStatus::Colony;
    ++Game().ConquredCities;
    Engine().OnCityConquered();
  }
};

TEST_F(TradeQuestsTest, FromTheFirstRoutesToBuyingGreece) {
  BeginWithQuests("corinth");
  ASSERT_TRUE(Started("UsefulConnections"));
  EXPECT_EQ(Showing(), "none");
  // The bonus counts from the fleet's next recalculation.
  EXPECT_FLOAT_EQ(FromEvents(Stats().Fleet()), 0.5f);
  TapIcon("UsefulConnections");
  EXPECT_EQ(Title(), GoodNews("event_title_UsefulConnections"));
  EXPECT_EQ(Message(), Text("event_descr_UsefulConnections", "50", 10, 1000, 1000));
  Close();

  SaveLoad();
  CityContext& sparta = Meet("sparta");
  CityContext& athens = Meet("athens");
  sparta.TradeType = athens.TradeType = TradeType::Buy;
  // The goal is 10 ships on the routes: 6 + 3 = 9 leaves the quest running, and the fourth ship to
  // Athens makes 6 + 4 = 10.
  sparta.UsedFleet = 6;
  athens.UsedFleet = 3;
  Engine().TryCompleteEvent("UsefulConnections", false);
  EXPECT_TRUE(Started("UsefulConnections"));
  athens.UsedFleet = 4;
  // The city is full, which shows that the limit does not cut the reward: 2000 + 1000 gives 3000.
  SetPopulation(2000, 2000);
  const float culture = Stats().Culture().CurValue.Value();
  Engine().TryCompleteEvent("UsefulConnections", false);
  ASSERT_EQ(Showing(), "dialog UsefulConnections");
  EXPECT_EQ(Title(), GoodNews("common_quest_completed"));
  EXPECT_EQ(Message(), Text("event_result_UsefulConnections", 10, 1000, 1000));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Fleet()), 0);
  EXPECT_FLOAT_EQ(Stats().Culture().CurValue.Value(), culture + 1000);
  EXPECT_FLOAT_EQ(Stats().Population().CurValue.Value(), 3000);
  Close();

  // The next quests open only from their icons.
  ASSERT_TRUE(Started("FirstPurchases"));
  EXPECT_EQ(Showing(), "none");
  EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), 0.4f);
  Diplomacy().SetCityAlliance(Meet("knossos"), true);
  Diplomacy().SetCityAlliance(Meet("larissa"), true);
  EXPECT_TRUE(Started("FirstPurchases")) << "Allies are not bought";
  Buy(sparta);
  EXPECT_TRUE(Started("FirstPurchases"));
  // Set just before the second purchase, which completes the quest, so the reward has round
  // numbers to start from: 100 + 20 ships, and a limit of 100 + 150.
  SetFleet(100, 100);
  Buy(athens);
  ASSERT_EQ(Showing(), "dialog FirstPurchases");
  EXPECT_EQ(Message(), Text("event_result_FirstPurchases", 2, 20, 150));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), 0);
  EXPECT_EQ(Game().FleetRawMax.Value(), 250);
  EXPECT_FLOAT_EQ(Stats().Fleet().CurValue.Value(), 120);
  Close();

  ASSERT_TRUE(Started("CommercialFleet"));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Production()), 0.4f);
  SaveLoad();
  // The reward of 200 ships does not fit under this limit: 550 + 200 = 750 is more than 600, so
  // the limit has to rise to 750. The 500 soldiers likewise go beyond the army of 1000.
  SetFleet(550, 600);
  Muster(1000);
  PassTurns(1);
  ASSERT_EQ(Showing(), "dialog CommercialFleet");
  EXPECT_EQ(Message(), Text("event_result_CommercialFleet", N(550), N(200), N(500)));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Production()), 0);
  // Room is made for all the new ships and soldiers.
  EXPECT_EQ(Game().FleetRawMax.Value(), 750);
  EXPECT_FLOAT_EQ(Stats().Fleet().CurValue.Value(), 750);
  EXPECT_FLOAT_EQ(Stats().Army().CurValue.Value(), 1500);
  Close();

  ASSERT_TRUE(Started("LuxuryLife"));
  EXPECT_FLOAT_EQ(Game().GoldFromTradeModifier.Value(), 1.3f);
  // The gold alone is not enough. The building raised further down completes the quest by itself,
  // with no turn passed in between.
  Stats().Gold().CurValue.SetValue(10000000);
  PassTurns(1);
  EXPECT_TRUE(Started("LuxuryLife")) << "No dicterion yet";
  // Noted only now, right before the quest is completed, so the difference is the reward of
  // 2,000,000 and nothing that the turn changed.
  const float production = Stats().Production().CurValue.Value();
  const float cultureNow = Stats().Culture().CurValue.Value();
  Constructions().BuildConstruction("dicterion_1", false);
  ASSERT_EQ(Showing(), "dialog LuxuryLife");
  EXPECT_EQ(Message(), Text("event_result_LuxuryLife", N(10000000), N(2000000), N(2000000)));
  EXPECT_FLOAT_EQ(Game().GoldFromTradeModifier.Value(), 1);
  EXPECT_FLOAT_EQ(Stats().Production().CurValue.Value(), production + 2000000);
  EXPECT_FLOAT_EQ(Stats().Culture().CurValue.Value(), cultureNow + 2000000);
  Close();

  ASSERT_TRUE(Started("BuyingGreece"));
  TapIcon("BuyingGreece");
  EXPECT_EQ(Message(), Text("event_descr_BuyingGreece"));
  Close();
  // With Sparta and Athens these make eight bought cities, beside the two allies Knossos and
  // Larissa.
  for (const char* id : {"pella", "rhodes", "ephesus", "sardis", "troy", "miletus"}) Buy(Meet(id));
  Engine().OnCityConquered();
  EXPECT_TRUE(Started("BuyingGreece")) << "The Scythians are still to come";
  // The trial only has to be decided; a lost one will do. The goal is then met, but with the world
  // map open nothing is shown, and the window comes on the first turn back in Greece.
  Game().TrialStatus[Trial::Scythians] = TrialOutcome::Failed;
  Game().OpenedMapId.SetValue(OpenedMap::World);
  Engine().OnCityConquered();
  EXPECT_EQ(Showing(), "none") << "Never on the world map";
  Game().OpenedMapId.SetValue(OpenedMap::Greece);
  PassTurns(1);
  ASSERT_EQ(Showing(), "dialog BuyingGreece");
  EXPECT_EQ(Message(), Text("event_result_BuyingGreece"));
}

TEST_F(TradeQuestsTest, RiskyInvestmentsPayInCitizensAndRoomForThem) {
  BeginWithQuests("corinth");
  // The city's first quest is still running and lends the fleet a bonus of its own, so the 0.2 of
  // this quest is measured on top of it.
  const float fleetBonus = FromEvents(Stats().Fleet());
  ASSERT_TRUE(Engine().RunEventInQueue("RiskyInvestments"));
  ASSERT_EQ(Showing(), "dialog RiskyInvestments");
  EXPECT_EQ(Message(), Text("event_descr_RiskyInvestments", "20", N(1000000), N(50000)));
  Close();
  EXPECT_FLOAT_EQ(FromEvents(Stats().Fleet()), fleetBonus + 0.2f);
  Game().GoldFromTradeModifier.SetValue(2);
  // The trade modifier of 2 counts: 499,999 comes to 999,998, just under the million that the
  // quest asks for, and 500,000 reaches it exactly.
  Stats().Culture().SetModifier(StatModifierType::FromTrade, 499999);
  Engine().TryCompleteEvent("RiskyInvestments", false);
  EXPECT_TRUE(Started("RiskyInvestments"));
  Stats().Culture().SetModifier(StatModifierType::FromTrade, 500000);
  // The reward of 50,000 goes to both numbers: 8,000 citizens become 58,000, and the room for
  // 10,000 becomes room for 60,000.
  SetPopulation(8000, 10000);
  Engine().TryCompleteEvent("RiskyInvestments", false);
  ASSERT_EQ(Showing(), "dialog RiskyInvestments");
  EXPECT_EQ(Message(), Text("event_result_RiskyInvestments", N(1000000), N(50000)));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Fleet()), fleetBonus);
  EXPECT_EQ(Game().PopulationRawMax.Value(), 60000);
  EXPECT_FLOAT_EQ(Stats().Population().CurValue.Value(), 58000);
}

TEST_F(TradeQuestsTest, StartupCapitalBringsATraderAndSailingThenTheFirstRoutes) {
  BeginWithQuests("corinth");
  // Called off so that its start at the end can only come from the finished StartupCapital. The
  // fleet's bonus is read after this, without the quest's share.
  Engine().AbortEvent("UsefulConnections");
  const float fleetBonus = FromEvents(Stats().Fleet());
  ASSERT_TRUE(Engine().RunEventInQueue("StartupCapital"));
  EXPECT_EQ(Showing(), "none");
  EXPECT_FLOAT_EQ(FromEvents(Stats().Gold()), 0.4f);
  TapIcon("StartupCapital");
  EXPECT_EQ(Message(), Text("event_descr_StartupCapital", "40", 1000, 1));
  Close();
  const int traders = Game().Traders.Value();
  // Exactly the goal. PassTurns runs the engine without the economy, so no income or upkeep moves
  // it before the check.
  Stats().Gold().CurValue.SetValue(1000);
  PassTurns(1);
  ASSERT_EQ(Showing(), "dialog StartupCapital");
  EXPECT_EQ(Message(), Text("event_result_StartupCapital", 1000, 1));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Gold()), 0);
  EXPECT_EQ(Game().Traders.Value(), traders + 1);
  const TechContext* sailing = Techs().FindContext("seamanship_1");
  ASSERT_TRUE(sailing);
  EXPECT_TRUE(sailing->Researched.Value());
  Close();
  EXPECT_TRUE(Started("UsefulConnections"));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Fleet()), fleetBonus + 0.5f);
}

}  // namespace
}  // namespace halcyon
