/*
 * Drives the game into bankruptcy and follows what the player is offered, what it costs and how it
 * ends. The fixture forces a crisis by setting turn, gold and spending and passing one turn; a
 * test then presses a card and reads gold, growth modifiers and the blackboard. The sum lent is
 * five turns of spending, and a debt asks back a fifth more. State carries over between the steps
 * of a test, so a debt still running closes its own card in the next crisis.
 */
#include "scenarios/EventPatterns.h"
#include "scenarios/StoryTest.h"

namespace halcyon {
namespace {

constexpr int DebtTurns = 15;

class BankruptcyTest : public StoryTest {
 protected:
  // The treasury runs dry on this turn, with so much spent each turn.
  void GoBankrupt(int turn, float spending) {
    // PassTurns moves the counter on by one, so it is set a turn early. The gold of -1 is the base
    // of the later sums: a loan of 50 leaves 49.
    Game().Turn.SetValue(turn - 1);
    Stats().Gold().CurValue.SetValue(-1);
    Game().GoldConsumption.SetValue(spending);
    PassTurns(1);
  }
  static float Gold() { return Stats().Gold().CurValue.Value(); }
  EventDialogView& Dialog() const { return *Screens().dialog(); }
};

TEST_F(BankruptcyTest, AtTurnFiftyACreditOfFiftyLeavesADebtOfSixtyThatCanBeRepaidToTheLastCoin) {
  Begin("athens");
  Muster(20);
  const float goldGrowth = FromEvents(Stats().Gold());
  GoBankrupt(50, 10);

  ASSERT_EQ(Showing(), "cards GoldCollapse");
  EXPECT_FALSE(Top()->closeButton()->IsInteractable());
  EXPECT_EQ(Title(), BadNews("event_3_title"));
  EXPECT_EQ(Message(), Text("event_3_descr", "50"));
  EXPECT_EQ(Card(1).message()->Text(), Text("event_3_action_1_effect", "50", "30"));
  EXPECT_EQ(Card(2).message()->Text(), Text("event_3_action_2_effect", "50", "20"));
  EXPECT_EQ(Card(3).message()->Text(), Text("event_3_action_3_effect", "50", "30"));
  EXPECT_EQ(Card(4).message()->Text(), Text("event_3_action_4_effect_army", "50", "2"));
  for (int card = 1; card <= 4; ++card) EXPECT_TRUE(Card(card).Enabled()) << card;
  Press(1);

  EXPECT_EQ(Showing(), "none") << "the debt starts with its icon alone";
  EXPECT_FLOAT_EQ(Gold(), 49);
  // Five turns of spending 10 lend 50, and a fifth on top makes 60.
  EXPECT_EQ(Blackboard().GoldCreditDefault, 60);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Gold()), goldGrowth - 0.3f);

  TapIcon("Credit");
  ASSERT_EQ(Showing(), "dialog Credit");
  EXPECT_EQ(Title(), BadNews("event_4_title"));
  EXPECT_EQ(Message(), Text("event_4_descr", "30", "60"));
  EXPECT_EQ(Dialog().actionTitle()->Text(), Text("event_4_action"));
  EXPECT_FALSE(Dialog().actionButton()->IsInteractable()) << "49 do not repay 60";
  Close();

  // Still in debt next turn: the credit is closed, the other remedies are open.
  GoBankrupt(51, 10);
  ASSERT_EQ(Showing(), "cards GoldCollapse");
  EXPECT_FALSE(Card(1).Enabled());
  EXPECT_TRUE(Card(2).Enabled());
  Press(4);
  EXPECT_FLOAT_EQ(Stats().Army().CurValue.Value(), 18);

  // Exactly the 60 that the window shows.
  Stats().Gold().CurValue.SetValue(60);
  TapIcon("Credit");
  ASSERT_TRUE(Dialog().actionButton()->click());
  EXPECT_FALSE(Started("Credit"));
  EXPECT_EQ(Gold(), 0);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Gold()), goldGrowth);
}

TEST_F(BankruptcyTest, ADebtIsOwedInWholeCoinsSoThatTheSumShownRepaysIt) {
  Begin("athens");
  // Five turns of spending 10.37 borrow 51.85, and a fifth more is 62.22.
  GoBankrupt(50, 10.37f);
  Press(1);
  // The fraction is dropped. If 62.22 were owed, the 62 that the window names would not be enough
  // to repay it.
  EXPECT_EQ(Blackboard().GoldCreditDefault, 62);
  TapIcon("Credit");
  EXPECT_EQ(Message(), Text("event_4_descr", "30", "62"));
  Close();
  Stats().Gold().CurValue.SetValue(62);
  TapIcon("Credit");
  ASSERT_TRUE(Dialog().actionButton()->click());
  EXPECT_FALSE(Started("Credit"));
  EXPECT_EQ(Gold(), 0);
}

// The sale needs two soldiers: with one the card is closed, with two it opens and takes both. No
// ships are owned at all, so the open card also shows that none are asked for this early.
TEST_F(BankruptcyTest, SellingTheLootBeforeTurnEightySellsNoShipsAndNeedsTheSoldiers) {
  Begin("corinth");
  Muster(1);
  GoBankrupt(50, 10);
  ASSERT_EQ(Showing(), "cards GoldCollapse");
  EXPECT_FALSE(Card(4).Enabled()) << "one soldier, where two are sold";
  Press(2);

  Muster(2);
  Stats().Fleet().CurValue.SetValue(0);
  GoBankrupt(50, 10);
  ASSERT_TRUE(Card(4).Enabled());
  Press(4);
  EXPECT_FLOAT_EQ(Gold(), 49);
  EXPECT_FLOAT_EQ(Stats().Army().CurValue.Value(), 0);
  EXPECT_FLOAT_EQ(Stats().Fleet().CurValue.Value(), 0);
  EXPECT_EQ(Showing(), "none");
}

// The two crises lie on either side of turn 80 and both lend 5 x 100 = 500, so the wording differs
// only in the goods for sale.
TEST_F(BankruptcyTest, TheLootNamesShipsOnlyOnceTheyAreForSale) {
  Begin("athens");
  GoBankrupt(79, 100);
  ASSERT_EQ(Showing(), "cards GoldCollapse");
  EXPECT_EQ(Card(4).message()->Text(), Text("event_3_action_4_effect_army", "500", "39"));
  Press(1);
  GoBankrupt(90, 100);
  ASSERT_EQ(Showing(), "cards GoldCollapse");
  EXPECT_EQ(Card(4).message()->Text(), Text("event_3_action_4_effect", "500", "22", "45"));
}

TEST_F(BankruptcyTest, ALevyUnpaidAtTheEndOfItsTermIsTakenInFullAcrossALoad) {
  Begin("athens");
  const float peopleGrowth = FromEvents(Stats().Population());
  // Spending below one still borrows five.
  GoBankrupt(62, 0.5f);
  ASSERT_EQ(Showing(), "cards GoldCollapse");
  EXPECT_EQ(Message(), Text("event_3_descr", "5"));
  Press(2);
  EXPECT_FLOAT_EQ(Gold(), 4);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Population()), peopleGrowth - 0.2f);

  PassTurns(3);
  SaveLoad();
  ASSERT_TRUE(Started("RobPeople"));
  // Five lent and a fifth more. The sum and the countdown both have to survive the load.
  EXPECT_FLOAT_EQ(Blackboard().GoldCreditPeople, 6);
  TapIcon("RobPeople");
  EXPECT_EQ(Message(), Text("event_5_descr", "20", "6"));
  Close();

  PassTurns(DebtTurns - 3);
  EXPECT_FALSE(Started("RobPeople"));
  // The 4 coins in hand less the 6 owed: the collection does not stop at zero.
  EXPECT_FLOAT_EQ(Gold(), -2);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Population()), peopleGrowth);
  // The debt has emptied the treasury again.
  ASSERT_EQ(Showing(), "cards GoldCollapse");
  // The levy ended within this same turn, so its card is open again in the crisis that it caused.
  EXPECT_TRUE(Card(2).Enabled());
}

// A crisis with no open card is lost, both when it would open at once and when it comes out of the
// queue. Three cards are closed by running debts and the fourth by an army of 0.
TEST_F(BankruptcyTest, WithNoRemedyLeftTheBankruptcyIsLostEvenIfItWaitedForAnotherWindow) {
  Begin("athens");
  Muster(0);
  for (const char* debt : {"Credit", "RobPeople", "RobElite"}) Engine().RunEventInQueue(debt);
  GoBankrupt(50, 10);
  EXPECT_EQ(Showing(), "none");
  Wait(0.2f);
  EXPECT_TRUE(Screens().finalScreen()->IsActive());
  Screens().finalScreen()->Hide();

  // The last remedy goes while the crisis waits behind another window.
  Engine().EndEvent("RobElite");
  Engine().ShowEventInQueue("RandomBuyLands");
  GoBankrupt(51, 10);
  Engine().RunEventInQueue("RobElite");
  ASSERT_EQ(Showing(), "dialog RandomBuyLands");
  Close();
  EXPECT_EQ(Showing(), "none");
  Wait(0.2f);
  EXPECT_TRUE(Screens().finalScreen()->IsActive());
}

// Sparta gets a plain window without cards, and the money is there before it is closed. Each
// crisis takes 0.1 of power and 0.01 of pay, so two take 0.2 and 0.02.
TEST_F(BankruptcyTest, EachBankruptcyOfAWarCityCutsItsPowerAndPayForGood) {
  Begin("sparta");
  const float power = Game().PlayerWarPowerModifier.Value();
  const float pay = Game().ArmyUpkeepModifier.Value();
  GoBankrupt(30, 10);
  ASSERT_EQ(Showing(), "dialog GoldCollapseSparta");
  EXPECT_EQ(Title(), BadNews("event_3_1_title"));
  EXPECT_EQ(Message(), Text("event_3_1_descr", "50", "10", "1"));
  EXPECT_FLOAT_EQ(Gold(), 49);
  Close();

  GoBankrupt(31, 0);
  EXPECT_EQ(Message(), Text("event_3_1_descr", "5", "10", "1"));
  Close();
  EXPECT_FLOAT_EQ(Gold(), 4);
  EXPECT_FLOAT_EQ(Game().PlayerWarPowerModifier.Value(), power - 0.2f);
  EXPECT_FLOAT_EQ(Game().ArmyUpkeepModifier.Value(), pay - 0.02f);
}

}  // namespace
}  // namespace halcyon
