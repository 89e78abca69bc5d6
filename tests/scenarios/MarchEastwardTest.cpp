/*
 * Plays the march to the east through the engine's windows, icons and scripted draws, from its
 * opening to the trial's outcome. Prepare starts the event on turn 57, payments raise a chance
 * kept on the blackboard, and two countdowns of ten turns follow: the preparation, then the march.
 * The last turn of the march makes the roll that is compared with the chance, so a test scripts
 * its draw just before that turn. Follow then names the windows that the outcome opens, and the
 * final test runs the victory by itself to watch its bonus end.
 */
#include <array>
#include <vector>

#include "platform/Random.h"
#include "scenarios/EventPatterns.h"
#include "scenarios/StoryTest.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

using testing::ElementsAre;

// Serves the preparation, the march and the victory's bonus alike, since each of them lasts ten
// turns.
constexpr int CountdownTurns = 10;
// The values are the positions of the cards in the window, counted from 1, and they also index the
// expected amounts in the payment test.
enum PaymentCard { ArmyCard = 1, GoldCard = 2, PopulationCard = 3 };

class MarchEastwardTest : public StoryTest {
 protected:
  // The march as the turn's script starts it; its window opens at once.
  void Prepare(std::string_view home = "athens", DifficultyLevel difficulty = DifficultyLevel::Normal) {
    // Begin comes first, so that the turn is set in the new game. A failed ASSERT leaves only this
    // helper, and the calling test runs on.
    Begin(home, difficulty);
    Game().Turn.SetValue(57);
    ASSERT_TRUE(Engine().RunEventInQueue("MarchEastward"));
    ASSERT_EQ(Showing(), "cards MarchEastward");
  }
  static void Stock(float army, float gold, float people) {
    Muster(army);
    Stats().Gold().CurValue.SetValue(gold);
    SetPopulation(people, static_cast<int>(people));
  }
  static int Chance() { return Blackboard().MarchEastwardChances; }
  // Counts the preparation down, then the march up to its last turn, whose roll lands on this number.
  void MarchAndRoll(int roll) {
    CloseAll();
    PassTurns(CountdownTurns);
    ASSERT_EQ(Showing(), "none");
    ASSERT_FALSE(Engine().IsEventStarted("MarchEastward"));
    // Stops one turn short, so that the scripted number is still unused when the last turn asks
    // for it. The half in the script puts the draw in the middle of its slot: roll 30 is 30.5 /
    // 101, about 0.302, which rounding cannot push over to 29 or 31.
    PassTurns(CountdownTurns - 1);
    // Fortune may have brought Sparta a general's glory meanwhile.
    CloseAll();
    // The roll is the first draw of the turn: the countdown comes before any other chance.
    Random::Rules().Script({(static_cast<float>(roll) + 0.5f) / 101});
    PassTurns(1);
  }
  // Names each window before closing it, since closing one may open the next. The window already
  // showing counts as the first, and the limit of ten ends the loop even when a window keeps
  // coming back.
  std::vector<std::string> Follow() {
    std::vector<std::string> shown;
    for (int windows = 0; Top() && windows < 10; ++windows) {
      shown.push_back(Showing());
      Close();
    }
    return shown;
  }
};

struct Costs {
  const char* Home;
  DifficultyLevel Difficulty;
  int Chance;
  int Army;
  int Gold;
  int People;
};

class MarchCostsTest : public MarchEastwardTest, public testing::WithParamInterface<Costs> {};

// Pays once with each card, so that every stat is charged a single time. For Athens the chance
// goes 20, 25, 30, 35, and the stocks end at 950 soldiers, 8000 gold and 800 people.
TEST_P(MarchCostsTest, EachPaymentCostsItsPriceAndAddsFivePoints) {
  const Costs& costs = GetParam();
  Prepare(costs.Home, costs.Difficulty);
  EXPECT_EQ(Chance(), costs.Chance);
  Close();
  Stock(1000, 10000, 1000);
  int chance = costs.Chance;
  for (const int card : {ArmyCard, GoldCard, PopulationCard}) {
    // Every pass ends by closing the window, so the icon has to open it again here.
    TapIcon("MarchEastward");
    ASSERT_EQ(Showing(), "cards MarchEastward");
    EXPECT_EQ(Title(), GoodNews("event_38_title"));
    EXPECT_EQ(Message(), Text("event_38_descr", chance, CountdownTurns));
    EXPECT_EQ(Card(ArmyCard).message()->Text(), Text("event_38_action_1_effect", 5, costs.Army));
    EXPECT_EQ(Card(GoldCard).message()->Text(),
              Text("event_38_action_2_effect", 5, Texts().ReplaceNumber(static_cast<float>(costs.Gold))));
    EXPECT_EQ(Card(PopulationCard).message()->Text(), Text("event_38_action_3_effect", 5, costs.People));
    EXPECT_FALSE(Card(4).Visible());
    Press(card);
    chance += 5;
    // Cards count from 1, so the zero in front only fills the unused place.
    const float expected[] = {0, 1000 - static_cast<float>(costs.Army), 10000 - static_cast<float>(costs.Gold),
                              1000 - static_cast<float>(costs.People)};
    const StatContext& paid = card == ArmyCard   ? Stats().Army()
                              : card == GoldCard ? Stats().Gold()
                                                 : Stats().Population();
    EXPECT_FLOAT_EQ(paid.CurValue.Value(), expected[card]);
    // The window comes back with the new chance as soon as the paid one closes.
    ASSERT_EQ(Showing(), "cards MarchEastward");
    EXPECT_EQ(Message(), Text("event_38_descr", chance, CountdownTurns));
    Close();
  }
  EXPECT_EQ(Chance(), costs.Chance + 15);
}

INSTANTIATE_TEST_SUITE_P(Homes, MarchCostsTest,
                         testing::Values(Costs{"athens", DifficultyLevel::Normal, 20, 50, 2000, 200},
                                         Costs{"corinth", DifficultyLevel::Easy, 30, 50, 2000, 200},
                                         Costs{"sparta", DifficultyLevel::Hard, 10, 100, 4000, 400}));

TEST_F(MarchEastwardTest, ACardWaitsForTheWholePriceAndClosingPaysNothing) {
  Prepare("sparta", DifficultyLevel::Hard);
  Close();
  // One short of each price on Hard, which are 100, 4000 and 400; the second stock below meets
  // them exactly, and that is enough.
  Stock(99, 3999, 399);
  TapIcon("MarchEastward");
  for (const int card : {ArmyCard, GoldCard, PopulationCard}) EXPECT_FALSE(Card(card).Enabled()) << card;
  Close();
  Stock(100, 4000, 400);
  TapIcon("MarchEastward");
  for (const int card : {ArmyCard, GoldCard, PopulationCard}) EXPECT_TRUE(Card(card).Enabled()) << card;
  Close();
  EXPECT_EQ(Chance(), 10);
  EXPECT_FLOAT_EQ(Stats().Gold().CurValue.Value(), 4000);
}

TEST_F(MarchEastwardTest, EighteenPaymentsMakeASpartanMarchOnHardCertain) {
  Prepare("sparta", DifficultyLevel::Hard);
  Close();
  // Eighteen payments of 4000 take 72000, which leaves 28000, and 18 x 5 points lift the chance
  // from 10 to 100.
  Stock(0, 100000, 1000);
  TapIcon("MarchEastward");
  for (int payment = 0; payment < 18; ++payment) {
    ASSERT_TRUE(Card(GoldCard).Enabled()) << payment;
    Press(GoldCard);
  }
  EXPECT_EQ(Chance(), 100);
  EXPECT_FLOAT_EQ(Stats().Gold().CurValue.Value(), 100000 - 18 * 4000);
  ASSERT_EQ(Showing(), "cards MarchEastward");
  // The gold and the 1000 people left would still cover another payment, so it is the full chance
  // that shuts those two cards. The army card would be shut in any case, with no soldiers in
  // stock.
  for (const int card : {ArmyCard, GoldCard, PopulationCard}) EXPECT_FALSE(Card(card).Enabled()) << card;

  // The most unlucky roll.
  MarchAndRoll(100);
  EXPECT_THAT(Follow(), ElementsAre("dialog MarchEastwardVictory", "dialog TrialsResult"));
  EXPECT_EQ(Game().TrialStatus[Trial::MarchEastward], TrialOutcome::Won);
  EXPECT_TRUE(TakeLog(LogType::Warning, " achiv3ach "));
}

struct Roll {
  // A member may bear the name of its struct only while the struct declares no constructor, so
  // this one must stay a plain aggregate.
  int Roll;
  bool PersiansRule;
  bool Won;
};

class MarchRollTest : public MarchEastwardTest, public testing::WithParamInterface<Roll> {};

TEST_P(MarchRollTest, DecidesTheTrialAndFreesTheEastFromTheTribute) {
  const Roll& roll = GetParam();
  Prepare("athens", DifficultyLevel::Easy);
  EXPECT_EQ(Chance(), 30);
  CloseAll();
  PassTurns(CountdownTurns);
  // The march itself opens nothing, but its icon tells how long it has to go.
  EXPECT_EQ(Showing(), "none");
  TapIcon("MarchEastwardBattle");
  ASSERT_EQ(Showing(), "dialog MarchEastwardBattle");
  EXPECT_EQ(Title(), GoodNews("event_39_title"));
  EXPECT_EQ(Message(), Text("event_39_descr", CountdownTurns));
  Close();

  PassTurns(CountdownTurns - 1);
  // Measured before the tribute begins, so that both outcomes compare with a city that pays none.
  // A victory must end at 0.2 above this even under Persian rule, which shows that the 0.3 is
  // gone; a defeat under that rule ends at 0.3 below.
  const float gold = FromEvents(Stats().Gold());
  // Started with one turn to go, so that the tribute cannot run out by itself before the roll.
  if (roll.PersiansRule) {
    Engine().RunEventInQueue("PersianVictory");
    Close();
  }
  CityContext& pella = Diplomacy().RequireCity("pella");
  pella.Population.SetValue(1000);
  Random::Rules().Script({(static_cast<float>(roll.Roll) + 0.5f) / 101});
  PassTurns(1);

  EXPECT_FALSE(Engine().IsEventStarted("MarchEastwardBattle"));
  EXPECT_EQ(Game().TrialStatus[Trial::MarchEastward], roll.Won ? TrialOutcome::Won : TrialOutcome::Failed);
  // The trial is behind the city whether it was won or lost, so the index is the same for both.
  EXPECT_EQ(Blackboard().TrialIndex, 3);
  if (roll.Won) {
    ASSERT_EQ(Showing(), "dialog MarchEastwardVictory");
    EXPECT_EQ(Message(), Text("event_40_descr", "20", CountdownTurns));
    EXPECT_THAT(Follow(), ElementsAre("dialog MarchEastwardVictory", "dialog TrialsResult"));
    EXPECT_FLOAT_EQ(pella.Population.Value(), 5000);
    EXPECT_FALSE(Engine().IsEventStarted("PersianVictory"));
    EXPECT_FLOAT_EQ(FromEvents(Stats().Gold()), gold + 0.2f);
    EXPECT_TRUE(TakeLog(LogType::Warning, " achiv3ach "));
  } else {
    ASSERT_EQ(Showing(), "dialog MarchEastwardFailed");
    EXPECT_EQ(Title(), BadNews("event_41_1_title"));
    EXPECT_EQ(Message(), Text("event_41_1_descr"));
    EXPECT_THAT(Follow(), ElementsAre("dialog MarchEastwardFailed", "dialog TrialsResult"));
    EXPECT_FLOAT_EQ(pella.Population.Value(), 1000);
    EXPECT_EQ(Engine().IsEventStarted("PersianVictory"), roll.PersiansRule);
    EXPECT_FLOAT_EQ(FromEvents(Stats().Gold()), gold - (roll.PersiansRule ? 0.3f : 0));
  }
}

// A chance of 30 wins on a roll from 0 to 30 of 0 to 100.
INSTANTIATE_TEST_SUITE_P(Rolls, MarchRollTest,
                         testing::Values(Roll{0, false, true}, Roll{30, true, true}, Roll{30, false, true},
                                         Roll{31, true, false}, Roll{100, false, false}));

TEST_F(MarchEastwardTest, TheChanceAndBothCountdownsOutlastALoad) {
  Prepare();
  Close();
  // Soldiers for exactly two payments of 50, one on each side of the first load. The chance goes
  // from 20 to 25 and then to 30.
  Stock(100, 0, 100);
  TapIcon("MarchEastward");
  Press(ArmyCard);
  CloseAll();
  PassTurns(3);
  SaveLoad();
  EXPECT_EQ(Chance(), 25);
  EXPECT_EQ(Engine().GetEventDuration("MarchEastward"), CountdownTurns - 3);
  TapIcon("MarchEastward");
  EXPECT_EQ(Message(), Text("event_38_descr", 25, CountdownTurns - 3));
  EXPECT_TRUE(Card(ArmyCard).Enabled());
  Press(ArmyCard);
  CloseAll();
  EXPECT_EQ(Chance(), 30);

  // The 7 turns left of the preparation and then 4 of the march, so that the second load falls
  // within the other countdown, with 6 turns to go.
  PassTurns(CountdownTurns - 3 + 4);
  SaveLoad();
  EXPECT_EQ(Chance(), 30);
  EXPECT_EQ(Engine().GetEventDuration("MarchEastwardBattle"), CountdownTurns - 4);
  // Five more turns leave one, and that one makes the roll. A 31 against the restored chance of 30
  // fails by a single point.
  PassTurns(CountdownTurns - 5);
  Random::Rules().Script({31.5f / 101});
  PassTurns(1);
  EXPECT_EQ(Game().TrialStatus[Trial::MarchEastward], TrialOutcome::Failed);
  EXPECT_THAT(Follow(), ElementsAre("dialog MarchEastwardFailed", "dialog TrialsResult"));
}

TEST_F(MarchEastwardTest, TheVictoryBonusEndsButPellaKeepsItsPeople) {
  for (const bool pellaStands : {true, false}) {
    SCOPED_TRACE(pellaStands ? "with Pella" : "on a map without Pella");
    Begin("athens");
    StatSystem& stats = Stats();
    // Gathered anew for each pass, after Begin has set up its game.
    const std::array<StatContext*, 6> all{&stats.Population(), &stats.Production(), &stats.Culture(),
                                          &stats.Fleet(),      &stats.Army(),       &stats.Gold()};
    std::array<float, 6> before{};
    for (std::size_t i = 0; i < all.size(); ++i) before[i] = FromEvents(*all[i]);
    CityContext& pella = Diplomacy().RequireCity("pella");
    pella.Population.SetValue(1000);
    // The victory has to manage without the city it would enlarge. The reference is not read again
    // after this, hence the condition around the last check.
    if (!pellaStands) State().Cities.Remove(pella);

    Engine().RunEventInQueue("MarchEastwardVictory");
    ASSERT_EQ(Showing(), "dialog MarchEastwardVictory");
    Close();
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_FLOAT_EQ(FromEvents(*all[i]), before[i] + 0.2f) << i;
    PassTurns(CountdownTurns);
    EXPECT_FALSE(Engine().IsEventStarted("MarchEastwardVictory"));
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_FLOAT_EQ(FromEvents(*all[i]), before[i]) << i;
    if (pellaStands) {
      EXPECT_FLOAT_EQ(pella.Population.Value(), 5000);
    }
  }
}

}  // namespace
}  // namespace halcyon
