/*
 * Plays the plague from its outbreak at turn 209 to its end at turn 219 through the game's
 * windows, checking the blackboard, the stats and the texts on the way. Outbreak puts the city in
 * a known state and opens the plague window; the tests then press its four cards, let turns pass
 * and reopen the window from its icon. The level climbs by a fixed growth per turn while measures
 * push it down towards a floor, and the blockade and the closings are undone at the end. The
 * population, with the evacuated who find room, then decides the trial, and a period of new life
 * follows.
 */
#include "scenarios/EventPatterns.h"
#include "scenarios/StoryTest.h"
#include "world/DiplomacySystem.h"
#include "world/TradeOrders.h"

namespace halcyon {
namespace {

constexpr int PlagueTurns = 10;
constexpr int NewLifeTurns = 10;
constexpr float Evacuation = 40'000;
constexpr float EvacuationCost = 8'000'000;

class PlagueTest : public StoryTest {
 protected:
  // The per-turn script brings the plague at turn 209.
  void Outbreak(std::string_view home = "athens", DifficultyLevel difficulty = DifficultyLevel::Normal,
                float people = 400'000, float gold = 0) {
    Begin(home, difficulty);
    SetPopulation(people, SafeFloorToInt(people));
    Stats().Gold().CurValue.SetValue(gold);
    Game().Turn.SetValue(208);
    PassTurns(1);
    ASSERT_EQ(Showing(), "cards Plague");
  }
  void Reopen() {
    CloseAll();
    TapIcon("Plague");
    ASSERT_EQ(Showing(), "cards Plague");
  }
  // Takes a measure, and sees the plague window again with what it left.
  void Take(int card) {
    Press(card);
    ASSERT_EQ(Showing(), "cards Plague");
  }
  std::vector<bool> EnabledCards() const {
    std::vector<bool> enabled;
    // Cards are numbered from 1 while the vector starts at 0, so {false, false, false, true} means
    // that card 4 alone is open.
    for (int card = 1; card <= 4; ++card) enabled.push_back(Card(card).Enabled());
    return enabled;
  }
  // The plague's countdown runs out at turn 219.
  void EndPlague() {
    CloseAll();
    // Asks for the turns that are left and not for PlagueTurns, so it works from any moment of the
    // plague: at turn 213 it passes 6. The windows of the outcome stay open for the caller to
    // check.
    PassTurns(Engine().GetEventDuration("Plague"));
    ASSERT_FALSE(Started("Plague"));
  }
  static std::string Number(float value) { return Texts().ReplaceNumber(value); }
  static float People() { return Stats().Population().CurValue.Value(); }
  static std::vector<float> EventModifiers() {
    std::vector<float> modifiers;
    for (const StatContext& stat : State().Stats) modifiers.push_back(FromEvents(stat));
    return modifiers;
  }
};

struct Opening {
  DifficultyLevel Difficulty;
  int Level;
  int Growth;
};

class PlagueOpeningTest : public PlagueTest, public testing::WithParamInterface<Opening> {};

TEST_P(PlagueOpeningTest, StartsAtItsFloorSoThatOnlyEvacuationIsOpen) {
  Outbreak("athens", GetParam().Difficulty, 400'000, EvacuationCost);
  const BlackboardContext& board = Blackboard();
  EXPECT_EQ(board.CurPlagueLevel, GetParam().Level);
  EXPECT_EQ(board.MinPlagueLevel, GetParam().Level);
  EXPECT_EQ(board.PlagueLevelGrowth, GetParam().Growth);
  // At level 200 the modifier is 0.0007 * 200 = 0.14 and consumption 0.07 + 0.14 = 0.21; at level
  // 250 they are 0.175 and 0.245.
  EXPECT_FLOAT_EQ(Game().PlagueModifier.Value(), 0.0007f * static_cast<float>(GetParam().Level));
  EXPECT_FLOAT_EQ(Game().Consumption(), 0.07f + 0.0007f * static_cast<float>(GetParam().Level));
  EXPECT_EQ(Message(), Text("event_91_descr", Number(300'000), GetParam().Level, PlagueTurns));
  // Cards 1 to 3 lower the level, and at the floor there is nothing left to take, so they are
  // closed. Evacuation leaves the level alone and needs gold, which Outbreak supplied for exactly
  // one.
  EXPECT_EQ(EnabledCards(), (std::vector{false, false, false, true}));
  EXPECT_EQ(Card(4).message()->Text(),
            Text("event_91_action_4_effect", Number(EvacuationCost), Number(Evacuation), Number(0)));

  PassTurns(1);
  // The reference is read again after the turn, when one step of growth shows: 225 at Easy, 250 at
  // Normal, 300 at Hard.
  EXPECT_EQ(board.CurPlagueLevel, GetParam().Level + GetParam().Growth);
  EXPECT_FLOAT_EQ(Game().PlagueModifier.Value(), 0.0007f * static_cast<float>(GetParam().Level + GetParam().Growth));
}

INSTANTIATE_TEST_SUITE_P(Difficulties, PlagueOpeningTest,
                         testing::Values(Opening{DifficultyLevel::Easy, 200, 25},
                                         Opening{DifficultyLevel::Normal, 200, 50},
                                         Opening{DifficultyLevel::Hard, 250, 50}));

TEST_F(PlagueTest, CalmsTheCitiesAroundAndCallsOffTheirAttack) {
  Begin("athens");
  CityContext& sparta = Diplomacy().RequireCity("sparta");
  Diplomacy().UnlockCity(sparta, CityStatus::Independent, 40'000);
  sparta.RelationToPlayer = 1;
  CityContext& corinth = Diplomacy().RequireCity("corinth");
  Diplomacy().UnlockCity(corinth, CityStatus::Independent, 40'000);
  corinth.RelationToPlayer = 6;
  Engine().RunEventInQueue("EnemyAttacksPlayer");
  CloseAll();
  ASSERT_TRUE(Started("EnemyAttacksPlayer"));

  const int lull = Game().EnemyAttackLifetime;

  // The event is run by hand instead of passing a turn, so a turn's own changes do not mix with
  // what the plague does to relations: Sparta goes from 1 to 3, Corinth stays at 6.
  Game().Turn.SetValue(209);
  ASSERT_TRUE(Engine().RunEventInQueue("Plague"));
  ASSERT_EQ(Showing(), "cards Plague");
  // Called off, not ended: the coalition gets no lull for it.
  EXPECT_FALSE(Started("EnemyAttacksPlayer"));
  EXPECT_EQ(Game().EnemyAttackLifetime, lull);
  EXPECT_FLOAT_EQ(sparta.RelationToPlayer, 3);
  EXPECT_FLOAT_EQ(corinth.RelationToPlayer, 6);
}

TEST_F(PlagueTest, AfterATurnOfGrowthTheSmallerMeasuresOpenAndEachTakesItsPoints) {
  Outbreak();
  PassTurns(1);
  Reopen();
  // One turn makes 200 + 50. A measure is open when its points fit above the floor of 200: card 1
  // takes 50 and card 3 takes 30, leaving 200 and 220, but card 2 takes 100 and would leave 150.
  // Card 4 is closed for want of gold.
  EXPECT_EQ(Blackboard().CurPlagueLevel, 250);
  EXPECT_EQ(EnabledCards(), (std::vector{true, false, true, false}));
  EXPECT_EQ(Card(1).message()->Text(), Text("event_91_action_1_effect", 50));
  EXPECT_EQ(Card(2).message()->Text(), Text("event_91_action_2_effect", Number(100'000), 100));
  EXPECT_EQ(Card(3).message()->Text(), Text("event_91_action_3_effect", 10, 30));

  Take(1);
  EXPECT_EQ(Blackboard().CurPlagueLevel, 200);
  EXPECT_FLOAT_EQ(Game().PlagueModifier.Value(), 0.0007f * 200);
  EXPECT_TRUE(Game().PlagueBlocked);
  // Blocked once for all, and the floor is reached.
  EXPECT_EQ(EnabledCards(), (std::vector{false, false, false, false}));
  CloseAll();
  EXPECT_EQ(Showing(), "none") << "the notice of the gates only stands at the icon";
  EXPECT_EQ(Engine().GetEventDuration("PlagueCityBlock"), 219 - 210);

  PassTurns(2);
  Reopen();
  EXPECT_EQ(Blackboard().CurPlagueLevel, 300);
  // Level 300 has room for card 1's 50 points, yet the card stays closed because the city is
  // blocked already. Card 2 now fits exactly, since 300 - 100 = 200.
  EXPECT_EQ(EnabledCards(), (std::vector{false, true, true, false}));
  const float people = People();
  Take(2);
  EXPECT_FLOAT_EQ(People(), people - 100'000);
  EXPECT_EQ(Blackboard().CurPlagueLevel, 200);
  EXPECT_FLOAT_EQ(Game().PlagueModifier.Value(), 0.0007f * 200);
}

TEST_F(PlagueTest, ClosingEverythingSixTimesCutsTheFleetToItsLimit) {
  Outbreak();
  const std::vector<float> before = EventModifiers();
  const float upkeep = Game().ConstructionUpkeepModifier.Value();
  ASSERT_FLOAT_EQ(FromEvents(Stats().Fleet()), 0);
  PassTurns(4);
  Reopen();
  // Four turns make 200 + 4 * 50 at turn 213. That gives room for six closings of 30 points: 400 -
  // 180 = 220, and a seventh would go under the floor of 200.
  ASSERT_EQ(Blackboard().CurPlagueLevel, 400);
  for (int closing = 1; closing <= 6; ++closing) {
    ASSERT_TRUE(Card(3).Enabled()) << "closing " << closing;
    Take(3);
  }
  EXPECT_FALSE(Card(3).Enabled());
  // One closing takes a tenth from the fleet, the gold and the construction upkeep alike, so six
  // of them make 0.6.
  EXPECT_FLOAT_EQ(FromEvents(Stats().Fleet()), -0.6f);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Gold()), -0.6f);
  EXPECT_FLOAT_EQ(Game().ConstructionUpkeepModifier.Value(), upkeep - 0.6f);
  EXPECT_EQ(Blackboard().CurPlagueLevel, 400 - 6 * 30);
  EXPECT_FLOAT_EQ(Blackboard().PlagueDebuff, 0.6f);
  CloseAll();
  EXPECT_EQ(Engine().GetEventDuration("PlagueCloseAll"), 219 - 213);
  TapIcon("PlagueCloseAll");
  EXPECT_EQ(Showing(), "dialog PlagueCloseAll");
  EXPECT_EQ(Message(), Text("event_93_descr", Blackboard().PlagueDebuff * 100));
  EXPECT_EQ(Message(), Text("event_93_descr", 60));

  EndPlague();
  EXPECT_FALSE(Started("PlagueCloseAll"));
  EXPECT_FLOAT_EQ(Game().ConstructionUpkeepModifier.Value(), upkeep);
  // The new life that follows waits behind the notice of the outcome.
  EXPECT_EQ(Showing(), "dialog PlagueVictory");
  // Checked before the notice is closed, because the new life would then add modifiers of its own.
  // FloatEq absorbs the rounding left by adding and removing the tenths.
  EXPECT_THAT(EventModifiers(), testing::Pointwise(testing::FloatEq(), before));
}

TEST_F(PlagueTest, BlockingTheCityStopsColoniesAndTradeUntilThePlagueEnds) {
  Outbreak("corinth");
  CityContext& knossos = Diplomacy().RequireCity("knossos");
  knossos.Status = CityStatus::Colony;
  knossos.ColonyType = CityType::Trade;
  knossos.GoldGrowth.SetValue(1000);
  CityContext& sardis = Diplomacy().RequireCity("sardis");
  Diplomacy().UnlockCity(sardis, CityStatus::Independent, 40'000);
  sardis.Explored.SetValue(true);
  Game().Traders.SetValue(10);
  Stats().Fleet().CurValue.SetValue(25);
  TradeOrders(sardis).OpenTrade(TradeType::Sell, Stats().Culture().Model());
  TradeOrders(sardis).AssignFleet(25);
  Stats().UpdateColonyStatModifiers();
  // The colony raises gold and the sale of culture lowers culture. Both values are asserted to
  // differ from zero, since the zeroes expected under the block would otherwise prove nothing.
  const float colony = Stats().Gold()[StatModifierType::FromColony];
  const float trade = Stats().Culture()[StatModifierType::FromTrade];
  ASSERT_GT(colony, 0);
  ASSERT_LT(trade, 0);

  PassTurns(1);
  Reopen();
  Take(1);
  EXPECT_FLOAT_EQ(Stats().Gold()[StatModifierType::FromColony], 0);
  EXPECT_FLOAT_EQ(Stats().Culture()[StatModifierType::FromTrade], 0);
  CloseAll();
  PassTurns(3);
  // Both modifiers are worked out anew during the block, which would catch a block that clears
  // them once and lets the next update bring them back.
  Stats().UpdateColonyStatModifiers();
  Stats().UpdateTradeBonuses();
  EXPECT_FLOAT_EQ(Stats().Gold()[StatModifierType::FromColony], 0);
  EXPECT_FLOAT_EQ(Stats().Culture()[StatModifierType::FromTrade], 0);

  SaveLoad();
  EXPECT_TRUE(Game().PlagueBlocked);
  EndPlague();
  EXPECT_FALSE(Game().PlagueBlocked);
  EXPECT_FALSE(Started("PlagueCityBlock"));
  EXPECT_FLOAT_EQ(Stats().Gold()[StatModifierType::FromColony], colony);
  EXPECT_FLOAT_EQ(Stats().Culture()[StatModifierType::FromTrade], trade);
}

TEST_F(PlagueTest, ThreeEvacuationsAreAllAndTheyComeHomeToDecideTheTrial) {
  // The sum is 24'000'002. Floats above 2^24 = 16'777'216 step by 2, so an odd remainder would be
  // lost, while this 2 comes through three payments of 8'000'000 exactly.
  Outbreak("athens", DifficultyLevel::Normal, 380'000, 3 * EvacuationCost + 2);
  for (int evacuation = 1; evacuation <= 3; ++evacuation) {
    ASSERT_TRUE(Card(4).Enabled()) << "evacuation " << evacuation;
    Take(4);
  }
  EXPECT_FALSE(Card(4).Enabled());
  EXPECT_EQ(Card(4).message()->Text(),
            Text("event_91_action_4_effect", Number(EvacuationCost), Number(Evacuation), Number(120'000)));
  // 380'000 - 3 * 40'000 leaves fewer than the 300'000 that Athens needs, so the trial below is
  // won only because the 120'000 are counted again.
  EXPECT_FLOAT_EQ(People(), 260'000);
  EXPECT_FLOAT_EQ(Stats().Gold().CurValue.Value(), 2);
  EXPECT_EQ(Blackboard().PlagueEvacuated, 120'000);
  CloseAll();

  PassTurns(4);
  SaveLoad();
  EXPECT_EQ(Blackboard().PlagueEvacuated, 120'000);
  // Evacuations take no points off the level: four turns of 50 bring 200 to 400 as if no card had
  // been pressed.
  EXPECT_EQ(Blackboard().CurPlagueLevel, 400);
  const float spartans = Diplomacy().RequireCity("sparta").Population.Value();
  PassTurns(PlagueTurns - 4);
  ASSERT_FALSE(Started("Plague"));

  ASSERT_EQ(Showing(), "dialog PlagueVictory");
  EXPECT_EQ(Message(), Text("event_95_descr") + " " + Text("event_91_evacuated_home", Number(120'000)));
  EXPECT_FLOAT_EQ(People(), 380'000);
  EXPECT_FLOAT_EQ(Game().PlagueModifier.Value(), 0);
  EXPECT_EQ(Game().TrialStatus[Trial::Plague], TrialOutcome::Won);
  Close();
  ASSERT_EQ(Showing(), "dialog TrialsResult");
  EXPECT_EQ(Title(), GoodNews("event_125_title"));
  EXPECT_TRUE(TakeLog(LogType::Warning, " achiv9ach "));
  Close();
  ASSERT_EQ(Showing(), "dialog PlagueNewLife");
  EXPECT_EQ(Message(), Text("event_96_descr", "30", "10", NewLifeTurns));
  Close();
  EXPECT_EQ(Showing(), "none");
  EXPECT_FLOAT_EQ(Diplomacy().RequireCity("sparta").Population.Value(), spartans * 0.75f);
}

struct Mark {
  const char* Home;
  float People;
  int Evacuations;
  // Room left for the evacuated when they come home.
  int Room;
  bool Won;
};

class PlagueMarkTest : public PlagueTest, public testing::WithParamInterface<Mark> {};

TEST_P(PlagueMarkTest, IsCountedWithTheEvacuatedWhoFindRoom) {
  const Mark& mark = GetParam();
  Outbreak(mark.Home, DifficultyLevel::Normal, mark.People, 3 * EvacuationCost);
  for (int evacuation = 0; evacuation < mark.Evacuations; ++evacuation) Take(4);
  // The room is set after the evacuations and before the end, so it bears on the return. Corinth
  // has 320'000 people and sends 80'000 away; with room for 320'000 they all fit and the trial is
  // won, with room for 290'000 just 50'000 of them fit and it is lost.
  Game().PopulationRawMax.SetValue(mark.Room);
  Stats().CalculatePopulation();
  EndPlague();

  ASSERT_EQ(Showing(), mark.Won ? "dialog PlagueVictory" : "dialog PlagueDefeat");
  EXPECT_EQ(Game().TrialStatus[Trial::Plague], mark.Won ? TrialOutcome::Won : TrialOutcome::Failed);
  // Where nobody was sent away, nobody is said to come home.
  const float evacuated = Evacuation * static_cast<float>(mark.Evacuations);
  const std::string outcome = Text(mark.Won ? "event_95_descr" : "event_94_descr");
  EXPECT_EQ(Message(),
            mark.Evacuations == 0 ? outcome : outcome + " " + Text("event_91_evacuated_home", Number(evacuated)));
  Close();
  ASSERT_EQ(Showing(), "dialog TrialsResult");
  if (mark.Won) {
    EXPECT_TRUE(TakeLog(LogType::Warning, " achiv9ach "));
  } else {
    // The string_view compares the letters; two plain const char* would be compared by address.
    const bool war = std::string_view(mark.Home) == "sparta";
    EXPECT_EQ(Message(), Text("event_125_descr_2") + " " + Text(war ? "event_125_descr_204" : "event_125_descr_16"));
  }
  Close();
  EXPECT_EQ(Showing(), "dialog PlagueNewLife");
}

INSTANTIATE_TEST_SUITE_P(
    Cities, PlagueMarkTest,
    testing::Values(Mark{"athens", 300'000, 0, 300'000, true}, Mark{"athens", 299'999, 0, 299'999, false},
                    Mark{"sparta", 150'000, 0, 150'000, true}, Mark{"sparta", 149'999, 0, 149'999, false},
                    Mark{"corinth", 320'000, 2, 320'000, true}, Mark{"corinth", 320'000, 2, 290'000, false}));

TEST_F(PlagueTest, NewLifeIsTakenBackWhenItEnds) {
  Begin("athens");
  Game().Turn.SetValue(210);
  const std::vector<float> before = EventModifiers();
  const float people = FromEvents(Stats().Population());
  const float army = FromEvents(Stats().Army());
  Engine().RunEventInQueue("PlagueNewLife");
  ASSERT_EQ(Showing(), "dialog PlagueNewLife");
  Close();
  EXPECT_FLOAT_EQ(FromEvents(Stats().Population()), people + 0.1f);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Army()), army + 0.3f);
  // Nine of the ten turns pass before the save, so the loaded game has to remember that one is
  // left.
  PassTurns(NewLifeTurns - 1);
  SaveLoad();
  ASSERT_TRUE(Started("PlagueNewLife"));
  PassTurns(1);
  EXPECT_FALSE(Started("PlagueNewLife"));
  EXPECT_THAT(EventModifiers(), testing::Pointwise(testing::FloatEq(), before));
}

}  // namespace
}  // namespace halcyon
