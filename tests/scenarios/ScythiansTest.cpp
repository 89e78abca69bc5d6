/*
 * Plays the Scythian invasion through its windows, from the gathering of three tribes to its end,
 * and checks both what the player is shown and the state behind it. Invade opens the event at turn
 * 132, and from there a test may bribe tribes, strike first, or let the countdown run out and face
 * the strongest tribe at turn 142. Tests change the blackboard, the gold or the turn directly,
 * then reopen the window to read figures worked out afresh. A lost defence leads on to a tribe's
 * victory event, with its penalty and its chance of revenge.
 */
#include <array>

#include "platform/Random.h"
#include "scenarios/EventPatterns.h"
#include "scenarios/StoryTest.h"
#include "services/Colored.h"

namespace halcyon {
namespace {

// Serves both the invasion and the victory events that follow a lost defence. Counted from turn
// 132 the attack falls on turn 142, and a settlement begun then runs out at turn 152.
constexpr int CountdownTurns = 10;
constexpr float Million = 1'000'000;

// Tribes are numbered from 1 in the order Ostrogoths, Sarmatians, Dacians, while arrays in test
// parameters count from 0. An ASSERT that fails inside a helper ends only that helper, so the
// calling test still runs on.
class ScythiansTest : public StoryTest {
 protected:
  // The tribes gather at turn 132, each drawing this share of its possible strength beyond the smallest army.
  void Invade(std::string_view home = "athens", DifficultyLevel difficulty = DifficultyLevel::Normal,
              std::array<float, 3> draws = {0, 0.5f, 1}) {
    // The turn and the three draws must be in place before the event runs, since it fixes armies,
    // multipliers and price as it starts. With the default draws of 0, 0.5 and 1 the Dacians are
    // the strongest tribe, which many tests below rely on.
    Begin(home, difficulty);
    Game().Turn.SetValue(132);
    Random::Rules().Script({draws[0], draws[1], draws[2]});
    ASSERT_TRUE(Engine().RunEventInQueue("ScythiansInvade"));
    ASSERT_EQ(Showing(), "cards ScythiansInvade");
  }
  // Writes only slot 0, the size of the army. The multipliers in slots 1 and 2, the powers in
  // slots 3 and 4 and the choice of targets are not touched here, so a test that reads them
  // reopens the window first.
  static void SetArmies(float ostrogoths, float sarmatians, float dacians) {
    Blackboard().Ostrogoths[0] = ostrogoths;
    Blackboard().Sarmatians[0] = sarmatians;
    Blackboard().Dacians[0] = dacians;
  }
  // Bribe, multipliers, targets and card states are expected to match the present turn, gold and
  // armies only after the window has been opened again.
  void Reopen() {
    CloseAll();
    TapIcon("ScythiansInvade");
    ASSERT_EQ(Showing(), "cards ScythiansInvade");
  }
  // Lets the countdown end, and the strongest tribe come.
  void AwaitAttack() {
    // Passes the full ten turns, so it must be called on the turn the invasion began. After a
    // later start, as in the test of saving, the turns left have to be passed by hand.
    CloseAll();
    PassTurns(CountdownTurns);
    ASSERT_EQ(Showing(), "battle ScythiansBattle");
  }
  void Submit() {
    // The name is taken before the click because the click may replace the window, and a failure
    // should name the one that was submitted.
    const std::string window = Showing();
    ASSERT_TRUE(Screens().dialog()->actionButton()->click()) << "Submitting " << window;
  }
  // The report must already be on top, so a battle that opens a result window needs that one
  // closed first. Closing the report lets the next window appear: VictoryDacians after a lost
  // defence, WarTraditions after a won strike.
  void ExpectReport(bool won) {
    ASSERT_EQ(Showing(), "dialog TrialsResult");
    EXPECT_EQ(Title(), won ? GoodNews("event_125_title") : BadNews("event_125_title_2"));
    if (won) {
      EXPECT_TRUE(TakeLog(LogType::Warning, " achiv6ach "));
    }
    Close();
  }
  static std::string Number(float value) { return Texts().ReplaceNumber(value); }
  static const BattleContext& Battle() { return Battles().GetOrCreateEventBattle("57"); }
  static TrialOutcome Outcome() { return Game().TrialStatus[Trial::Scythians]; }
};

// Armies stand in tribe order for draws of 0, 0.5 and 1, so the first is the smallest possible and
// the last the largest. Bribe is the price on turn 132, before it has begun to grow.
struct Gathering {
  const char* Home;
  DifficultyLevel Difficulty;
  std::array<float, 3> Armies;
  float Bribe;
};

class ScythianGatheringTest : public ScythiansTest, public testing::WithParamInterface<Gathering> {};

TEST_P(ScythianGatheringTest, DrawsTheTribesAndPricesTheBribeForTheCity) {
  const Gathering& gathering = GetParam();
  Invade(gathering.Home, gathering.Difficulty);
  const BlackboardContext& board = Blackboard();
  EXPECT_FLOAT_EQ(board.Ostrogoths[0], gathering.Armies[0]);
  EXPECT_FLOAT_EQ(board.Sarmatians[0], gathering.Armies[1]);
  EXPECT_FLOAT_EQ(board.Dacians[0], gathering.Armies[2]);
  EXPECT_FLOAT_EQ(board.ScythiansBribe, gathering.Bribe);
  // Slot 1 is the attack multiplier, 1 + 132 x 0.5% = 1.66, and slot 2 the defence multiplier, 1 +
  // 132 x 0.8% = 2.056. Slots 3 and 4 hold the army times each of them.
  for (const auto* tribe : {&board.Ostrogoths, &board.Sarmatians, &board.Dacians}) {
    EXPECT_FLOAT_EQ((*tribe)[1], 1.66f);
    EXPECT_FLOAT_EQ((*tribe)[2], 2.056f);
    EXPECT_FLOAT_EQ((*tribe)[3], (*tribe)[0] * 1.66f);
    EXPECT_FLOAT_EQ((*tribe)[4], (*tribe)[0] * 2.056f);
  }
  // The two weaker tribes are set upon the Dacians, and the Dacians upon the Sarmatians.
  EXPECT_EQ(board.TargetScythianTribes, (std::array<int, 3>{3, 3, 2}));
  EXPECT_EQ(Title(), BadNews("event_53_title"));
  EXPECT_TRUE(Top()->closeButton()->IsInteractable());
}

// The middle army lies halfway between the others: 4 + 0.5 x (6 - 4) = 5 million. City and
// difficulty both count: Sparta pays 80% of the Athenian bribe at either difficulty, yet on Hard
// its tribes are larger than those of Athens.
INSTANTIATE_TEST_SUITE_P(
    Cities, ScythianGatheringTest,
    testing::Values(Gathering{"athens", DifficultyLevel::Normal, {4 * Million, 5 * Million, 6 * Million}, 500'000},
                    Gathering{"sparta", DifficultyLevel::Normal, {4 * Million, 5 * Million, 6 * Million}, 400'000},
                    Gathering{"corinth", DifficultyLevel::Easy, {2 * Million, 2.5f * Million, 3 * Million}, 400'000},
                    Gathering{"athens", DifficultyLevel::Hard, {5 * Million, 6.25f * Million, 7.5f * Million}, 600'000},
                    Gathering{"sparta", DifficultyLevel::Hard, {8 * Million, 10 * Million, 12 * Million}, 480'000}));

TEST_F(ScythiansTest, TheWindowShowsEveryTribeTheBribesAndTheAttack) {
  Invade();
  // Exactly the price of one bribe, so the enabled cards show that gold equal to the price is
  // enough.
  Stats().Gold().CurValue.SetValue(500'000);
  Reopen();
  // Attack powers at 1.66: 6.64, 8.3 and 9.96 million.
  EXPECT_EQ(Message(), Text("event_53_descr", Number(6'640'000), Number(8'300'000), Number(9'960'000),
                            Number(std::floor(Game().AllianceDefense.Value())), CountdownTurns));
  // A cut is 40% of the bribed tribe's attack power, for instance 0.4 x 6.64 = 2.656 million. The
  // text takes it twice, as the tribe's own loss and as the loss of its target, followed by the
  // price. These are powers, not soldiers; the army itself shrinks by 40% of its size.
  const auto bribe = [&](int card, std::string_view target, float cut) {
    return Text("event_53_action_" + std::to_string(card) + "_effect", Number(std::floor(cut)),
                Text(target) + " -" + Number(cut), Number(500'000));
  };
  EXPECT_EQ(Card(1).message()->Text(), bribe(1, "event_53_tribe_3", 2'656'000));
  EXPECT_EQ(Card(2).message()->Text(), bribe(2, "event_53_tribe_3", 3'320'000));
  EXPECT_EQ(Card(3).message()->Text(), bribe(3, "event_53_tribe_2", 3'984'000));
  EXPECT_EQ(Card(4).message()->Text(),
            Text("event_53_action_4_effect", Number(24'900'000), Number(Game().AllianceAttack.Value()), 30));
  for (const int card : {1, 2, 3, 4}) EXPECT_TRUE(Card(card).Enabled()) << card;

  // A day later, and a coin short.
  Game().Turn.SetValue(133);
  // The price climbs to 550,000 while the gold stays at 500,000, which closes the three bribes.
  // The fourth card, the attack, asks for no gold and stays open.
  Reopen();
  EXPECT_FLOAT_EQ(Blackboard().ScythiansBribe, 550'000);
  for (const int card : {1, 2, 3}) EXPECT_FALSE(Card(card).Enabled()) << card;
  EXPECT_TRUE(Card(4).Enabled());
}

TEST_F(ScythiansTest, TheBribeGrowsWithTheTurnsAndTheMultipliersWithIt) {
  Invade("sparta", DifficultyLevel::Hard);
  Game().Turn.SetValue(140);
  Reopen();
  // Each turn adds a tenth of the first price, without compounding: 480,000 x (1 + 8 x 0.1) =
  // 864,000. The multipliers follow the turn as well, 1 + 140 x 0.5% = 1.7 and 1 + 140 x 0.8% =
  // 2.12.
  EXPECT_FLOAT_EQ(Blackboard().ScythiansBribe, 864'000);
  EXPECT_FLOAT_EQ(Blackboard().Ostrogoths[1], 1.7f);
  EXPECT_FLOAT_EQ(Blackboard().Dacians[2], 2.12f);
}

TEST_F(ScythiansTest, ABribedTribeLosesWhatItThrowsAndItsTargetNoMoreThanItHas) {
  Invade();
  // The Ostrogoths throw 40% of 5 million, so 2 million, at the Sarmatians, who have only 1
  // million. The target must stop at zero instead of going negative, while the bribed tribe still
  // pays its full 2 million and keeps 3.
  SetArmies(5 * Million, 1 * Million, 0.5f * Million);
  Stats().Gold().CurValue.SetValue(1'200'000);
  Reopen();
  ASSERT_EQ(Blackboard().TargetScythianTribes[0], 2);
  Press(1);

  ASSERT_EQ(Showing(), "cards ScythiansInvade");
  EXPECT_FLOAT_EQ(Stats().Gold().CurValue.Value(), 700'000);
  EXPECT_FLOAT_EQ(Blackboard().Ostrogoths[0], 3 * Million);
  EXPECT_FLOAT_EQ(Blackboard().Sarmatians[0], 0);
  EXPECT_FLOAT_EQ(Blackboard().Dacians[0], 0.5f * Million);
  // Shown again with the new powers, and the Ostrogoths now turn on the Dacians.
  EXPECT_THAT(Message(), testing::HasSubstr(Number(4'980'000)));
  EXPECT_EQ(Blackboard().TargetScythianTribes[0], 3);
  EXPECT_TRUE(Started("ScythiansInvade"));
}

// Armies are in millions, and Targets holds for each tribe the number, from 1 to 3, of the tribe
// it would be set upon.
struct Targets {
  std::array<float, 3> Armies;
  std::array<int, 3> Targets;
};

class ScythianTargetsTest : public ScythiansTest, public testing::WithParamInterface<Targets> {};

TEST_P(ScythianTargetsTest, SendEachTribeAgainstTheStrongerOfTheOthers) {
  Invade();
  const auto& [o, s, d] = GetParam().Armies;
  SetArmies(o * Million, s * Million, d * Million);
  Reopen();
  EXPECT_EQ(Blackboard().TargetScythianTribes, GetParam().Targets);
}

// A tribe never targets itself, and between equals the lower number wins. With 5, 5 and 5 the
// Ostrogoths turn on tribe 2 and both others on tribe 1; with 1, 4 and 4 the Ostrogoths again
// choose 2 over 3.
INSTANTIATE_TEST_SUITE_P(Powers, ScythianTargetsTest,
                         testing::Values(Targets{{3, 9, 5}, {2, 3, 2}}, Targets{{5, 5, 5}, {2, 1, 1}},
                                         Targets{{9, 4, 4}, {2, 1, 1}}, Targets{{1, 4, 4}, {2, 3, 2}}));

struct Attacker {
  std::array<float, 3> Armies;
  int Tribe;
};

class ScythianAttackerTest : public ScythiansTest, public testing::WithParamInterface<Attacker> {};

TEST_P(ScythianAttackerTest, IsTheStrongestTribeAndOfEqualOnesTheFirst) {
  Invade();
  const auto& [o, s, d] = GetParam().Armies;
  SetArmies(o * Million, s * Million, d * Million);
  // The armies are changed without reopening the window, so the attacker has to be chosen from the
  // sizes on the board when the countdown ends, not from those drawn at the start.
  AwaitAttack();
  const int tribe = GetParam().Tribe;
  EXPECT_EQ(Blackboard().ScythiansAttackType, tribe);
  EXPECT_EQ(Title(), BadNews("event_57_title_" + std::to_string(tribe)));
  EXPECT_EQ(Message(), Text("event_57_descr_1"));
  EXPECT_FALSE(Top()->closeButton()->IsInteractable());
  EXPECT_TRUE(Card(1).Enabled());
  EXPECT_TRUE(Card(2).Enabled());
  EXPECT_EQ(Card(2).message()->Text(), Text("event_25_action_2_effect") + "\n" + Text("event_25_action_3_effect"));

  const BattleSide& enemy = Battle().Attacker;
  EXPECT_FALSE(enemy.IsPlayer);
  EXPECT_EQ(enemy.NameId, "event_53_tribe_" + std::to_string(tribe));
  // Shields follow the tribe number with an offset of 2, giving 3, 4 and 5 for the single tribes.
  // The three together carry shield 6, as the test of the strike shows.
  EXPECT_EQ(enemy.Shield, BattleSystem::GetShield(tribe + 2));
  EXPECT_FLOAT_EQ(enemy.Army, GetParam().Armies[static_cast<std::size_t>(tribe - 1)] * Million);
  // At turn 142.
  EXPECT_FLOAT_EQ(enemy.Modifier, 1.71f);
  EXPECT_FLOAT_EQ(enemy.Power, enemy.Army * 1.71f);
  EXPECT_EQ(Battle().Defender.NameId, "city_name_athens");
  EXPECT_FLOAT_EQ(Battle().Defender.Power, Game().AllianceDefense.Value());
}

// The rows cover a clear winner in each later place and ties that include the first tribe or leave
// it out. For 5, 7 and 7 the Sarmatians come, being the first of the two strongest.
INSTANTIATE_TEST_SUITE_P(Powers, ScythianAttackerTest,
                         testing::Values(Attacker{{5, 9, 5}, 2}, Attacker{{9, 9, 9}, 1}, Attacker{{5, 5, 9}, 3},
                                         Attacker{{7, 5, 7}, 1}, Attacker{{5, 7, 7}, 2}));

// Name is more than a label: the test compares it with "won" to decide which outcome to expect. A
// null Status means that no battle is fought and the report follows at once.
struct Defence {
  const char* Name;
  float Army;
  int Card;
  const char* Status;  // of the result window, if one opens
};

class ScythianDefenceTest : public ScythiansTest, public testing::WithParamInterface<Defence> {};

TEST_P(ScythianDefenceTest, DecidesTheTrialAndALossLetsTheTribeSettle) {
  const Defence& defence = GetParam();
  Invade();
  SetPopulation(1000, 2000);
  // Both values are read before the attack, as the baseline from which the penalty of 0.1 is
  // measured and to which the limit must return.
  const float limit = Game().PopulationMaxModifier.Value();
  const float growth = FromEvents(Stats().Population());
  Muster(defence.Army);
  AwaitAttack();
  ASSERT_EQ(Blackboard().ScythiansAttackType, 3);
  Press(defence.Card);
  const bool won = std::string_view(defence.Name) == "won";

  if (defence.Status) {
    ASSERT_EQ(Showing(), "result ScythiansBattle");
    EXPECT_EQ(Message(), LocalizationSystem::ReplaceTags(Colored(ColorWord(won), Text(defence.Status))));
    Close();
  }
  ExpectReport(won);
  EXPECT_EQ(Outcome(), won ? TrialOutcome::Won : TrialOutcome::Failed);
  EXPECT_FALSE(Battles().HasBattleContext("57"));
  if (won) {
    // The Dacians fell to the last man.
    EXPECT_FLOAT_EQ(Blackboard().Dacians[0], 0);
    EXPECT_EQ(Showing(), "none");
    EXPECT_FALSE(Started("VictoryDacians"));
    return;
  }
  ASSERT_EQ(Showing(), "dialog VictoryDacians");
  EXPECT_EQ(Title(), BadNews("event_54_title_3"));
  // Their camp is held at the defence multiplier of the day, 1 + 142 x 0.8%.
  EXPECT_EQ(Message(), Text("event_54_descr_1", Text("event_53_tribe_3"), "10", Number(6 * Million * 2.136f),
                            Number(Game().AllianceAttack.Value()), CountdownTurns));
  Close();
  // Losing costs 0.1 on the population limit and 0.1 on growth. Both come from the victory event
  // and last only as long as it runs.
  EXPECT_FLOAT_EQ(Game().PopulationMaxModifier.Value(), limit - 0.1f);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Population()), growth - 0.1f);
  PassTurns(CountdownTurns);
  // Meanwhile the Christians have come at turn 145, and their share cuts the growth of the people.
  CloseAll();
  EXPECT_FALSE(Started("VictoryDacians"));
  EXPECT_FLOAT_EQ(Game().PopulationMaxModifier.Value(), limit);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Population()), growth - Blackboard().CristianPenalty);
}

// The yielded row has the same huge army as the won one, so its failure comes from the chosen card
// alone and not from weakness.
INSTANTIATE_TEST_SUITE_P(Choices, ScythianDefenceTest,
                         testing::Values(Defence{"won", 1e9f, 1, "battle_result_status_1"},
                                         Defence{"lost", 0, 1, "battle_result_status_19"},
                                         Defence{"yielded", 1e9f, 2, nullptr}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Undecided marks the row in which the player withdraws, leaving the trial open and the invasion
// running.
struct Strike {
  const char* Name;
  float Army;
  int Card;
  TrialOutcome Outcome;
};

class ScythianStrikeTest : public ScythiansTest, public testing::WithParamInterface<Strike> {};

TEST_P(ScythianStrikeTest, OnAllThreeEndsTheInvasionOnceFought) {
  const Strike& strike = GetParam();
  Invade();
  const float army = FromEvents(Stats().Army());
  Muster(strike.Army);
  Reopen();
  Press(4);

  ASSERT_EQ(Showing(), "battle ScythiansBattle");
  // Types 1 to 3 name the tribe that attacks, 4 is the player's strike on all three, and 7 is the
  // revenge on the Dacians.
  EXPECT_EQ(Blackboard().ScythiansAttackType, 4);
  EXPECT_EQ(Title(), GoodNews("event_57_title_4"));
  EXPECT_EQ(Message(), Text("event_57_descr_2"));
  EXPECT_FALSE(Top()->closeButton()->IsInteractable());
  EXPECT_TRUE(Battle().Attacker.IsPlayer);
  EXPECT_FLOAT_EQ(Battle().Attacker.Power, Game().AllianceAttack.Value());
  // The tribes fight as one side of 4 + 5 + 6 = 15 million. Although they defend, they are counted
  // at the attack multiplier of 1.66 and not at 2.056, which gives 24.9 million.
  const BattleSide& tribes = Battle().Defender;
  EXPECT_EQ(tribes.NameId, "event_53_tribe_4");
  EXPECT_EQ(tribes.Shield, BattleSystem::GetShield(6));
  EXPECT_FLOAT_EQ(tribes.Army, 15 * Million);
  EXPECT_FLOAT_EQ(tribes.Modifier, 1.66f);
  // The figure that the fourth card showed.
  EXPECT_FLOAT_EQ(tribes.Power, 24'900'000);
  Press(strike.Card);

  // Withdrawing passes no turn, so the whole countdown is still ahead and the Dacians, untouched
  // by the strike, arrive after ten more turns.
  if (strike.Outcome == TrialOutcome::Undecided) {
    EXPECT_EQ(Showing(), "none");
    EXPECT_TRUE(Started("ScythiansInvade"));
    PassTurns(CountdownTurns);
    EXPECT_EQ(Showing(), "battle ScythiansBattle");
    EXPECT_EQ(Blackboard().ScythiansAttackType, 3);
    return;
  }
  const bool won = strike.Outcome == TrialOutcome::Won;
  ASSERT_EQ(Showing(), "result ScythiansBattle");
  EXPECT_EQ(Message(), LocalizationSystem::ReplaceTags(
                           Colored(ColorWord(won), Text(won ? "battle_result_status_17" : "battle_result_status_4"))));
  Close();
  ExpectReport(won);
  EXPECT_EQ(Outcome(), strike.Outcome);
  EXPECT_FALSE(Started("ScythiansInvade"));
  // The reward comes after the battle result and the trial report, in that order. The 30 in its
  // text is the 0.3 added to the army's growth from events.
  if (won) {
    ASSERT_EQ(Showing(), "dialog WarTraditions");
    EXPECT_EQ(Title(), GoodNews("event_108_title"));
    EXPECT_EQ(Top()->painting()->GetSprite().Name, "events/paintings/victory_scythians_athens");
    EXPECT_EQ(Message(), Text("event_108_descr", 30));
    Close();
  }
  EXPECT_EQ(Showing(), "none");
  EXPECT_FLOAT_EQ(FromEvents(Stats().Army()), won ? army + 0.3f : army);
  // No tribe comes at the end of a countdown that no longer runs, nor follows a lost attack.
  PassTurns(CountdownTurns);
  // Ten turns from 132 reach turn 142, before the Christians appear at 145, so an empty screen can
  // be expected here.
  EXPECT_EQ(Showing(), "none");
  EXPECT_FALSE(Started("VictoryOstrogoths") || Started("VictorySarmatians") || Started("VictoryDacians"));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Army()), won ? army + 0.3f : army);
}

INSTANTIATE_TEST_SUITE_P(Choices, ScythianStrikeTest,
                         testing::Values(Strike{"won", 1e9f, 1, TrialOutcome::Won},
                                         Strike{"lost", 0, 1, TrialOutcome::Failed},
                                         Strike{"yielded", 1e9f, 2, TrialOutcome::Undecided}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The defence is yielded first, so the Dacians settle with all 6 million. Three visits to the camp
// follow: a lost battle, a withdrawal and a victory, and only the last one ends the event and its
// penalty.
TEST_F(ScythiansTest, ARevengeMeetsTheTribeAtItsCampUntilItIsWon) {
  Invade();
  SetPopulation(1000, 2000);
  const float limit = Game().PopulationMaxModifier.Value();
  const float growth = FromEvents(Stats().Population());
  Muster(0);
  AwaitAttack();
  Press(2);
  ExpectReport(false);
  ASSERT_EQ(Showing(), "dialog VictoryDacians");
  EXPECT_TRUE(Top()->closeButton()->IsInteractable());
  EXPECT_EQ(Screens().dialog()->actionTitle()->Text(), Text("event_54_action"));

  // A small army loses, but thins the camp.
  Muster(Million);
  Submit();
  ASSERT_EQ(Showing(), "battle ScythiansBattle");
  EXPECT_EQ(Blackboard().ScythiansAttackType, 7);
  EXPECT_EQ(Title(), GoodNews("event_57_title_4"));
  EXPECT_EQ(Message(), Text("event_57_descr_3"));
  const BattleSide camp = Battle().Defender;
  EXPECT_EQ(camp.NameId, "event_53_tribe_3");
  EXPECT_EQ(camp.Shield, BattleSystem::GetShield(5));
  // No turn has passed since the attack, so the defence multiplier is 1 + 142 x 0.8% = 2.136. A
  // settled tribe defends with it, unlike the gathered tribes, and its power is 6 x 2.136 = 12.816
  // million.
  EXPECT_FLOAT_EQ(camp.Modifier, 2.136f);
  EXPECT_FLOAT_EQ(camp.Power, 6 * Million * 2.136f);
  EXPECT_TRUE(Battle().Attacker.IsPlayer);
  Press(1);
  ASSERT_EQ(Showing(), "result ScythiansBattle");
  EXPECT_EQ(Message(), LocalizationSystem::ReplaceTags(Colored("red", Text("battle_result_status_4"))));
  Close();
  EXPECT_EQ(Showing(), "none");
  EXPECT_LT(Blackboard().Dacians[0], 6 * Million);
  EXPECT_TRUE(Started("VictoryDacians"));
  // A lost revenge neither lifts the penalty nor adds a second one.
  EXPECT_FLOAT_EQ(Game().PopulationMaxModifier.Value(), limit - 0.1f);

  // Giving way leaves the camp as it is.
  TapIcon("VictoryDacians");
  Submit();
  Press(2);
  EXPECT_EQ(Showing(), "none");
  EXPECT_TRUE(Started("VictoryDacians"));

  const float thinned = Blackboard().Dacians[0];
  Muster(1e9f);
  TapIcon("VictoryDacians");
  Submit();
  // The losses of the first battle carry over: the next one meets the army left on the board, not
  // the 6 million that settled.
  EXPECT_FLOAT_EQ(Battle().Defender.Army, thinned);
  Press(1);
  ASSERT_EQ(Showing(), "result ScythiansBattle");
  EXPECT_EQ(Message(), LocalizationSystem::ReplaceTags(Colored("green", Text("battle_result_status_18"))));
  Close();
  EXPECT_EQ(Showing(), "none");
  // Victory ends the event before its countdown does, and limit and growth return at once to the
  // values read before the attack.
  EXPECT_FALSE(Started("VictoryDacians"));
  EXPECT_FLOAT_EQ(Game().PopulationMaxModifier.Value(), limit);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Population()), growth);
  // The trial stays lost.
  EXPECT_EQ(Outcome(), TrialOutcome::Failed);
}

// A won battle asks the quests of Greece at once whether it completes them, before the next turn asks.
TEST_F(ScythiansTest, AWonBattleCompletesAQuestOfGreeceAtOnce) {
  Invade();
  CloseAll();
  ASSERT_TRUE(Engine().RunEventInQueue("GreeceHegemon"));
  CloseAll();
  Muster(1e9f);
  AwaitAttack();
  // Set only after the turns have passed, since a turn also asks the quests and could complete
  // this one early. The check below confirms that it is still running when the battle begins.
  Game().ConquredCities = 100;
  ASSERT_TRUE(Started("GreeceHegemon"));
  Press(1);
  std::vector<std::string> shown;
  // Windows are gathered until none is left, so the test does not depend on their order. The cap
  // of ten keeps a window that fails to close from looping forever.
  while (Showing() != "none" && shown.size() < 10) {
    shown.push_back(Showing());
    Close();
  }
  EXPECT_THAT(shown, testing::Contains("dialog GreeceHegemon"));
  EXPECT_FALSE(Started("GreeceHegemon"));
  EXPECT_TRUE(TakeLog(LogType::Warning, " achiv6ach "));
}

class TribeVictoryTest : public ScythiansTest, public testing::WithParamInterface<int> {};

TEST_P(TribeVictoryTest, LowersThePopulationForItsCountdown) {
  const int tribe = GetParam();
  const std::string name =
      std::array{"VictoryOstrogoths", "VictorySarmatians", "VictoryDacians"}.at(static_cast<std::size_t>(tribe - 1));
  Begin("corinth");
  const float limit = Game().PopulationMaxModifier.Value();
  const float growth = FromEvents(Stats().Population());
  // The victory event is started directly, without an invasion, so the penalty and its end are
  // tested for each tribe apart from any battle.
  Engine().RunEventInQueue(name);
  ASSERT_EQ(Showing(), "dialog " + name);
  EXPECT_EQ(Title(), BadNews("event_54_title_" + std::to_string(tribe)));
  EXPECT_THAT(Message(), testing::HasSubstr(Text("event_53_tribe_" + std::to_string(tribe))));
  Close();
  EXPECT_FLOAT_EQ(Game().PopulationMaxModifier.Value(), limit - 0.1f);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Population()), growth - 0.1f);
  // Stopping one turn short pins the length exactly: after nine turns the event still runs, and
  // the tenth ends it.
  PassTurns(CountdownTurns - 1);
  EXPECT_TRUE(Started(name));
  PassTurns(1);
  EXPECT_FALSE(Started(name));
  EXPECT_FLOAT_EQ(Game().PopulationMaxModifier.Value(), limit);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Population()), growth);
}

INSTANTIATE_TEST_SUITE_P(Tribes, TribeVictoryTest, testing::Values(1, 2, 3));

TEST_F(ScythiansTest, WarTraditionsAddToTheArmyEachTimeTheyAreShown) {
  Begin("sparta");
  const float army = FromEvents(Stats().Army());
  for (int shown = 1; shown <= 2; ++shown) {
    Engine().ShowEventInQueue("WarTraditions");
    ASSERT_EQ(Showing(), "dialog WarTraditions");
    Close();
    // The bonuses add up instead of replacing one another: 0.3 after the first showing and 0.6
    // after the second.
    EXPECT_FLOAT_EQ(FromEvents(Stats().Army()), army + 0.3f * static_cast<float>(shown));
  }
}

TEST_F(ScythiansTest, TheTribesAndTheirPenaltyOutlastASaveAndALoad) {
  Invade();
  Stats().Gold().CurValue.SetValue(1'000'000);
  Reopen();
  Press(3);
  CloseAll();
  // The Dacians threw 2.4 million at the Sarmatians.
  PassTurns(4);
  SaveLoad();
  ASSERT_TRUE(Started("ScythiansInvade"));
  EXPECT_EQ(Engine().GetEventDuration("ScythiansInvade"), CountdownTurns - 4);
  EXPECT_FLOAT_EQ(Blackboard().Ostrogoths[0], 4 * Million);
  EXPECT_FLOAT_EQ(Blackboard().Sarmatians[0], 2.6f * Million);
  EXPECT_FLOAT_EQ(Blackboard().Dacians[0], 3.6f * Million);
  // The price is still that of turn 132, although four turns have passed, because the window has
  // not been opened since then.
  EXPECT_FLOAT_EQ(Blackboard().ScythiansBribe, 500'000);
  // With 4, 2.6 and 3.6 million left, the Ostrogoths are now the strongest. They look to the
  // Dacians, and both other tribes look to them.
  EXPECT_EQ(Blackboard().TargetScythianTribes, (std::array<int, 3>{3, 1, 1}));

  SetPopulation(1000, 2000);
  const float limit = Game().PopulationMaxModifier.Value();
  Muster(0);
  // Four turns were used before the save, so the remaining six bring the attack on turn 142 as if
  // nothing had been loaded.
  PassTurns(CountdownTurns - 4);
  ASSERT_EQ(Showing(), "battle ScythiansBattle");
  EXPECT_EQ(Blackboard().ScythiansAttackType, 1);
  EXPECT_FLOAT_EQ(Battle().Attacker.Army, 4 * Million);
  Press(2);
  ExpectReport(false);
  ASSERT_EQ(Showing(), "dialog VictoryOstrogoths");
  Close();

  PassTurns(3);
  // The Christians come at turn 145.
  CloseAll();
  SaveLoad();
  EXPECT_EQ(Engine().GetEventDuration("VictoryOstrogoths"), CountdownTurns - 3);
  // After loading, the penalty must count exactly once: 0.1 below the limit, neither forgotten nor
  // applied again. It must also still end on time, seven turns later.
  EXPECT_FLOAT_EQ(Game().PopulationMaxModifier.Value(), limit - 0.1f);
  PassTurns(CountdownTurns - 3);
  EXPECT_FALSE(Started("VictoryOstrogoths"));
  EXPECT_FLOAT_EQ(Game().PopulationMaxModifier.Value(), limit);
}

}  // namespace
}  // namespace halcyon
