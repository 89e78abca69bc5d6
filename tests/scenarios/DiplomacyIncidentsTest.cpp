/*
 * Stages diplomatic incidents in an Athens game, from insults and raids to gifts, marriages and
 * the pull of larger cities. The events read their city or ratio from the Blackboard, so a test
 * prepares the cities, writes there and only then runs the event. ShowEventInQueue opens a window
 * at once, while quarrels and marriages started by RunEventInQueue wait silently behind an icon
 * for TapIcon. Some effects fall as the window opens and others when its button or a card is
 * pressed, so the place of a check matters.
 */
#include "economy/TechSystem.h"
#include "scenarios/StoryTest.h"
#include "scenarios/civic/DiplomacyIncidents.h"
#include "world/DiplomacySystem.h"
#include "world/TradeOrders.h"
#include "world/WorldMap.h"

namespace halcyon {
namespace {

using testing::HasSubstr;

constexpr int CountdownTurns = 10;

class DiplomacyIncidentsTest : public StoryTest {
 protected:
  void SetUp() override { Begin("athens"); }

  // The relation is written last, so nothing that unlocking does to it can survive. The reference
  // belongs to the current game; look the city up again after SaveLoad.
  static CityContext& Meet(std::string_view id, float relation) {
    CityContext& city = Diplomacy().RequireCity(id);
    Diplomacy().UnlockCity(city, CityStatus::Independent, 1000);
    city.Explored.SetValue(true);
    city.RelationToPlayer = relation;
    return city;
  }
  static float Stat(const StatContext& stat) { return stat.CurValue.Value(); }
  static float Reward() { return static_cast<float>(Techs().CultureReward()); }
  static bool PressSubmit(EventScreens& screens) { return screens.dialog()->actionButton()->click(); }

  // The id has to be on the Blackboard before the window opens, because the text names the city. A
  // failed ASSERT in here leaves just the helper, not the test that called it.
  void Insulted(std::string_view id) {
    Blackboard().InsultCityId = std::string(id);
    Engine().ShowEventInQueue("Insult");
    ASSERT_EQ(Showing(), "dialog Insult");
  }
  // Needs the insult's window on top. Pressing its button, unlike closing it, is what starts
  // Revenge.
  void SwearRevenge() {
    ASSERT_TRUE(PressSubmit(Screens()));
    CloseAll();
    ASSERT_TRUE(Started("Revenge"));
  }
};

// Insults and revenge.

TEST_F(DiplomacyIncidentsTest, AnUnavengedInsultCostsTwiceTheRewardWhenTheCountdownEnds) {
  Meet("rhodes", 2);
  Stats().Culture().CurValue.SetValue(1000);
  Insulted("rhodes");
  EXPECT_EQ(Message(), Text("event_Insult_descr", "Rhodes", Texts().ReplaceNumber(2 * Reward())))
      << "the insult offers the revenge at its stake";
  SwearRevenge();

  TapIcon("Revenge");
  EXPECT_EQ(Message(), Text("event_Revenge_descr", "Rhodes", Texts().ReplaceNumber(2 * Reward())));
  Close();
  SaveLoad();
  // Nine turns must cost nothing and the tenth takes the whole stake. The culture checks are
  // exact, so the turns themselves may add none.
  PassTurns(CountdownTurns - 1);
  EXPECT_FLOAT_EQ(Stat(Stats().Culture()), 1000);
  PassTurns(1);
  EXPECT_FALSE(Started("Revenge"));
  EXPECT_FLOAT_EQ(Stat(Stats().Culture()), 1000 - 2 * Reward());
}

TEST_F(DiplomacyIncidentsTest, ClosingTheInsultLetsItPass) {
  Meet("rhodes", 2);
  Insulted("rhodes");
  Close();
  EXPECT_FALSE(Started("Revenge"));
}

TEST_F(DiplomacyIncidentsTest, BuyingTheInsultingCityAvengesAtOnceEvenAfterAnOldSuccess) {
  CityContext& rhodes = Meet("rhodes", 2);
  // An insult avenged long ago does not count for this one.
  Blackboard().PlayerRevengeAttackSucceeded = true;
  Insulted("rhodes");
  SwearRevenge();
  EXPECT_FALSE(Blackboard().PlayerRevengeAttackSucceeded);

  Stats().Culture().CurValue.SetValue(1000);
  TradeOrders orders(rhodes);
  Game().Traders.SetValue(1);
  // Exactly the asking price. The purchase settles the revenge without a turn passing, and wins
  // the same twice the reward that an expired one costs.
  Stats().Gold().CurValue.SetValue(orders.CityBuyOutCost());
  orders.BuyCity();
  // Bought without the diplomacy menu, so its notice of the purchase finds no city chosen there.
  EXPECT_TRUE(TakeLogLine(LogType::Error, "City is missing"));
  EXPECT_FALSE(Started("Revenge"));
  EXPECT_FLOAT_EQ(Stat(Stats().Culture()), 1000 + 2 * Reward());
}

// Raids, quarrels and gifts.

TEST_F(DiplomacyIncidentsTest, ARaidTakesThreeTenthsOfTheStoresAndAtLeastTwoOfEach) {
  Meet("rhodes", 2);
  Blackboard().DiplomacyCultureChangeCityId = "rhodes";
  Stats().Gold().CurValue.SetValue(1000);
  // Three tenths of 5 is 1.5, below the least loss of 2, so 3 remain; the 1000 gold loses a plain
  // 300. Both are taken as the window opens, with no button pressed.
  Stats().Production().CurValue.SetValue(5);
  Engine().ShowEventInQueue("DiplomacyEnemyRaid");
  EXPECT_EQ(Message(), Text("event_DiplomacyEnemyRaid_descr", "Rhodes", "2", "300"));
  EXPECT_FLOAT_EQ(Stat(Stats().Gold()), 700);
  EXPECT_FLOAT_EQ(Stat(Stats().Production()), 3);
}

TEST_F(DiplomacyIncidentsTest, AQuarrelCostsARelationPointThatAGiftWinsBack) {
  const CityContext& rhodes = Meet("rhodes", 5);
  Blackboard().DiplomacyCultureChangeCityId = "rhodes";
  Engine().RunEventInQueue("DiplomacyIncident");
  EXPECT_EQ(Showing(), "none");
  EXPECT_FLOAT_EQ(rhodes.RelationToPlayer, 4);
  // The price is worked out when the window opens, so a loaded game shows it too.
  SaveLoad();
  CityContext& loaded = Diplomacy().RequireCity("rhodes");
  // Half of 41 is 20.5, cut to 20, and caps the price even when the player's own growth is 35.
  loaded.GoldGrowth.SetValue(41);

  // min(max(10, 35), 41 / 2) and min(max(10, 4), 20).
  for (const auto& [growth, gift] : {std::pair{35.0f, 20}, std::pair{4.0f, 10}}) {
    Stats().Gold().Growth.SetValue(growth);
    // One gold short of the price, 19 of 20 and then 9 of 10, so the button must refuse.
    Stats().Gold().CurValue.SetValue(static_cast<float>(gift) - 1);
    TapIcon("DiplomacyIncident");
    EXPECT_EQ(Message(), Text("event_DiplomacyIncident_descr", "Rhodes", "4", 1, std::to_string(gift), 1));
    EXPECT_FALSE(Screens().dialog()->actionButton()->IsInteractable());
    Close();
  }
  // Growth is still 4 from the last pass, so the price is 10 and 5 gold remain.
  Stats().Gold().CurValue.SetValue(15);
  TapIcon("DiplomacyIncident");
  ASSERT_TRUE(PressSubmit(Screens()));
  CloseAll();
  EXPECT_FLOAT_EQ(Stat(Stats().Gold()), 5);
  EXPECT_FLOAT_EQ(loaded.RelationToPlayer, 5);
  EXPECT_FALSE(Started("DiplomacyIncident"));
}

TEST_F(DiplomacyIncidentsTest, AnUnansweredQuarrelEndsWithTheLossKept) {
  CityContext& rhodes = Meet("rhodes", 5);
  Blackboard().DiplomacyCultureChangeCityId = "rhodes";
  Engine().RunEventInQueue("DiplomacyIncident");
  PassTurns(CountdownTurns);
  EXPECT_FALSE(Started("DiplomacyIncident"));
  EXPECT_FLOAT_EQ(rhodes.RelationToPlayer, 4);
}

TEST_F(DiplomacyIncidentsTest, FriendsShareTheirLearningAndSendGiftsWorthTheUpkeep) {
  CityContext& rhodes = Meet("rhodes", 8);
  Blackboard().DiplomacyCultureChangeCityId = "rhodes";
  Stats().Culture().CurValue.SetValue(0);
  Engine().ShowEventInQueue("DiplomacyCultureChange");
  EXPECT_FLOAT_EQ(Stat(Stats().Culture()), std::max(2.0f, Reward()));
  Close();

  // The gift is the upkeep without its fraction, but at least 2: 0.5 gives 2 and 10.7 gives 10. It
  // is credited as the window opens, and pressing the button sends it back, so gold ends at 100
  // again.
  for (const auto& [upkeep, gift] : {std::pair{0.5f, 2.0f}, std::pair{10.7f, 10.0f}}) {
    Game().ConstructionUpkeepTotal.SetValue(upkeep);
    Stats().Gold().CurValue.SetValue(100);
    Engine().ShowEventInQueue("DiplomacyGifts");
    EXPECT_FLOAT_EQ(Stat(Stats().Gold()), 100 + gift);
    EXPECT_THAT(Message(), HasSubstr(Texts().ReplaceNumber(gift)));
    ASSERT_TRUE(PressSubmit(Screens()));
    EXPECT_EQ(Showing(), "none");
    EXPECT_FLOAT_EQ(Stat(Stats().Gold()), 100);
  }
  EXPECT_FLOAT_EQ(rhodes.RelationToPlayer, 10);
}

// Marriages.

TEST_F(DiplomacyIncidentsTest, EachBrideBringsWhatHerCityIsKnownForAndOnlyOneIsWed) {
  Meet("pella", 5);
  Meet("rhodes", 4);
  // Positions matter: an empty entry keeps its place and hides its card, so the third entry is
  // card 3, not card 2.
  Blackboard().DiplomacyMarriageCities = {"pella", "", "rhodes", ""};
  Engine().RunEventInQueue("DiplomacyMarriage");
  EXPECT_EQ(Showing(), "none");
  SaveLoad();
  const CityContext& pella = Diplomacy().RequireCity("pella");
  const CityContext& rhodes = Diplomacy().RequireCity("rhodes");

  Game().ConstructionUpkeepTotal.SetValue(0.3f);
  TapIcon("DiplomacyMarriage");
  ASSERT_EQ(Showing(), "cards DiplomacyMarriage");
  // Expected text comes from the event's own GetCityBonus, so comparing with it proves that the
  // card uses the right city type and relation; the separate number checks pin the amounts.
  const auto marriage = [](CityType type, float relation) {
    return dynamic_cast<const DiplomacyMarriage&>(*Engine().FindEventModel("DiplomacyMarriage"))
        .GetCityBonus(type, relation);
  };
  // A warlike house sends at least 10 soldiers, a trading one at least 2 gold.
  EXPECT_EQ(Card(1).message()->Text(), marriage(CityType::War, 5));
  EXPECT_THAT(Card(1).message()->Text(), HasSubstr("10 "));
  EXPECT_EQ(Card(1).action()->Text(), "Pella");
  EXPECT_EQ(Card(1).title()->Text(), Text(pella.Model().DescriptionId));
  EXPECT_FALSE(Card(2).Visible());
  EXPECT_EQ(Card(3).message()->Text(), marriage(CityType::Trade, 4));
  EXPECT_THAT(Card(3).message()->Text(), HasSubstr("2 "));
  EXPECT_FALSE(Card(4).Visible());

  Game().ConstructionUpkeepTotal.SetValue(10.7f);
  // The window is opened afresh so that its card is worked out from the new upkeep: 53 gold
  // instead of 2.
  Close();
  TapIcon("DiplomacyMarriage");
  EXPECT_THAT(Card(3).message()->Text(), HasSubstr("53 "));
  const float gold = Stat(Stats().Gold());
  Press(3);
  CloseAll();
  EXPECT_FLOAT_EQ(Stat(Stats().Gold()), gold + 53);
  EXPECT_FLOAT_EQ(rhodes.RelationToPlayer, 5);
  EXPECT_FALSE(Started("DiplomacyMarriage"));
}

// A city that has left the map.

TEST_F(DiplomacyIncidentsTest, IncidentsWhoseCityHasLeftTheMapEndQuietly) {
  Meet("rhodes", 5);
  Blackboard().DiplomacyCultureChangeCityId = "rhodes";
  Blackboard().InsultCityId = "rhodes";
  Blackboard().DiplomacyMarriageCities = {"rhodes", "", "", ""};
  // Started while Rhodes can still be found; the switch to the world map then removes her under
  // three running events.
  for (const std::string_view event : {"DiplomacyIncident", "DiplomacyMarriage", "Revenge"}) {
    Engine().RunEventInQueue(event);
  }
  CloseAll();
  UnlockWorldMap();
  Stats().Culture().CurValue.SetValue(1000);

  TapIcon("DiplomacyIncident");
  EXPECT_EQ(Message(), Text("event_Diplomacy_city_gone"));
  EXPECT_FALSE(Screens().dialog()->actionButton()->IsActive());
  Close();
  TapIcon("Revenge");
  EXPECT_EQ(Message(), Text("event_Diplomacy_city_gone"));
  Close();
  // Nor is there anyone left to swear revenge on, or to send a gift back to.
  for (const std::string_view event : {"Insult", "DiplomacyGifts"}) {
    Engine().ShowEventInQueue(event);
    EXPECT_EQ(Message(), Text("event_Diplomacy_city_gone")) << event;
    EXPECT_FALSE(Screens().dialog()->actionButton()->IsActive()) << event;
    Close();
  }
  // One turn is enough to end all three, well before a countdown of ten. Revenge ends without
  // taking its stake, which is why culture must still be 1000.
  PassTurns(1);
  for (const std::string_view event : {"DiplomacyIncident", "DiplomacyMarriage", "Revenge"}) {
    EXPECT_FALSE(Started(event)) << event;
  }
  EXPECT_FLOAT_EQ(Stat(Stats().Culture()), 1000);
}

// The others' example.

TEST_F(DiplomacyIncidentsTest, CitiesFarLargerThanThePlayersBringPeopleWorkshopsAndGold) {
  // Locks all cities first, so the averages below come from the two met here alone.
  for (CityContext& city : State().Cities) city.Unlocked.SetValue(false);
  // Averages over the two: 2000 people, 20.5 production and 35.5 gold, the last two cut to 20 and
  // 35 in the message and the payout.
  for (const auto& [id, people, production, gold] :
       {std::tuple{"rhodes", 1000.0f, 30.0f, 51.0f}, std::tuple{"knossos", 3000.0f, 11.0f, 20.0f}}) {
    CityContext& city = Meet(id, 5);
    city.Population.SetValue(people);
    city.ProductionGrowth.SetValue(production);
    city.GoldGrowth.SetValue(gold);
  }
  SetPopulation(10, 10000);
  // At ratios 2 and 3 culture is paid and the population stays at 10; people arrive at 4.
  for (const int ratio : {2, 3}) {
    Blackboard().Domination = ratio;
    const float culture = Stat(Stats().Culture());
    Engine().ShowEventInQueue("Domination");
    EXPECT_EQ(Title(), GoodNews("event_76_title_2"));
    EXPECT_FLOAT_EQ(Stat(Stats().Culture()), culture + Reward());
    EXPECT_FLOAT_EQ(Stat(Stats().Population()), 10);
    Close();
  }

  Blackboard().Domination = 4;
  const int limit = Game().PopulationRawMax.Value();
  const float production = Stat(Stats().Production());
  const float gold = Stat(Stats().Gold());
  Engine().ShowEventInQueue("Domination");
  // A tenth of 2000 people, and the averages of 20 production and 35 gold.
  EXPECT_EQ(Message(), Text("event_76_descr_1", "200", "20", Texts().ReplaceNumber(Reward()), "35"));
  // The limit grows by the full 200 although only 10 of 10000 places were taken, so the newcomers
  // use up no room the player already had.
  EXPECT_EQ(Game().PopulationRawMax.Value(), limit + 200);
  EXPECT_FLOAT_EQ(Stat(Stats().Population()), 210);
  EXPECT_FLOAT_EQ(Stat(Stats().Production()), production + 20);
  EXPECT_FLOAT_EQ(Stat(Stats().Gold()), gold + 35);
}

}  // namespace
}  // namespace halcyon
