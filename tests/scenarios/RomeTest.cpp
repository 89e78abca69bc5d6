/*
 * Plays the rise of Rome and what follows: tributes that buy time, a battle begun by either side,
 * submission, Roman rule and a rising against it. Rise and Rule bring the game to one of two
 * starting points, Ready gives the city its army and modifiers, and RiseUp leads from the rule to
 * the battle. Rome holds the attacker's side whoever moves first, so the defender's power tells
 * whether the city fights with its attack or its defence. _growth keeps the stats' event modifiers
 * from before the rule and has to be filled before ExpectPenalty measures against it.
 */
#include <array>

#include "scenarios/EventPatterns.h"
#include "scenarios/StoryTest.h"
#include "services/Colored.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

constexpr int CountdownTurns = 10;
constexpr float Penalty = 0.15f;
// Strong enough for any Roman army of these tests.
constexpr float Legions = 100'000;

std::string N(float number) { return Texts().ReplaceNumber(number); }

std::array<StatContext*, 6> AllStats() {
  StatSystem& stats = Stats();
  // The order is fixed, so index 0 is the population and 5 the gold, both in the growth arrays and
  // in the failure messages of ExpectPenalty. The pointers are fetched anew on each call and none
  // is kept across SaveLoad.
  return {&stats.Population(), &stats.Production(), &stats.Culture(), &stats.Fleet(), &stats.Army(), &stats.Gold()};
}

class RomeTest : public StoryTest {
 protected:
  void Rise(std::string_view home = "athens", DifficultyLevel difficulty = DifficultyLevel::Normal, int turn = 80) {
    Begin(home, difficulty);
    Game().Turn.SetValue(turn);
    ASSERT_TRUE(Engine().RunEventInQueue("RiseOfRome"));
    ASSERT_EQ(Showing(), "cards RiseOfRome");
  }
  // Under Roman rule, with the trial's report read.
  void Rule(DifficultyLevel difficulty = DifficultyLevel::Normal) {
    Begin("athens", difficulty);
    Game().Turn.SetValue(100);
    // Taken before the empire event; a later reading would already hold the penalty, and
    // ExpectPenalty would find no difference.
    _growth = Growth();
    ASSERT_TRUE(Engine().RunEventInQueue("RomeEmpire"));
    ASSERT_EQ(Showing(), "dialog TrialsResult");
    Close();
    ASSERT_EQ(Showing(), "none");
  }
  void RiseUp() {
    TapIcon("RomeEmpire");
    ASSERT_EQ(Showing(), "dialog RomeEmpire");
    ASSERT_TRUE(Screens().dialog()->actionButton()->click());
    ASSERT_EQ(Showing(), "battle RomeBattle");
  }
  static std::array<float, 6> Growth() {
    std::array<float, 6> growth{};
    for (std::size_t i = 0; i < growth.size(); ++i) growth[i] = FromEvents(*AllStats()[i]);
    return growth;
  }
  void ExpectPenalty(float penalty) const {
    for (std::size_t i = 0; i < _growth.size(); ++i) EXPECT_FLOAT_EQ(Growth()[i], _growth[i] - penalty) << i;
  }
  // The city's attack and defence differ, so that a battle shows which one the city brings.
  static void Ready(float army, float attack = 1.5f, float defense = 1) {
    // With the defaults an army of 1000 counts as 1500 when the city attacks and as 1000 when it
    // defends. The war power modifier is put at 1, and the 0.2 that a victory adds is counted from
    // there.
    GameContext& game = Game();
    game.PlayerAttackModifier.SetValue(attack);
    game.PlayerDefenseModifier.SetValue(defense);
    game.PlayerWarPowerModifier.SetValue(1);
    Muster(army);
  }
  static const BattleContext& Battle() { return Battles().GetOrCreateEventBattle("46"); }
  static float Gold() { return Stats().Gold().CurValue.Value(); }

  std::array<float, 6> _growth{};
};

// Army is the head count and Power the figure the windows show, twice as large because Rome rises
// with a modifier of 2: 8500 gives 17000.
struct RiseArmy {
  const char* Home;
  DifficultyLevel Difficulty;
  int Turn;
  float Army;
  float Power;
};

class RiseArmyTest : public RomeTest, public testing::WithParamInterface<RiseArmy> {};

TEST_P(RiseArmyTest, IsShownByTheRiseAndMetByTheCitysAttack) {
  Rise(GetParam().Home, GetParam().Difficulty, GetParam().Turn);
  Ready(1000);
  // The window opened by Rise is older than the army, so it is closed and opened again to read
  // texts that count the 1000 soldiers.
  Close();
  TapIcon("RiseOfRome");
  EXPECT_EQ(Title(), BadNews("event_42_title"));
  EXPECT_EQ(Message(), Text("event_42_descr", N(GetParam().Power), N(1000), CountdownTurns));
  EXPECT_EQ(Card(2).message()->Text(), Text("event_42_action_2_effect", N(1500)));
  EXPECT_EQ(Card(3).message()->Text(), Text("event_42_action_3_effect", 15));
  EXPECT_FALSE(Card(4).Visible());

  Press(2);
  ASSERT_EQ(Showing(), "battle RomeBattle");
  EXPECT_EQ(Title(), BadNews("event_46_title_1"));
  EXPECT_EQ(Message(), Text("event_46_descr_1"));
  // Rome is the attacker even though the city strikes first; the city's initiative shows in the
  // defender's power, 1000 * 1.5 = 1500.
  const BattleSide& rome = Battle().Attacker;
  EXPECT_EQ(rome.NameId, "event_46_enemy");
  EXPECT_FALSE(rome.IsPlayer);
  EXPECT_FLOAT_EQ(rome.Army, GetParam().Army);
  EXPECT_FLOAT_EQ(rome.Modifier, 2);
  EXPECT_FLOAT_EQ(rome.Power, GetParam().Power);
  const BattleSide& city = Battle().Defender;
  EXPECT_TRUE(city.IsPlayer);
  EXPECT_EQ(city.NameId, "city_name_" + std::string(GetParam().Home));
  EXPECT_FLOAT_EQ(city.Army, 1000);
  EXPECT_FLOAT_EQ(city.Modifier, 1.5f);
  EXPECT_FLOAT_EQ(city.Power, 1500);
  EXPECT_EQ(Card(1).message()->Text(), "");
  EXPECT_EQ(Card(2).message()->Text(), Text("event_9_action_2_effect"))
      << "turning back from its own strike costs nothing";
}

INSTANTIATE_TEST_SUITE_P(Cities, RiseArmyTest,
                         testing::Values(RiseArmy{"athens", DifficultyLevel::Normal, 80, 8500, 17000},
                                         RiseArmy{"sparta", DifficultyLevel::Hard, 80, 10000, 20000},
                                         RiseArmy{"corinth", DifficultyLevel::Easy, 80, 7500, 15000},
                                         RiseArmy{"corinth", DifficultyLevel::Normal, 90, 11550, 23100}));

TEST_F(RomeTest, TributesBuyTurnsAtARisingPrice) {
  Rise();
  constexpr std::array<float, 5> Prices{20'000, 50'000, 100'000, 1'000'000, 1'000'000};
  // Exactly enough for all five: the last is paid with the last coin.
  Stats().Gold().CurValue.SetValue(2'170'000);
  Close();
  TapIcon("RiseOfRome");
  for (std::size_t paid = 0; paid < Prices.size(); ++paid) {
    ASSERT_EQ(Showing(), "cards RiseOfRome") << paid;
    EXPECT_EQ(Card(1).message()->Text(), Text("event_42_action_1_effect", 5, N(Prices[paid])));
    ASSERT_TRUE(Card(1).Enabled()) << paid;
    const float gold = Gold();
    Press(1);
    EXPECT_FLOAT_EQ(Gold(), gold - Prices[paid]);
    // A payment adds 5 turns to the 10 of the countdown: 15, 20, 25, 30 and 35.
    EXPECT_EQ(Engine().GetEventDuration("RiseOfRome"), CountdownTurns + 5 * static_cast<int>(paid + 1));
    // The game is saved and loaded between the second payment and the third. Were the count of
    // payments lost, the next price would be 20'000 again and not 100'000.
    if (paid == 1) {
      Close();
      SaveLoad();
      EXPECT_EQ(Blackboard().RiseOfRomePayment, 2);
      TapIcon("RiseOfRome");
    }
  }
  ASSERT_EQ(Showing(), "cards RiseOfRome");
  EXPECT_FALSE(Card(1).Enabled());
  EXPECT_EQ(Message(), Text("event_42_descr", N(17000), N(Game().AllianceDefense.Value()), 35));
  Close();
  // The countdown runs on from its lengthened end, past the turn of the era and longer than the years without a
  // siege that bring an age of peace.
  Game().WithoutSigesTurns = -100;
  // No turn passes while the tributes are paid, so Rome is due at turn 80 + 35 = 115. After 34
  // turns the notice of the new age is open but no battle has come; the next turn must bring it.
  PassTurns(34);
  ASSERT_EQ(Showing(), "dialog NewAgeBegins");
  Close();
  EXPECT_EQ(Showing(), "none");
  PassTurns(1);
  EXPECT_EQ(Showing(), "battle RomeBattle");
}

enum class Start { StrikeFirst, AwaitRome };
// Unscoped, so that its values turn into the card numbers Press takes.
enum Choice { Fight = 1, GiveWay = 2 };

struct Outcome {
  const char* Name;
  Start How;
  Choice Card;
  float Army;
  TrialOutcome Trial;
  bool RiseGoesOn;
  bool Empire;
};

class RomeOutcomeTest : public RomeTest, public testing::WithParamInterface<Outcome> {};

TEST_P(RomeOutcomeTest, DecidesTheTrial) {
  const Outcome& outcome = GetParam();
  Rise();
  Ready(outcome.Army);
  // Read after Ready, which resets the modifier; read earlier, it might not be the value the
  // victory adds to.
  const float warPower = Game().PlayerWarPowerModifier.Value();
  const bool strikes = outcome.How == Start::StrikeFirst;
  if (strikes) {
    Press(2);
  } else {
    Close();
    PassTurns(CountdownTurns);
  }
  ASSERT_EQ(Showing(), "battle RomeBattle");
  EXPECT_FALSE(Top()->closeButton()->IsInteractable());
  EXPECT_FALSE(Battle().Attacker.IsPlayer);
  // With an army of Legions this is 150'000 in a strike and 100'000 at the walls. With an army of
  // 0 the city has nothing to set against Rome and loses.
  EXPECT_FLOAT_EQ(Battle().Defender.Power, strikes ? Game().AllianceAttack.Value() : Game().AllianceDefense.Value());
  EXPECT_TRUE(Card(1).Enabled());
  EXPECT_TRUE(Card(2).Enabled());
  Press(outcome.Card);

  const bool won = outcome.Trial == TrialOutcome::Won;
  if (outcome.Card == Fight) {
    ASSERT_EQ(Showing(), "result RomeBattle");
    const char* color = won ? "green" : "red";
    EXPECT_EQ(Title(),
              LocalizationSystem::ReplaceTags(Colored(color, Text(won ? "battle_result_1" : "battle_result_8"))));
    EXPECT_EQ(Message(), LocalizationSystem::ReplaceTags(
                             Colored(color, Text(won ? "battle_result_status_13" : "battle_result_status_16"))));
    Close();
  }
  EXPECT_FALSE(Battles().HasBattleContext("46"));
  if (won) {
    // A victory has a notice of its own before the trial's report. A defeat goes straight to the
    // report, and an undecided trial has neither.
    ASSERT_EQ(Showing(), "dialog RomeDefeat");
    EXPECT_EQ(Message(), Text("event_77_descr", 20));
    Close();
  }
  if (outcome.Trial != TrialOutcome::Undecided) {
    ASSERT_EQ(Showing(), "dialog TrialsResult");
    EXPECT_EQ(Title(), won ? GoodNews("event_125_title") : BadNews("event_125_title_2"));
    if (won) {
      EXPECT_TRUE(TakeLog(LogType::Warning, " achiv4ach "));
    } else {
      EXPECT_EQ(Message(), Text("event_125_descr_2") + " " + Text("event_125_descr_9"));
    }
    Close();
  }
  EXPECT_EQ(Showing(), "none");

  EXPECT_EQ(Game().TrialStatus[Trial::Rome], outcome.Trial);
  EXPECT_EQ(Started("RiseOfRome"), outcome.RiseGoesOn);
  EXPECT_EQ(Started("RomeEmpire"), outcome.Empire);
  EXPECT_EQ(Started("RomeLegions"), outcome.Empire);
  EXPECT_FLOAT_EQ(Game().PlayerWarPowerModifier.Value(), warPower + (won ? 0.2f : 0));
  if (outcome.RiseGoesOn) {
    EXPECT_EQ(Engine().GetEventDuration("RiseOfRome"), CountdownTurns);
  }
  // Whatever ended the rise, Rome does not come back at the end of its countdown.
  PassTurns(CountdownTurns - 1);
  EXPECT_EQ(Showing(), "none");
}

// The last argument names a case after its Name. GoogleTest needs such names to be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Battles, RomeOutcomeTest,
    testing::Values(Outcome{"StrikeFirstAndWin", Start::StrikeFirst, Fight, Legions, TrialOutcome::Won, false, false},
                    Outcome{"StrikeFirstAndLose", Start::StrikeFirst, Fight, 0, TrialOutcome::Failed, false, true},
                    Outcome{"ThinkBetterOfIt", Start::StrikeFirst, GiveWay, Legions, TrialOutcome::Undecided, true,
                            false},
                    Outcome{"HoldTheWalls", Start::AwaitRome, Fight, Legions, TrialOutcome::Won, false, false},
                    Outcome{"FallToTheLegions", Start::AwaitRome, Fight, 0, TrialOutcome::Failed, false, true},
                    Outcome{"OpenTheGates", Start::AwaitRome, GiveWay, Legions, TrialOutcome::Failed, false, true}),
    [](const testing::TestParamInfo<Outcome>& info) { return info.param.Name; });

TEST_F(RomeTest, SubmittingBringsRomanRuleAndNoBattle) {
  Rise();
  Ready(Legions);
  // Filled here because Rise, unlike Rule, does not do it, and before card 3 brings the penalty.
  _growth = Growth();
  Press(3);
  ASSERT_EQ(Showing(), "dialog TrialsResult");
  Close();
  EXPECT_EQ(Showing(), "none");
  EXPECT_EQ(Game().TrialStatus[Trial::Rome], TrialOutcome::Failed);
  EXPECT_FALSE(Started("RiseOfRome"));
  EXPECT_TRUE(Started("RomeEmpire"));
  EXPECT_EQ(Engine().GetEventDuration("RomeEmpire"), 1000);
  ExpectPenalty(Penalty);
  PassTurns(CountdownTurns);
  EXPECT_EQ(Showing(), "none");
}

TEST_F(RomeTest, RomanRuleEndsThePersiansTribute) {
  Begin("athens");
  Game().Turn.SetValue(80);
  const float gold = FromEvents(Stats().Gold());
  ASSERT_TRUE(Engine().RunEventInQueue("PersianVictory"));
  CloseAll();
  ASSERT_FLOAT_EQ(FromEvents(Stats().Gold()), gold - 0.3f);

  ASSERT_TRUE(Engine().RunEventInQueue("RomeEmpire"));
  CloseAll();
  EXPECT_FALSE(Started("PersianVictory"));
  // The Persians' 0.3 is given back when Rome takes over, so gold ends 0.15 below its start and
  // not 0.45.
  EXPECT_FLOAT_EQ(FromEvents(Stats().Gold()), gold - Penalty);
}

struct EmpireArmy {
  DifficultyLevel Difficulty;
  float Army;
  float Power;
};

class EmpireArmyTest : public RomeTest, public testing::WithParamInterface<EmpireArmy> {};

TEST_P(EmpireArmyTest, GuardsTheProvince) {
  Rule(GetParam().Difficulty);
  ExpectPenalty(Penalty);
  // Attack 1 and defence 0.5 make 1000 or 500 of the same army, so the defender's 1000 below can
  // come from the attack alone.
  Ready(1000, 1, 0.5f);
  TapIcon("RomeEmpire");
  ASSERT_EQ(Showing(), "dialog RomeEmpire");
  EXPECT_EQ(Title(), BadNews("event_43_title"));
  EXPECT_EQ(Message(), Text("event_43_descr", N(15), N(GetParam().Power)));
  EXPECT_EQ(Screens().dialog()->actionTitle()->Text(), Text("event_43_action"));
  EXPECT_TRUE(Top()->closeButton()->IsInteractable());
  Close();

  RiseUp();
  EXPECT_EQ(Title(), GoodNews("event_46_title_2"));
  EXPECT_EQ(Message(), Text("event_46_descr_2"));
  EXPECT_FALSE(Battle().Attacker.IsPlayer);
  // The garrison fights with 2.2 where the rising Rome had 2: 15000 soldiers give 33000, and 10000
  // give 22000.
  EXPECT_FLOAT_EQ(Battle().Attacker.Army, GetParam().Army);
  EXPECT_FLOAT_EQ(Battle().Attacker.Modifier, 2.2f);
  EXPECT_FLOAT_EQ(Battle().Attacker.Power, GetParam().Power);
  // The rising is the city's attack, though Rome stands on the attacker's side.
  EXPECT_FLOAT_EQ(Battle().Defender.Power, 1000);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, EmpireArmyTest,
                         testing::Values(EmpireArmy{DifficultyLevel::Normal, 15000, 33000},
                                         EmpireArmy{DifficultyLevel::Easy, 10000, 22000}));

TEST_F(RomeTest, AWonRisingFreesTheCityButLeavesTheTrialFailed) {
  Rule();
  // Loading must neither lose the penalty nor take it a second time. _growth belongs to the test
  // and not to the game, so it still serves as the measure.
  SaveLoad();
  ExpectPenalty(Penalty);
  Ready(Legions);
  const float warPower = Game().PlayerWarPowerModifier.Value();
  RiseUp();
  Press(Fight);
  ASSERT_EQ(Showing(), "result RomeBattle");
  EXPECT_EQ(Message(), LocalizationSystem::ReplaceTags(Colored("green", Text("battle_result_status_15"))));
  Close();
  ASSERT_EQ(Showing(), "dialog RomeDefeat");
  Close();
  EXPECT_EQ(Showing(), "none");

  EXPECT_FALSE(Started("RomeEmpire"));
  EXPECT_FALSE(Started("RomeLegions"));
  // The penalty goes with the rule, so the modifiers are level with _growth again. The trial was
  // lost when the rule began, and a later victory does not change that.
  ExpectPenalty(0);
  EXPECT_FLOAT_EQ(Game().PlayerWarPowerModifier.Value(), warPower + 0.2f);
  EXPECT_EQ(Game().TrialStatus[Trial::Rome], TrialOutcome::Failed);
}

TEST_F(RomeTest, ALostOrAbandonedRisingLeavesRomeInCharge) {
  Rule();
  Ready(0);
  RiseUp();
  Press(Fight);
  ASSERT_EQ(Showing(), "result RomeBattle");
  // A defeat, and worded as one.
  EXPECT_EQ(Message(), LocalizationSystem::ReplaceTags(Colored("red", Text("battle_result_status_14"))));
  Close();
  EXPECT_EQ(Showing(), "none");
  EXPECT_TRUE(Started("RomeEmpire"));

  // After a defeat the same icon and button lead to a new battle. Giving way closes it without a
  // result window, and the rule stays as it was.
  RiseUp();
  Press(GiveWay);
  EXPECT_EQ(Showing(), "none");
  EXPECT_FALSE(Battles().HasBattleContext("46"));
  EXPECT_TRUE(Started("RomeEmpire"));
  ExpectPenalty(Penalty);
  EXPECT_EQ(Game().TrialStatus[Trial::Rome], TrialOutcome::Failed);
}

}  // namespace
}  // namespace halcyon
