/*
 * Follows the invasion of the Huns from its silent start to the report on the trial. Invade starts
 * the event, Reopen shows its cards, on which the city bribes, builds walls or marches out, and
 * AwaitAttack lets the countdown run into the battle that the Huns begin. Both battles live in one
 * record, with the sides exchanged, and end in ExpectReport unless a sally is called off. A lost
 * trial starts HunnsVictory, which lowers six stats for a time. The tests read the horde's numbers
 * from the blackboard, which the cards and the battle share.
 */
#include <algorithm>
#include <array>

#include "platform/Random.h"
#include "scenarios/EventPatterns.h"
#include "scenarios/StoryTest.h"
#include "services/Colored.h"

namespace halcyon {
namespace {

// The havoc after a defeat is measured with this too: HunnsVictory is gone after the same ten
// turns.
constexpr int CountdownTurns = 10;
constexpr float Million = 1'000'000;

class HunsTest : public StoryTest {
 protected:
  void Invade(std::string_view home = "athens", DifficultyLevel difficulty = DifficultyLevel::Normal) {
    Begin(home, difficulty);
    KeepFortunesAway();
    // The turn is fixed because the price of a bribe depends on it: the second bribe costs
    // 3,700,000 in turn 169 and 3,800,000 in turn 170.
    Game().Turn.SetValue(169);
    ASSERT_TRUE(Engine().RunEventInQueue("HunnsInvade"));
  }
  void Reopen() {
    // Tests change gold, culture or production directly and then call this, so that the cards are
    // checked on a window opened after the change.
    CloseAll();
    TapIcon("HunnsInvade");
    ASSERT_EQ(Showing(), "cards HunnsInvade");
  }
  // Lets the countdown end, and the Huns come.
  void AwaitAttack() {
    // Passes the full countdown, so no turn may have gone by since Invade. A test that has already
    // spent some turns passes the rest itself.
    CloseAll();
    PassTurns(CountdownTurns);
    ASSERT_EQ(Showing(), "battle HunnsBattle");
  }
  void ExpectReport(bool won) {
    ASSERT_EQ(Showing(), "dialog TrialsResult");
    EXPECT_EQ(Title(), won ? GoodNews("event_125_title") : BadNews("event_125_title_2"));
    if (won) {
      // A victory unlocks an achievement, and without a store that leaves a warning in the log. It
      // is taken here, and a defeat expects none.
      EXPECT_TRUE(TakeLog(LogType::Warning, " achiv8ach "));
    }
    Close();
  }
  static std::string Number(float value) { return Texts().ReplaceNumber(value); }
  // The defence and the sally use the same record: the city is the Defender in the first and the
  // Attacker in the second. Read it again after a new battle opens.
  static const BattleContext& Battle() { return Battles().GetOrCreateEventBattle("63"); }
  static TrialOutcome Outcome() { return Game().TrialStatus[Trial::Huns]; }
  static std::array<StatContext*, 6> AllStats() {
    StatSystem& stats = Stats();
    // EventModifiers keeps this order, and the save test relies on gold being last when it reads
    // modifiers.back().
    return {&stats.Population(), &stats.Production(), &stats.Culture(), &stats.Fleet(), &stats.Army(), &stats.Gold()};
  }
  static std::array<float, 6> EventModifiers() {
    std::array<float, 6> modifiers{};
    for (std::size_t stat = 0; stat < modifiers.size(); ++stat) modifiers.at(stat) = FromEvents(*AllStats().at(stat));
    return modifiers;
  }
};

struct Horde {
  const char* Home;
  DifficultyLevel Difficulty;
  float Army;
  float Killed;
  float Bribe;
};

class HunHordeTest : public HunsTest, public testing::WithParamInterface<Horde> {};

TEST_P(HunHordeTest, ComesSilentlyAndIsShownFromItsIcon) {
  const Horde& horde = GetParam();
  Invade(horde.Home, horde.Difficulty);
  EXPECT_EQ(Showing(), "none");
  const BlackboardContext& board = Blackboard();
  EXPECT_EQ(board.HunnsAttackType, 0);
  EXPECT_FLOAT_EQ(board.Hunns[0], horde.Army);
  EXPECT_FLOAT_EQ(board.Hunns[1], 2.69f);
  EXPECT_FLOAT_EQ(board.Hunns[3], horde.Army * 2.69f);
  // The third entry is the factor of the walls, 1 while there are none, and each wall adds 0.2 to
  // it. In battle the Huns fight with 2.44, which is 2.69 less the 0.25 seen here.
  EXPECT_EQ(board.HunnsModifiers, (std::array<float, 4>{0, 0.25f, 1, 0.2f}));
  EXPECT_FLOAT_EQ(board.HunnsKilledPeople, horde.Killed);
  EXPECT_EQ(board.HunnsBribeArmy, 1'000'000);
  EXPECT_FLOAT_EQ(board.HunnnsBribePower, 2.69f * Million);

  Stats().Gold().CurValue.SetValue(horde.Bribe);
  Reopen();
  EXPECT_EQ(Title(), BadNews("event_61_title"));
  const GameContext& game = Game();
  EXPECT_EQ(Message(), Text("event_61_descr", Number(std::floor(horde.Army * 2.69f)),
                            Number(std::floor(game.AllianceAttack.Value())),
                            Number(std::floor(game.AllianceDefense.Value())), 50, 10, Number(horde.Killed), 10));
  // The card names the power that a bribe takes away, rounded down: for 9,000,000 Huns, 24,210,000
  // * 0.33 = 7,989,300.
  EXPECT_EQ(Card(1).message()->Text(),
            Text("event_61_action_1_effect", Number(std::floor(horde.Army * 2.69f * 0.33f)), Number(horde.Bribe)));
  EXPECT_TRUE(Card(1).Enabled());
  // The record announces the gain that a fortification really makes.
  EXPECT_EQ(Card(2).message()->Text(), Text("event_61_action_2_effect", 20, Number(5 * Million)));
  EXPECT_EQ(Card(3).message()->Text(), Text("event_61_action_3_effect", 20, Number(5 * Million)));
  EXPECT_EQ(Card(4).message()->Text(), Text("event_61_action_4_effect", Number(25), 30));
  EXPECT_TRUE(Card(4).Enabled());
  EXPECT_TRUE(Top()->closeButton()->IsInteractable());

  // The exact price opened the card above; one coin less has to shut it.
  Stats().Gold().CurValue.SetValue(horde.Bribe - 1);
  Reopen();
  EXPECT_FALSE(Card(1).Enabled());
}

// The first bribe costs a million more at each step of difficulty. The same figure serves as the
// treasury, so each case stands exactly on the edge of what it can pay.
INSTANTIATE_TEST_SUITE_P(Difficulties, HunHordeTest,
                         testing::Values(Horde{"corinth", DifficultyLevel::Easy, 8 * Million, 200'000, 2'350'000},
                                         Horde{"athens", DifficultyLevel::Normal, 9 * Million, 300'000, 3'350'000},
                                         Horde{"sparta", DifficultyLevel::Hard, 11 * Million, 300'000, 4'350'000}));

TEST_F(HunsTest, EachBribeSendsAThirdHomeAndCostsMoreThanTheLast) {
  Invade();
  Stats().Gold().CurValue.SetValue(10 * Million);
  Reopen();
  Press(1);

  ASSERT_EQ(Showing(), "cards HunnsInvade");
  EXPECT_FLOAT_EQ(Stats().Gold().CurValue.Value(), 6'650'000);
  // A bribe leaves 66 % of the army: 9,000,000 * 0.66 = 5,940,000. The gold falls by the first
  // price, 10,000,000 - 3,350,000.
  EXPECT_FLOAT_EQ(Blackboard().Hunns[0], 5'940'000);
  // 66 % of the power that the card showed before.
  EXPECT_FLOAT_EQ(Blackboard().Hunns[3], 9 * Million * 2.69f * 0.66f);
  // Reads 2 after a single bribe, so it can't be taken as the number of bribes paid.
  EXPECT_EQ(Blackboard().HunnsBribesSent, 2);
  EXPECT_THAT(Card(1).message()->Text(), testing::HasSubstr(Number(3'700'000)));

  // Setting the turn by hand moves the price without passing a turn.
  Game().Turn.SetValue(170);
  Reopen();
  EXPECT_THAT(Card(1).message()->Text(), testing::HasSubstr(Number(3'800'000)));
  EXPECT_TRUE(Started("HunnsInvade"));
}

TEST_F(HunsTest, WallsRaiseOnlyTheDefence) {
  Invade();
  Stats().Culture().CurValue.SetValue(10 * Million);
  Stats().Production().CurValue.SetValue(10 * Million);
  Reopen();
  Press(2);
  ASSERT_EQ(Showing(), "cards HunnsInvade");
  EXPECT_FLOAT_EQ(Stats().Culture().CurValue.Value(), 5 * Million);
  EXPECT_FLOAT_EQ(Blackboard().HunnsModifiers[2], 1.2f);
  Press(3);
  ASSERT_EQ(Showing(), "cards HunnsInvade");
  EXPECT_FLOAT_EQ(Stats().Production().CurValue.Value(), 5 * Million);
  // The gains of walls are added, not multiplied: 1 + 0.2 + 0.2 = 1.4, where 1.2 * 1.2 would give
  // 1.44.
  EXPECT_FLOAT_EQ(Blackboard().HunnsModifiers[2], 1.4f);
  EXPECT_THAT(Message(), testing::HasSubstr(Number(std::floor(Game().AllianceDefense.Value() * 1.4f))));
  // Exactly 5,000,000 culture is left, the price of one more wall, and a wall already built
  // doesn't shut the card.
  EXPECT_TRUE(Card(2).Enabled());
  Stats().Culture().CurValue.SetValue(5 * Million - 1);
  Stats().Production().CurValue.SetValue(5 * Million - 1);
  Reopen();
  EXPECT_FALSE(Card(2).Enabled());
  EXPECT_FALSE(Card(3).Enabled());

  // The city's own attack leaves its walls behind.
  Press(4);
  ASSERT_EQ(Showing(), "battle HunnsBattle");
  EXPECT_FLOAT_EQ(Battle().Attacker.Power, Game().AllianceAttack.Value());
  EXPECT_FLOAT_EQ(Battle().Attacker.Modifier, Game().AllianceAttackModifier.Value());
  // Closing calls the sally off and costs no turn, so the whole countdown still lies ahead.
  Close();

  AwaitAttack();
  const BattleSide& city = Battle().Defender;
  EXPECT_TRUE(city.IsPlayer);
  EXPECT_FLOAT_EQ(city.Power, Game().AllianceDefense.Value() * 1.4f);
  // The walls multiply the power by 1.4 but add only their gain, 0.4, to the modifier.
  EXPECT_FLOAT_EQ(city.Modifier, Game().AllianceDefenseModifier.Value() + 0.4f);
}

TEST_F(HunsTest, AWallIsAddedToTheDefenceModifierBeforeTheOneIsTakenOff) {
  Invade();
  // A city that defends badly, whose modifier rounds otherwise if the wall's gain is taken alone.
  Game().PlayerWarPowerModifier.SetValue(1);
  Game().PlayerDefenseModifier.SetValue(0.9f);
  Stats().Culture().CurValue.SetValue(5 * Million);
  Reopen();
  Press(2);
  AwaitAttack();
  // The comparison is exact, since EXPECT_FLOAT_EQ would forgive the last digits this test is
  // about. The sum runs from left to right; writing 1.2f - 1 in brackets could round to another
  // value.
  EXPECT_EQ(Battle().Defender.Modifier, Game().AllianceDefenseModifier.Value() + 1.2f - 1);
}

struct Defence {
  const char* Name;
  float Army;
  int Card;
  bool Won;
  bool Fought;
};

class HunDefenceTest : public HunsTest, public testing::WithParamInterface<Defence> {};

TEST_P(HunDefenceTest, DecidesTheTrialAndADefeatBurnsTheLand) {
  const Defence& defence = GetParam();
  Invade();
  SetPopulation(Million, 2 * Million);
  // Taken before the battle, as the base for both the loss of 0.5 and the return to normal ten
  // turns later.
  const std::array<float, 6> modifiers = EventModifiers();
  Muster(defence.Army);
  AwaitAttack();

  EXPECT_EQ(Blackboard().HunnsAttackType, 0);
  EXPECT_EQ(Title(), BadNews("event_63_title"));
  EXPECT_EQ(Message(), Text("event_63_descr", 50, 10, Number(300'000)));
  EXPECT_FALSE(Top()->closeButton()->IsInteractable());
  EXPECT_TRUE(Card(1).Enabled());
  EXPECT_TRUE(Card(2).Enabled());
  const BattleSide& huns = Battle().Attacker;
  EXPECT_EQ(huns.NameId, "event_63_tribe");
  EXPECT_EQ(huns.Shield, BattleSystem::GetShield(7));
  EXPECT_FLOAT_EQ(huns.Army, 9 * Million);
  EXPECT_FLOAT_EQ(huns.Modifier, 2.44f);
  EXPECT_FLOAT_EQ(huns.Power, 9 * Million * 2.44f);
  EXPECT_EQ(Battle().Defender.NameId, "city_name_athens");
  Press(defence.Card);

  if (defence.Fought) {
    ASSERT_EQ(Showing(), "result HunnsBattle");
    const std::string status =
        defence.Won ? Text("battle_result_status_1") : Text("battle_result_status_20", Number(300'000));
    EXPECT_EQ(Message(), LocalizationSystem::ReplaceTags(Colored(ColorWord(defence.Won), status)));
    Close();
  }
  ExpectReport(defence.Won);
  EXPECT_EQ(Showing(), "none");
  EXPECT_EQ(Outcome(), defence.Won ? TrialOutcome::Won : TrialOutcome::Failed);
  EXPECT_FALSE(Battles().HasBattleContext("63"));
  EXPECT_EQ(Started("HunnsVictory"), !defence.Won);
  if (defence.Won) {
    // A won defence changes no event modifier at all; only a won sally brings the army's 0.3 of
    // WarTraditions.
    EXPECT_EQ(EventModifiers(), modifiers);
    return;
  }
  EXPECT_FLOAT_EQ(Stats().Population().CurValue.Value(), 700'000);
  for (std::size_t stat = 0; stat < modifiers.size(); ++stat) {
    EXPECT_FLOAT_EQ(EventModifiers().at(stat), modifiers.at(stat) - 0.5f) << stat;
  }
  TapIcon("HunnsVictory");
  ASSERT_EQ(Showing(), "dialog HunnsVictory");
  EXPECT_EQ(Title(), BadNews("event_62_title"));
  EXPECT_EQ(Message(), Text("event_62_descr", "50", 10));
  Close();
  PassTurns(CountdownTurns);
  EXPECT_FALSE(Started("HunnsVictory"));
  // Taking off 0.5 and giving it back may round, so these are compared with a tolerance, unlike
  // the untouched modifiers of a victory.
  for (std::size_t stat = 0; stat < modifiers.size(); ++stat) {
    EXPECT_FLOAT_EQ(EventModifiers().at(stat), modifiers.at(stat)) << stat;
  }
  // The dead are not given back.
  EXPECT_FLOAT_EQ(Stats().Population().CurValue.Value(), 700'000);
}

// An army of 1e9 wins and one of 0 loses. The third case yields with the winning army, which shows
// that card 2 fails the trial whatever the strength.
INSTANTIATE_TEST_SUITE_P(Choices, HunDefenceTest,
                         testing::Values(Defence{"won", 1e9f, 1, true, true}, Defence{"lost", 0, 1, false, true},
                                         Defence{"yielded", 1e9f, 2, false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct Sally {
  const char* Name;
  float Army;
  int Card;  // 0 closes the window
  TrialOutcome Outcome;
};

class HunSallyTest : public HunsTest, public testing::WithParamInterface<Sally> {};

TEST_P(HunSallyTest, EndsTheInvasionOnceFoughtAndMayBeCalledOff) {
  const Sally& sally = GetParam();
  Invade();
  SetPopulation(Million, 2 * Million);
  const float army = FromEvents(Stats().Army());
  Muster(sally.Army);
  Reopen();
  Press(4);

  ASSERT_EQ(Showing(), "battle HunnsBattle");
  EXPECT_EQ(Blackboard().HunnsAttackType, 1);
  EXPECT_EQ(Title(), GoodNews("event_63_title"));
  EXPECT_TRUE(Top()->closeButton()->IsInteractable());
  EXPECT_TRUE(Card(1).Enabled());
  EXPECT_TRUE(Battle().Attacker.IsPlayer);
  // The Huns have the same power when they are attacked: 9,000,000 * 2.44 = 21,960,000.
  EXPECT_FLOAT_EQ(Battle().Defender.Power, 9 * Million * 2.44f);
  if (sally.Card == 0) {
    Close();
  } else {
    Press(sally.Card);
  }

  if (sally.Outcome == TrialOutcome::Undecided) {
    EXPECT_EQ(Showing(), "none");
    EXPECT_TRUE(Started("HunnsInvade"));
    // The type stays 1 after the sally is called off; it goes back to 0 only when the Huns' own
    // attack opens.
    EXPECT_EQ(Blackboard().HunnsAttackType, 1);
    // When the countdown ends, the Huns attack all the same.
    AwaitAttack();
    EXPECT_EQ(Blackboard().HunnsAttackType, 0);
    EXPECT_EQ(Title(), BadNews("event_63_title"));
    return;
  }
  const bool won = sally.Outcome == TrialOutcome::Won;
  ASSERT_EQ(Showing(), "result HunnsBattle");
  Close();
  ExpectReport(won);
  EXPECT_EQ(Outcome(), sally.Outcome);
  EXPECT_FALSE(Started("HunnsInvade"));
  EXPECT_EQ(Started("HunnsVictory"), !won);
  if (won) {
    ASSERT_EQ(Showing(), "dialog WarTraditions");
    EXPECT_EQ(Message(), Text("event_108_descr", 30));
    EXPECT_EQ(Top()->painting()->GetSprite().Name, "events/paintings/victory_huns_athens");
    Close();
  }
  EXPECT_EQ(Showing(), "none");
  EXPECT_FLOAT_EQ(FromEvents(Stats().Army()), won ? army + 0.3f : army - 0.5f);
  // No second attack follows the countdown.
  PassTurns(CountdownTurns);
  // After a defeat these ten turns also see HunnsVictory out, and its end opens no window.
  EXPECT_EQ(Showing(), "none");
}

INSTANTIATE_TEST_SUITE_P(Choices, HunSallyTest,
                         testing::Values(Sally{"won", 1e9f, 1, TrialOutcome::Won},
                                         Sally{"lost", 0, 1, TrialOutcome::Failed},
                                         Sally{"yielded", 1e9f, 2, TrialOutcome::Undecided},
                                         Sally{"closed", 1e9f, 0, TrialOutcome::Undecided}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(HunsTest, TheHordeItsWallsAndItsHavocOutlastASaveAndALoad) {
  Invade();
  Stats().Gold().CurValue.SetValue(10 * Million);
  Stats().Production().CurValue.SetValue(10 * Million);
  Reopen();
  Press(1);
  Press(3);
  CloseAll();
  PassTurns(4);
  SaveLoad();
  ASSERT_TRUE(Started("HunnsInvade"));
  // The load must not restart the countdown: four turns are spent and six remain, which are passed
  // below in place of AwaitAttack.
  EXPECT_EQ(Engine().GetEventDuration("HunnsInvade"), CountdownTurns - 4);
  EXPECT_FLOAT_EQ(Blackboard().Hunns[0], 5'940'000);
  EXPECT_FLOAT_EQ(Blackboard().Hunns[1], 2.69f);
  EXPECT_FLOAT_EQ(Blackboard().HunnsModifiers[2], 1.2f);
  EXPECT_EQ(Blackboard().HunnsBribesSent, 2);
  EXPECT_FLOAT_EQ(Blackboard().HunnsKilledPeople, 300'000);

  SetPopulation(Million, 2 * Million);
  const std::array<float, 6> modifiers = EventModifiers();
  Muster(0);
  PassTurns(CountdownTurns - 4);
  ASSERT_EQ(Showing(), "battle HunnsBattle");
  // The bribed horde comes to the battle, not the first one: 5,940,000 * 2.44 = 14,493,600.
  EXPECT_FLOAT_EQ(Battle().Attacker.Power, 5'940'000 * 2.44f);
  Press(2);
  ExpectReport(false);
  PassTurns(3);
  SaveLoad();
  EXPECT_EQ(Engine().GetEventDuration("HunnsVictory"), CountdownTurns - 3);
  // Gold is the last of AllStats, hence back(). The loss must count once after the load, neither
  // dropped nor applied again.
  EXPECT_FLOAT_EQ(FromEvents(Stats().Gold()), modifiers.back() - 0.5f);
  PassTurns(CountdownTurns - 3);
  EXPECT_FALSE(Started("HunnsVictory"));
  for (std::size_t stat = 0; stat < modifiers.size(); ++stat) {
    EXPECT_FLOAT_EQ(EventModifiers().at(stat), modifiers.at(stat)) << stat;
  }
}

}  // namespace
}  // namespace halcyon
