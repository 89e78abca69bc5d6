/*
 * Plays the chance events that befall a warlike, a trading and a learned home city, from their
 * start to the end of their effects. A test sets the stats that an event prices itself by, runs
 * the event, answers by a card, the dialog's button or not at all, and compares stats with a
 * snapshot taken beforehand. Events that last are saved and loaded midway, then run for their full
 * countdown, after which their modifiers must be gone or their debt paid.
 */
#include "economy/LocationSystem.h"
#include "scenarios/StoryTest.h"

namespace halcyon {
namespace {

using testing::HasSubstr;

// Serves both as the number expected in the event texts and as the turns passed, so a term that
// differs from its text fails the test.
constexpr int CountdownTurns = 10;

class FortunesTest : public StoryTest {
 protected:
  static float Stat(const StatContext& stat) { return stat.CurValue.Value(); }
  // The order matters: the slave hunt test picks out the army by its index, 4.
  static std::vector<StatContext*> AllStats() {
    StatSystem& stats = Stats();
    return {&stats.Population(), &stats.Production(), &stats.Culture(), &stats.Fleet(), &stats.Army(), &stats.Gold()};
  }
  // Returns values, not references, so a snapshot outlives the save and load in the middle of a
  // test.
  static std::vector<float> Modifiers() {
    std::vector<float> modifiers;
    for (const StatContext* stat : AllStats()) modifiers.push_back(FromEvents(*stat));
    return modifiers;
  }
  // Hands back the result of the click, so that a test can require that the button took it.
  static bool PressSubmit(EventScreens& screens) { return screens.dialog()->actionButton()->click(); }
};

// A warlike city.

TEST_F(FortunesTest, AGreatGeneralJoins) {
  Begin("sparta");
  const int generals = Game().Generals.Value();
  Engine().ShowEventInQueue("GrandGeneral");
  EXPECT_EQ(Message(), Text("event_GrandGeneral_descr", 1));
  EXPECT_EQ(Game().Generals.Value(), generals + 1);
}

TEST_F(FortunesTest, TheSlaveHuntIsPricedByTheFieldsAndMustBeAnswered) {
  Begin("sparta");
  // Productivity is raised before the growth is read, as both prices in people derive from it. A
  // growth of 1,000 gives an exchange of 100 and a tribute of 33, rounded down.
  Locations().AddProductivity(LocationIds::Fields, Stats().Population().Model(), 100);
  const float fields = Locations().FindContext(LocationIds::Fields)->GetStatGrowthMaxPopl(Stats().Population().Model());
  const float barracks = Locations().FindContext(LocationIds::Barracks)->GetStatGrowthMaxPopl(Stats().Army().Model());
  const int exchange = SafeFloorToInt(0.1f * fields);
  const int tribute = SafeFloorToInt(0.1f * fields / 3);
  // Keeps the population set below strictly between the two prices. With 100 and 33 it is 34: card
  // 3 can be paid, card 1 cannot.
  ASSERT_GT(exchange, tribute + 1);
  // Enough people for the tribute, not for the exchange.
  SetPopulation(static_cast<float>(tribute + 1), 10000);
  Engine().RunEventInQueue("SlavesHunt");
  ASSERT_EQ(Showing(), "cards SlavesHunt");
  const std::array<int, 6>& prices = Blackboard().SlavesHunt;
  EXPECT_EQ(prices[0], exchange);
  EXPECT_EQ(prices[1], SafeFloorToInt(0.3f * barracks));
  EXPECT_EQ(prices[2], tribute);
  EXPECT_FALSE(Card(1).Enabled());
  EXPECT_EQ(Card(2).message()->Text(), Text("event_SlavesHunt_action_2_effect", 5, 20, 10));
  EXPECT_TRUE(Card(3).Enabled());
  EXPECT_FALSE(Card(4).Visible());
  // The close button must not be usable, so the player has to pick a card.
  EXPECT_FALSE(Top()->closeButton()->IsInteractable() && Top()->closeButton()->IsActive());

  Press(3);
  EXPECT_EQ(Showing(), "none");
  EXPECT_FALSE(Started("SlavesHunt"));
  // The population was the tribute plus one, so exactly one remains.
  EXPECT_FLOAT_EQ(Stat(Stats().Population()), 1);
}

TEST_F(FortunesTest, TradingPeopleForSoldiers) {
  Begin("sparta");
  SetPopulation(5000, 10000);
  const float army = Stat(Stats().Army());
  Engine().RunEventInQueue("SlavesHunt");
  // A copy, so the checks after the press use the prices that were quoted, whatever the press does
  // to the blackboard.
  const std::array<int, 6> prices = Blackboard().SlavesHunt;
  EXPECT_EQ(Card(1).message()->Text(), Text("event_SlavesHunt_action_1_effect", Texts().ReplaceNumber(prices[0]),
                                            Texts().ReplaceNumber(prices[1])));
  Press(1);
  EXPECT_EQ(Showing(), "none");
  EXPECT_FLOAT_EQ(Stat(Stats().Population()), 5000 - static_cast<float>(prices[0]));
  EXPECT_FLOAT_EQ(Stat(Stats().Army()), army + static_cast<float>(prices[1]));
}

TEST_F(FortunesTest, TheHuntsRewardSpeedsFiveStatsSlowsTheArmyAndIsUndoneAtItsEnd) {
  Begin("sparta");
  const std::vector<float> before = Modifiers();
  Engine().RunEventInQueue("SlavesHunt");
  Press(2);
  CloseAll();
  ASSERT_TRUE(Started("SlavesHuntReward"));
  const std::vector<float> during = Modifiers();
  for (std::size_t stat = 0; stat < before.size(); ++stat) {
    // Index 4 is the army, which loses 0.2 while the other five gain 0.05. The text below gives
    // these as 20 and 5.
    EXPECT_FLOAT_EQ(during[stat], before[stat] + (stat == 4 ? -0.2f : 0.05f)) << stat;
  }
  TapIcon("SlavesHuntReward");
  EXPECT_EQ(Message(), Text("event_SlavesHuntReward_descr", "20", "5", CountdownTurns));
  Close();
  SaveLoad();
  PassTurns(CountdownTurns);
  EXPECT_FALSE(Started("SlavesHuntReward"));
  // This compares floats exactly, so the undoing may leave no rounding residue in any of the six.
  EXPECT_EQ(Modifiers(), before);
}

// A trading city.

struct Loan {
  // Asked is the sum put into the request. Card 1 lends that sum and card 2 twice as much, and
  // Repaid is what comes back, interest included.
  int Asked;
  int Card;
  int Lent;
  int Repaid;
};

class LoanTest : public FortunesTest, public testing::WithParamInterface<Loan> {};

TEST_P(LoanTest, IsRepaidWithInterestAtTheEndOfItsTerm) {
  const Loan loan = GetParam();
  Begin("corinth");
  // The sum is fixed before the event runs, so the amounts do not depend on what the game would
  // ask for.
  Blackboard().RequestCreditGold[0] = loan.Asked;
  Stats().Gold().CurValue.SetValue(1000);
  Engine().RunEventInQueue("RequestCredit");
  ASSERT_EQ(Showing(), "cards RequestCredit");
  EXPECT_TRUE(Card(2).Enabled());
  Press(loan.Card);
  CloseAll();
  EXPECT_FALSE(Started("RequestCredit"));
  EXPECT_FLOAT_EQ(Stat(Stats().Gold()), static_cast<float>(1000 - loan.Lent));
  TapIcon("CreditFromPlayer");
  EXPECT_EQ(Message(), Text("event_CreditFromPlayer_descr", std::to_string(loan.Lent), std::to_string(loan.Repaid),
                            CountdownTurns));
  Close();
  SaveLoad();
  PassTurns(CountdownTurns);
  EXPECT_FALSE(Started("CreditFromPlayer"));
  // For the second loan, 1,000 falls to 800 and ends at 1,200. The balance is exact, so no other
  // income may reach the gold during the term.
  EXPECT_FLOAT_EQ(Stat(Stats().Gold()), static_cast<float>(1000 - loan.Lent + loan.Repaid));
}

// Card 1 returns one and a half times the loan and card 2 twice. The loan of 1 shows the rounding:
// 1.5 is cut to 1, so it earns no interest.
INSTANTIATE_TEST_SUITE_P(Loans, LoanTest,
                         testing::Values(Loan{100, 1, 100, 150}, Loan{100, 2, 200, 400}, Loan{1, 1, 1, 1}));

TEST_F(FortunesTest, TheLargerLoanNeedsTheGoldAndARequestMayBeDeclinedOrLeftOpen) {
  Begin("corinth");
  Blackboard().RequestCreditGold[0] = 100;
  // One gold short of the 200 that card 2 lends, but enough for the 100 of card 1.
  Stats().Gold().CurValue.SetValue(199);
  Engine().RunEventInQueue("RequestCredit");
  EXPECT_TRUE(Card(1).Enabled());
  EXPECT_FALSE(Card(2).Enabled());
  Close();
  // Closing the window is no answer: the request keeps running, and its icon opens it again. Card
  // 3 then ends it without a loan.
  EXPECT_TRUE(Started("RequestCredit"));
  TapIcon("RequestCredit");
  Press(3);
  EXPECT_FALSE(Started("RequestCredit"));
  EXPECT_FALSE(Started("CreditFromPlayer"));
  EXPECT_FLOAT_EQ(Stat(Stats().Gold()), 199);
}

TEST_F(FortunesTest, AWindfallIsFiveTurnsOfUpkeepAndAtLeastAHundred) {
  Begin("corinth");
  // No upkeep falls back to the minimum of 100. An upkeep of 30.5 gives 152.5 over five turns,
  // rounded down to 152.
  for (const auto& [upkeep, windfall] : {std::pair{0.0f, 100.0f}, std::pair{30.5f, 152.0f}}) {
    Game().ConstructionUpkeepTotal.SetValue(upkeep);
    Stats().Gold().CurValue.SetValue(0);
    Engine().ShowEventInQueue("WealthyAge");
    EXPECT_FLOAT_EQ(Stat(Stats().Gold()), windfall);
    EXPECT_EQ(Message(), Text("event_WealthyAge_descr", Texts().ReplaceNumber(windfall)));
    Close();
  }
}

// A learned city.

TEST_F(FortunesTest, APhilosopherRaisesCultureQuietlyForHisTime) {
  Begin("athens");
  const float before = FromEvents(Stats().Culture());
  Engine().RunEventInQueue("GrandPhilosopher");
  // No window opens by itself, so the text has to be reached through the icon.
  EXPECT_EQ(Showing(), "none");
  EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), before + 0.4f);
  TapIcon("GrandPhilosopher");
  EXPECT_EQ(Message(), Text("event_GrandPhilosopher_descr", "40", CountdownTurns));
  Close();
  SaveLoad();
  PassTurns(CountdownTurns);
  EXPECT_FALSE(Started("GrandPhilosopher"));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), before);
}

TEST_F(FortunesTest, AWalkoutLastsItsTimeUnlessTwoEnvoysSettleIt) {
  Begin("athens");
  const std::vector<float> before = Modifiers();
  // One envoy is too few for the settlement, which takes two, so the button stays disabled and the
  // walkout runs its ten turns.
  Game().Envoys.SetValue(1);
  Engine().RunEventInQueue("Walkout");
  EXPECT_EQ(Showing(), "none");
  for (std::size_t stat = 0; stat < before.size(); ++stat) EXPECT_FLOAT_EQ(Modifiers()[stat], before[stat] - 0.1f);
  TapIcon("Walkout");
  EXPECT_EQ(Message(), Text("event_Walkout_descr", "10", 2, CountdownTurns));
  EXPECT_FALSE(Screens().dialog()->actionButton()->IsInteractable());
  Close();
  SaveLoad();
  PassTurns(CountdownTurns);
  EXPECT_FALSE(Started("Walkout"));
  EXPECT_EQ(Modifiers(), before);

  // The first walkout has ended and its modifiers are restored, so the old snapshot still serves.
  // Settling spends both envoys and lifts the penalty at once, with no turn passed.
  Game().Envoys.SetValue(2);
  Engine().RunEventInQueue("Walkout");
  TapIcon("Walkout");
  ASSERT_TRUE(PressSubmit(Screens()));
  CloseAll();
  EXPECT_EQ(Game().Envoys.Value(), 0);
  EXPECT_FALSE(Started("Walkout"));
  EXPECT_EQ(Modifiers(), before);
}

}  // namespace
}  // namespace halcyon
