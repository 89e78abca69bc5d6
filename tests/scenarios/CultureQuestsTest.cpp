/*
 * Plays the civic quests of an Athens game through the event engine and checks their windows,
 * bonuses and rewards. A quest shows its terms, may hold a bonus on some stat while it runs, and
 * on completion swaps that bonus for a one-off reward. Its conditions are met by changing game
 * state, after which a turn, an alliance or TryCompleteEvent makes the engine look again. Windows
 * queue up, so a test has to Close one before it can see the next.
 */
#include <gmock/gmock.h>

#include <vector>

#include "economy/TechSystem.h"
#include "ports/ITutorial.h"
#include "scenarios/EventPatterns.h"
#include "scenarios/StoryTest.h"
#include "scenarios/civic/CultureQuests.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

// Ten cities, matching the united count of 10 asserted in the union test; changing the list means
// changing that number too.
constexpr std::string_view GreekCities[]{"sparta", "corinth", "knossos", "larissa", "messina",
                                         "pella",  "rhodes",  "ephesus", "sardis",  "troy"};

std::string N(float number) { return Texts().ReplaceNumber(number); }

// Hears which reminders the tutorial is told to hide.
class ReminderSpy final : public GameSystem, public ITutorial {
 public:
  void Initialize() override { Add<ITutorial>(*this); }
  void HideReminder(int index) override { Hidden.push_back(index); }

  std::vector<int> Hidden;
};

class CultureQuestsTest : public StoryTest {
 protected:
  // Makes the city a known, independent ally. SetCityAlliance goes through the diplomacy system,
  // so a running quest that counts allies can complete inside this call, without a turn passing.
  static void Ally(std::string_view cityId) {
    CityContext& city = Diplomacy().RequireCity(cityId);
    Diplomacy().UnlockCity(city, CityStatus::Independent, 1000);
    city.Explored.SetValue(true);
    Diplomacy().SetCityAlliance(city, true);
  }
};

TEST_F(CultureQuestsTest, AtticaUnitedAndThreeAlliesLeadToTheTradeRace) {
  BeginWithQuests("athens");
  ASSERT_TRUE(Started("UnionAttika"));
  EXPECT_EQ(Showing(), "none");
  EXPECT_FLOAT_EQ(FromEvents(Stats().Population()), 0.4f);
  TapIcon("UnionAttika");
  EXPECT_EQ(Title(), GoodNews("event_title_67"));
  EXPECT_EQ(Message(), Text("event_descr_67", "40", 150, 20, 50));
  Close();

  SaveLoad();
  // The 150 citizens the quest asks for; the turn below is what makes it notice. The sums checked
  // afterwards are exact, so that turn must bring no gold or soldiers of its own.
  SetPopulation(150, 1000);
  const float gold = Stats().Gold().CurValue.Value();
  const float army = Stats().Army().CurValue.Value();
  PassTurns(1);
  ASSERT_EQ(Showing(), "dialog UnionAttika");
  EXPECT_EQ(Title(), GoodNews("common_quest_completed"));
  EXPECT_EQ(Message(), Text("event_result_67", 150, 20, 50));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Population()), 0);
  EXPECT_FLOAT_EQ(Stats().Gold().CurValue.Value(), gold + 50);
  EXPECT_FLOAT_EQ(Stats().Army().CurValue.Value(), army + 20);
  Close();

  ASSERT_EQ(Showing(), "dialog DiplomacyAge");
  EXPECT_EQ(Message(), Text("event_68_descr", "40", 3, 200));
  Close();
  EXPECT_FLOAT_EQ(FromEvents(Stats().Gold()), 0.4f);
  // Has to come before the third alliance, which pays out at once: 1000 soldiers plus the reward
  // of 200 gives 1200.
  Muster(1000);
  Ally("sparta");
  Ally("corinth");
  EXPECT_TRUE(Started("DiplomacyAge"));
  Ally("knossos");
  ASSERT_EQ(Showing(), "dialog DiplomacyAge");
  EXPECT_EQ(Message(), Text("event_68_result", 3, 200));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Gold()), 0);
  // A full army makes room for the whole reward.
  EXPECT_FLOAT_EQ(Stats().Army().CurValue.Value(), 1200);
  EXPECT_GE(Stats().Army().MaxValue.Value(), 1200);
  Close();

  ASSERT_EQ(Showing(), "dialog TradeRace");
  EXPECT_EQ(Message(), Text("event_79_descr", "40", N(10000), N(200000)));
  Close();
  EXPECT_FLOAT_EQ(FromEvents(Stats().Fleet()), 0.4f);
  // A load must neither drop the bonus nor apply it again, which would give 0.8.
  SaveLoad();
  EXPECT_FLOAT_EQ(FromEvents(Stats().Fleet()), 0.4f);
  PassTurns(10);
  TapIcon("TradeRace");
  EXPECT_EQ(Message(), Text("event_79_descr", "40", N(10000), N(160000)));
  Close();
  // Lifts trade to the 10000 that the quest's text names. The baselines are read after this, so
  // that the differences below hold the reward alone.
  Stats().Production().SetModifier(StatModifierType::FromTrade, 10000);
  const float production = Stats().Production().CurValue.Value();
  const float goldBefore = Stats().Gold().CurValue.Value();
  Engine().TryCompleteEvent("TradeRace", false);
  ASSERT_EQ(Showing(), "dialog TradeRace");
  EXPECT_EQ(Message(), Text("event_79_result", N(10000), N(160000)));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Fleet()), 0);
  EXPECT_FLOAT_EQ(Stats().Production().CurValue.Value(), production + 160000);
  EXPECT_FLOAT_EQ(Stats().Gold().CurValue.Value(), goldBefore + 160000);
  Close();
  // The race leads nowhere.
  EXPECT_EQ(Showing(), "none");
}

TEST_F(CultureQuestsTest, TheFirstQuestTakesOverTheReminderToGrow) {
  BeginWithQuests("athens");
  ReminderSpy tutorial;
  tutorial.Initialize();
  TapIcon("UnionAttika");
  // ElementsAre demands exactly one call with index 5; a second hiding would fail too.
  EXPECT_THAT(tutorial.Hidden, testing::ElementsAre(5));
}

TEST_F(CultureQuestsTest, TheRaceRewardNeverFallsBelowItsLeast) {
  BeginWithQuests("athens");
  // The cast to a reference throws std::bad_cast if another type is registered under this name, so
  // the test fails instead of reading a wrong object.
  const auto& race = dynamic_cast<const TradeRace&>(*Engine().FindEventModel("TradeRace"));
  // The reward is 200000 less 4000 a turn: 10 turns leave 160000 and 45 leave 20000. After 100 the
  // sum would be negative, so the floor of 20000 holds.
  for (const auto& [turns, reward] : {std::pair{0, 200000.0f}, {10, 160000.0f}, {45, 20000.0f}, {100, 20000.0f}}) {
    Blackboard().TradeRaceTurn = Game().Turn.Value() - turns;
    EXPECT_FLOAT_EQ(race.Reward(), reward) << turns << " turns";
  }
}

TEST_F(CultureQuestsTest, PhilosophyLeadsToTheUnionOfGreeceAndItsRoomForCitizens) {
  BeginWithQuests("athens");
  Game().Turn.SetValue(130);
  ASSERT_TRUE(Engine().RunEventInQueue("ClassicAge"));
  ASSERT_EQ(Showing(), "dialog ClassicAge");
  EXPECT_EQ(Message(), Text("event_69_descr", "40", N(2000000)));
  Close();
  EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), 0.4f);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Production()), 0.4f);

  // Not once the game is won.
  TechContext* philosophy = Techs().FindContext("philosopher_stone_1");
  ASSERT_TRUE(philosophy);
  philosophy->Researched.SetValue(true);
  // The technology is already in place, so the non-zero WinInTurn is what holds the quest back;
  // once it is 0 the same call completes it.
  Game().WinInTurn.SetValue(130);
  Engine().TryCompleteEvent("ClassicAge", false);
  EXPECT_TRUE(Started("ClassicAge"));
  Game().WinInTurn.SetValue(0);
  const float production = Stats().Production().CurValue.Value();
  const float gold = Stats().Gold().CurValue.Value();
  Engine().TryCompleteEvent("ClassicAge", false);
  ASSERT_EQ(Showing(), "dialog ClassicAge");
  EXPECT_EQ(Message(), Text("event_69_result", N(2000000)));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), 0);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Production()), 0);
  EXPECT_FLOAT_EQ(Stats().Production().CurValue.Value(), production + 2000000);
  EXPECT_FLOAT_EQ(Stats().Gold().CurValue.Value(), gold + 2000000);
  Close();

  ASSERT_EQ(Showing(), "dialog UnionGreece");
  EXPECT_EQ(Message(), Text("event_80_descr_1") + "\n" + Text("event_80_descr_3"));
  Close();
  SaveLoad();
  for (const std::string_view id : GreekCities) {
    CityContext& city = Diplomacy().RequireCity(id);
    Diplomacy().UnlockCity(city, CityStatus::Independent, 1000);
    city.Enabled.SetValue(true);
    city.IsAlly = true;
  }
  // Settles that the cities are no obstacle, so the two refusals below come from the trial and the
  // map.
  ASSERT_EQ(Diplomacy().GetUnitedCitiesCount(), 10);
  Engine().TryCompleteEvent("UnionGreece", false);
  EXPECT_TRUE(Started("UnionGreece")) << "The Scythians are still to come";
  // A lost trial is enough here: it has to be over, not won.
  Game().TrialStatus[Trial::Scythians] = TrialOutcome::Failed;
  Game().OpenedMapId.SetValue(OpenedMap::World);
  Engine().TryCompleteEvent("UnionGreece", false);
  EXPECT_TRUE(Started("UnionGreece")) << "Never on the world map";
  Game().OpenedMapId.SetValue(OpenedMap::Greece);
  // Population equals its limit, so the reward's 100000 places show up as 5000 + 100000 = 105000
  // while the count stays 5000.
  SetPopulation(5000, 5000);
  Engine().TryCompleteEvent("UnionGreece", false);
  ASSERT_EQ(Showing(), "dialog UnionGreece");
  EXPECT_EQ(Message(), Text("event_80_result_1") + "\n" + Text("event_80_result_3"));
  // A full city gains the room, not yet the people.
  EXPECT_EQ(Game().PopulationRawMax.Value(), 105000);
  EXPECT_FLOAT_EQ(Stats().Population().CurValue.Value(), 5000);
  EXPECT_EQ(Stats().Population().MaxValue.Value(), 105000);
}

TEST_F(CultureQuestsTest, PartnersOfTheWorldWantRoutesAndAllies) {
  BeginWithQuests("athens");
  const float gold = Stats().Gold().CurValue.Value();
  ASSERT_TRUE(Engine().RunEventInQueue("TradePartners"));
  ASSERT_EQ(Showing(), "dialog TradePartners");
  EXPECT_EQ(Message(), Text("event_89_descr", 20.0f, 3, 2, N(20000000)));
  Close();
  EXPECT_FLOAT_EQ(FromEvents(Stats().Production()), 0.2f);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Fleet()), 0.2f);
  for (const char* id : {"sparta", "corinth", "knossos"}) {
    CityContext& city = Diplomacy().RequireCity(id);
    Diplomacy().UnlockCity(city, CityStatus::Independent, 1000);
    city.TradeType = TradeType::Buy;
  }
  ASSERT_EQ(Diplomacy().TradeRoutes(), 3);
  // Sparta is unlocked a second time in here, which must leave her trade route standing, since the
  // quest still needs all three when the second ally joins.
  Ally("sparta");
  EXPECT_TRUE(Started("TradePartners"));
  Ally("corinth");
  ASSERT_EQ(Showing(), "dialog TradePartners");
  EXPECT_EQ(Message(), Text("event_89_result", 3, 2, N(20000000)));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Production()), 0);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Fleet()), 0);
  EXPECT_FLOAT_EQ(Stats().Gold().CurValue.Value(), gold + 20000000);
}

}  // namespace
}  // namespace halcyon
