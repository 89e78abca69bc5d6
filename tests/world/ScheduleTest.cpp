/*
 * Checks on which turn each city appears, with what strength, and what survives the switch from
 * Greece to the world map. ArrivalsUntil plays turn by turn and has NoteArrivals write one line
 * for each city not seen before; SwitchAt jumps to a turn and opens the world map. Since the
 * memory of seen cities lasts through a test, a later list holds only newcomers. The remaining
 * tests cover a city's second arrival, stale references and saving.
 */
#include <fmt/format.h>

#include "world/TradeOrders.h"
#include "world/WorldMap.h"
#include "world/WorldTest.h"

namespace halcyon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScheduleTest : public WorldTest {
 protected:
  // "turn city population/army relation" for each city that was not there at the last look.
  void NoteArrivals() {
    for (const CityContext& city : State().Cities) {
      // An inactive city is skipped before it is remembered, so it is still reported on the turn
      // it becomes active.
      if (!city.IsActiveAiCity() || !_seen.insert(city.Model().Id).second) continue;
      _arrivals.push_back(fmt::format("{} {} {:.0f}/{:.0f} {}{}", Game().Turn.Value(), city.Model().Id,
                                      city.Population.Value(), city.Army.Value(), city.RelationToPlayer,
                                      city.Explored.Value() ? " explored" : ""));
    }
  }

  std::vector<std::string> ArrivalsUntil(int turn) {
    // Looks once before any turn passes, so cities present at the start carry the starting turn.
    NoteArrivals();
    while (Game().Turn.Value() < turn) {
      PassTurns(1);
      NoteArrivals();
    }
    return std::exchange(_arrivals, {});
  }

  void SwitchAt(int turn) {
    // Sets the counter without playing the turns between.
    Game().Turn.SetValue(turn);
    UnlockWorldMap();
  }

 private:
  std::set<std::string> _seen;
  std::vector<std::string> _arrivals;
};

TEST_F(ScheduleTest, AthensMeetsTenCities) {
  Begin("athens");
  // The first entry reads: on turn 1 Sparta has 10 people, 5 soldiers and a relation of 6.
  EXPECT_THAT(ArrivalsUntil(135),
              ElementsAre("1 sparta 10/5 6", "1 knossos 15/7 7", "15 corinth 40/20 5.2", "30 larissa 130/65 5.2",
                          "45 pella 1000/600 5.2", "60 rhodes 4000/2000 5.2", "80 ephesus 15000/7500 5.2",
                          "89 sardis 40000/20000 5.2", "120 troy 120000/60000 5.2", "130 miletus 200000/100000 5.2"));
  EXPECT_EQ(Diplomacy().GetUnlockedCitiesCount(), 10);
}

TEST_F(ScheduleTest, SpartaMeetsTenCities) {
  Begin("sparta");
  EXPECT_THAT(ArrivalsUntil(135),
              ElementsAre("25 athens 300/150 6 explored", "25 messina 40/20 5.2 explored", "25 knossos 120/50 7",
                          "25 larissa 130/80 6", "45 pella 1000/600 5.2", "60 rhodes 2000/1000 5.2",
                          "80 ephesus 10000/5000 5.2", "89 sardis 40000/20000 5.2", "120 troy 80000/50000 5.2",
                          "130 miletus 120000/70000 5.2"));
}

TEST_F(ScheduleTest, CorinthMeetsTenCitiesAndLarissaTwice) {
  Begin("corinth");
  EXPECT_THAT(ArrivalsUntil(30), ElementsAre("25 athens 200/100 6 explored", "25 sparta 150/200 5 explored",
                                             "25 knossos 120/60 8", "25 larissa 130/100 6 explored"));
  EXPECT_EQ(Town("larissa").Population.Value(), 130);
  // Turn 30 cut Larissa's army from 100 to 65, the figure it has when it first appears to Athens.
  // No second entry shows this, since Larissa was already seen.
  EXPECT_EQ(Town("larissa").Army.Value(), 65);
  EXPECT_THAT(ArrivalsUntil(135),
              ElementsAre("45 pella 1000/600 5.2", "60 rhodes 2000/1000 5.2", "80 ephesus 10000/5000 5.2",
                          "89 sardis 40000/20000 5.2", "120 troy 80000/50000 5.2", "130 miletus 120000/70000 5.2"));
}

TEST_F(ScheduleTest, LarissaStaysAColonyOnTurn30) {
  Begin("corinth");
  CityContext& larissa = Town("larissa");
  // Adds the full price, so that the purchase can't fail for want of gold.
  Stats().AddGold(TradeOrders(larissa).CityBuyOutCost());
  TradeOrders(larissa).BuyCity();

  PassTurns(5);
  EXPECT_TRUE(larissa.IsColony());
  // An arrival on turn 30 would have set the population back to 130.
  EXPECT_GT(larissa.Population.Value(), 130);
  EXPECT_EQ(Game().IndependentCities, 3);
}

TEST_F(ScheduleTest, AfterAnEarlySwitchThePowersKeepTheirTurns) {
  Begin("sparta");
  SwitchAt(150);
  EXPECT_TRUE(Town("sparta").Unlocked.Value());
  EXPECT_FALSE(Diplomacy().FindCityContext("athens"));
  EXPECT_FALSE(Diplomacy().HasAnyExploredCity());

  EXPECT_THAT(ArrivalsUntil(257),
              ElementsAre("150 rome 500000/250000 5", "150 cologne 300000/120000 5", "150 paris 400000/150000 5",
                          "160 london 600000/200000 7", "169 attila 1000000/500000 4", "180 antioch 600000/300000 8",
                          "227 mecca 3000000/10000000 1", "237 cordoba 1200000/600000 1",
                          "247 baghdad 1200000/600000 1", "257 cairo 1200000/600000 1"));
  EXPECT_TRUE(Town("cairo").IsEnemy());
}

TEST_F(ScheduleTest, ALateSwitchFindsThePowersGrown) {
  Begin("athens");
  SwitchAt(170);
  // London and Attila missed turns 160 and 169, so they come at once, each 70,000 larger than on
  // time.
  EXPECT_THAT(ArrivalsUntil(180),
              ElementsAre("170 rome 500000/250000 5", "170 cologne 300000/120000 5", "170 paris 400000/150000 5",
                          "170 london 670000/335000 5", "170 attila 1070000/535000 5", "180 antioch 600000/300000 8"));
}

TEST_F(ScheduleTest, AVeryLateSwitchFindsTheArabsAtWar) {
  Begin("corinth");
  SwitchAt(260);
  EXPECT_EQ(Diplomacy().GetUnlockedCitiesCount(), 10);
  EXPECT_EQ(Town("mecca").Population.Value(), 2'100'000);
  EXPECT_EQ(Town("cairo").Population.Value(), 1'700'000);
  EXPECT_TRUE(Town("mecca").IsEnemy());
  EXPECT_EQ(Game().CoalitionCityAmount.Value(), 0);
}

TEST_F(ScheduleTest, TheSwitchLeavesNothingOfGreece) {
  Begin("corinth");
  Game().Traders.SetValue(2);
  TradeOrders(Town("sparta")).OpenTrade(TradeType::Buy, Stats().Army().Model());
  TradeOrders(Town("sparta")).ImproveTrade();
  TradeOrders(Town("sparta")).AssignFleet(1);
  // Without a ship in use, the zero expected after the switch would prove nothing.
  ASSERT_EQ(Game().UsedFleet.Value(), 1);
  Regions().ShowInfo(Land("phrygia"));
  const ContextRef<CityContext> oldHome = Town("corinth");
  // The world map has a Phrygia too, so this shows that the old reference doesn't pass over to the
  // new region.
  const ContextRef<RegionContext> oldPhrygia = Land("phrygia");

  SwitchAt(140);
  Step();
  EXPECT_FALSE(oldHome.Get());
  EXPECT_FALSE(oldPhrygia.Get());
  EXPECT_THAT(Regions().SelectedRegionName(), IsEmpty());
  EXPECT_EQ(Game().UsedFleet.Value(), 0);
  EXPECT_EQ(Stats().Army()[StatModifierType::FromTrade], 0);
  EXPECT_EQ(Game().Traders.Value(), 1) << "the route returns none; Corinth is given one";

  Regions().ShowMenu();
  EXPECT_EQ(Regions().SelectedRegionName(), "greece");
  EXPECT_EQ(Land("italy").ColonyId, "syracuse");
}

TEST_F(ScheduleTest, ASaveRestoresEitherMap) {
  Begin("sparta");
  // The first round plays in Greece; its last line opens the world map for the second.
  for (const auto& [ally, region] : {std::pair{"larissa", "thessaly"}, std::pair{"paris", "phrygia"}}) {
    SCOPED_TRACE(ally);
    Game().Scouts.SetValue(1);
    Regions().ExploreRegion(Land(region));
    Town(ally).RelationToPlayer = 9;
    Diplomacy().SetCityAlliance(Town(ally), true);
    const std::size_t cities = State().Cities.size();
    const std::size_t regions = State().Regions.size();
    const float power = Game().AllianceAttack.Value();

    SaveAndLoad();
    EXPECT_EQ(State().Cities.size(), cities);
    EXPECT_EQ(State().Regions.size(), regions);
    EXPECT_TRUE(Town(ally).InAlliance());
    EXPECT_TRUE(Land(region).IsExplored());
    EXPECT_THAT(RegionSystem::GetCitiesForRegion(*Town(ally).Model().Region), testing::Contains(&Town(ally)));
    // Recomputes the power from the loaded cities; matching the figure from before the save shows
    // that what it depends on came back.
    Diplomacy().UpdateAlliancePower();
    EXPECT_EQ(Game().AllianceAttack.Value(), power);
    PassTurns(1);
    if (!Game().IsWorldOpened()) SwitchAt(140);
  }
}

}  // namespace
}  // namespace halcyon
