/*
 * Runs the Dorian invasion from its silent start to its aftermath in an Athens game. Invade starts
 * a countdown, at whose end the battle window opens by itself; card 1 fights and card 2 gives way.
 * The outcome is stored as a trial status and queues further windows, such as reward cards, the
 * trial report and a timed bonus or penalty, which appear as the one before is answered. Muster
 * and SetPopulation fix the odds and the losses beforehand. Parameterised fixtures repeat a check
 * over difficulty levels, captives and timed bonuses.
 */
#include "scenarios/EventPatterns.h"
#include "scenarios/StoryTest.h"
#include "services/Colored.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

using testing::HasSubstr;

constexpr int CountdownTurns = 10;

class DoriansTest : public StoryTest {
 protected:
  // Sets difficulty and turn before the event runs, because the army is sized and stored on the
  // Blackboard at that moment.
  void Invade(DifficultyLevel difficulty = DifficultyLevel::Normal) {
    Begin("athens", difficulty);
    Game().Turn.SetValue(20);
    ASSERT_TRUE(Engine().RunEventInQueue("DorianInvasion"));
  }
  // Counts the invasion down until its battle window opens by itself.
  void AwaitBattle(int turns = CountdownTurns) {
    // The number must be exactly what is left of the countdown: the default is a whole one, and a
    // test that has already passed some turns gives the rest.
    PassTurns(turns);
    ASSERT_EQ(Showing(), "battle DorianInvasion");
  }
  // The invasion's battle is stored under "25". This call hands a battle back in any case, so
  // whether one is gone is asked of HasBattleContext.
  static const BattleContext& Battle() { return Battles().GetOrCreateEventBattle("25"); }
};

// Expected strength of the invaders on one difficulty. Power is Army times the modifier of 1.1, so
// 20 soldiers give 22.
struct DorianArmy {
  DifficultyLevel Difficulty;
  float Army;
  float Power;
};

class DorianArmyTest : public DoriansTest, public testing::WithParamInterface<DorianArmy> {};

TEST_P(DorianArmyTest, StartsSilentlyAndShowsTheComingBattle) {
  Invade(GetParam().Difficulty);
  EXPECT_EQ(Showing(), "none");
  EXPECT_FLOAT_EQ(Blackboard().DorianArmy, GetParam().Army);
  EXPECT_FLOAT_EQ(Blackboard().DorianArmyMod, 1.1f);
  EXPECT_FLOAT_EQ(Blackboard().DorianPower, GetParam().Power);

  Muster(30);
  TapIcon("DorianInvasion");
  ASSERT_EQ(Showing(), "battle DorianInvasion");
  const BattleSide& dorians = Battle().Attacker;
  EXPECT_EQ(dorians.NameId, "event_25_enemy_name");
  EXPECT_FALSE(dorians.IsPlayer);
  EXPECT_FLOAT_EQ(dorians.Army, GetParam().Army);
  EXPECT_FLOAT_EQ(dorians.Modifier, 1.1f);
  EXPECT_FLOAT_EQ(dorians.Power, GetParam().Power);
  const BattleSide& city = Battle().Defender;
  EXPECT_EQ(city.NameId, "city_name_athens");
  EXPECT_TRUE(city.IsPlayer);
  EXPECT_FLOAT_EQ(city.Power, Game().AllianceDefense.Value());
  EXPECT_FLOAT_EQ(city.Army, Game().AllianceDefenseArmy.Value());
  // The sides' whole strength, not what it adds; Athens' freedom costs its soldiers a tenth.
  EXPECT_THAT(Screens().battle()->power1()->Text(), HasSubstr("Attack strength: 110%"));
  EXPECT_THAT(Screens().battle()->power2()->Text(), HasSubstr("Defence strength: 90%"));

  // During the countdown the battle can be looked at and left, not fought.
  EXPECT_FALSE(Card(1).Enabled());
  EXPECT_TRUE(Card(2).Enabled());
  EXPECT_EQ(Card(1).message()->Text(), Text("event_25_action_1_effect", 10, 10));
  // What a defeat would cost, 40 people and 100 production; the lost battle and giving way below
  // charge the same.
  EXPECT_THAT(Message(), HasSubstr("40 "));
  EXPECT_THAT(Message(), HasSubstr("100 "));
  Close();
  EXPECT_EQ(Showing(), "none");
  EXPECT_TRUE(Started("DorianInvasion"));
}

INSTANTIATE_TEST_SUITE_P(Difficulties, DorianArmyTest,
                         testing::Values(DorianArmy{DifficultyLevel::Easy, 15, 16.5f},
                                         DorianArmy{DifficultyLevel::Normal, 20, 22},
                                         DorianArmy{DifficultyLevel::Hard, 30, 33}));

TEST_F(DoriansTest, AWonBattleBringsTheRewardTheReportAndGlory) {
  Invade();
  Muster(100);
  const float warPower = Game().PlayerWarPowerModifier.Value();
  const int civPoints = Game().CivPoints;
  const float gold = Stats().Gold().CurValue.Value();
  PassTurns(CountdownTurns - 1);
  EXPECT_EQ(Showing(), "none");
  AwaitBattle(1);
  // Once the countdown is over the player must choose, so the window cannot be closed as it could
  // before.
  EXPECT_FALSE(Top()->closeButton()->IsInteractable());
  Press(1);

  ASSERT_EQ(Showing(), "result DorianInvasion");
  // The Dorians, weaker, lose all 20; the city loses 20 x 22 / its power, far below 20 / 1.75.
  EXPECT_EQ(Title(), LocalizationSystem::ReplaceTags(Colored("green", Text("battle_result_1"))));
  EXPECT_EQ(Message(), LocalizationSystem::ReplaceTags(Colored("green", Text("battle_result_status_1"))));
  // The battle and the trial status are settled by the time the result is on screen, not when it
  // is closed.
  EXPECT_FALSE(Battles().HasBattleContext("25"));
  EXPECT_EQ(Game().TrialStatus[Trial::Dorians], TrialOutcome::Won);
  Close();

  ASSERT_EQ(Showing(), "cards DorianDefeat");
  EXPECT_FALSE(Top()->closeButton()->IsInteractable());
  EXPECT_EQ(Card(2).message()->Text(), Text("event_28_action_2_effect", 500));
  Press(2);
  EXPECT_FLOAT_EQ(Stats().Gold().CurValue.Value(), gold + 500);
  ASSERT_EQ(Showing(), "dialog TrialsResult");
  EXPECT_EQ(Title(), GoodNews("event_125_title"));
  EXPECT_EQ(Game().CivPoints, civPoints + 1);
  EXPECT_TRUE(TakeLog(LogType::Warning, " achiv1ach "));
  Close();
  ASSERT_EQ(Showing(), "dialog WinnerGlory");
  EXPECT_EQ(Message(), Text("event_10_descr", 10, 10));
  Close();
  EXPECT_EQ(Showing(), "none");

  EXPECT_FALSE(Started("DorianInvasion"));
  EXPECT_FALSE(Started("DorianVictory"));
  // The bonus is 0.1 for the 10 percent in the text, and its end takes off just that, back to the
  // value read before the battle.
  EXPECT_FLOAT_EQ(Game().PlayerWarPowerModifier.Value(), warPower + 0.1f);
  PassTurns(CountdownTurns);
  EXPECT_FALSE(Started("WinnerGlory"));
  EXPECT_FLOAT_EQ(Game().PlayerWarPowerModifier.Value(), warPower);
  EXPECT_EQ(Game().WinnerGloryEventStack, 0);
}

TEST_F(DoriansTest, ALostBattleCostsPeopleAndStoresAndTheDoriansSettle) {
  Invade();
  // Without soldiers the battle is lost. Of the 90 people set below 40 go, leaving 50.
  Muster(0);
  SetPopulation(90, 100);
  const float production = Stats().Production().CurValue.Value();
  // Read before the defeat, as DorianVictory then lowers it by 0.3 for ten turns, the 30 percent
  // its text names.
  const float culture = FromEvents(Stats().Culture());
  AwaitBattle();
  Press(1);

  ASSERT_EQ(Showing(), "result DorianInvasion");
  // With no army the city loses no soldiers.
  EXPECT_EQ(Title(), LocalizationSystem::ReplaceTags(Colored("red", Text("battle_result_8"))));
  EXPECT_EQ(Message(), LocalizationSystem::ReplaceTags(Colored("red", Text("battle_result_status_2", -40)) + "\n" +
                                                       Colored("red", Text("battle_result_status_3", -100))));
  EXPECT_FLOAT_EQ(Stats().Population().CurValue.Value(), 50);
  EXPECT_FLOAT_EQ(Stats().Production().CurValue.Value(), production - 100);
  Close();

  ASSERT_EQ(Showing(), "dialog TrialsResult");
  EXPECT_EQ(Title(), BadNews("event_125_title_2"));
  EXPECT_EQ(Message(), Text("event_125_descr_2") + " " + Text("event_125_descr_4"));
  Close();
  ASSERT_EQ(Showing(), "dialog DorianVictory");
  EXPECT_EQ(Message(), Text("event_27_descr", "30", 10));
  Close();
  EXPECT_EQ(Showing(), "none");

  EXPECT_EQ(Game().TrialStatus[Trial::Dorians], TrialOutcome::Failed);
  EXPECT_FALSE(Started("WinnerGlory"));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), culture - 0.3f);
  PassTurns(CountdownTurns);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), culture);
}

TEST_F(DoriansTest, GivingWayDuringTheCountdownEndsTheInvasionAtOnce) {
  Invade();
  SetPopulation(90, 100);
  const float production = Stats().Production().CurValue.Value();
  PassTurns(3);
  TapIcon("DorianInvasion");
  ASSERT_EQ(Showing(), "battle DorianInvasion");
  // Giving way costs as much as a lost battle but skips the result window, so the trial report
  // comes first.
  Press(2);

  ASSERT_EQ(Showing(), "dialog TrialsResult");
  EXPECT_FALSE(Started("DorianInvasion"));
  EXPECT_FALSE(Battles().HasBattleContext("25"));
  EXPECT_EQ(Game().TrialStatus[Trial::Dorians], TrialOutcome::Failed);
  EXPECT_FLOAT_EQ(Stats().Population().CurValue.Value(), 50);
  EXPECT_FLOAT_EQ(Stats().Production().CurValue.Value(), production - 100);
  Close();
  EXPECT_EQ(Showing(), "dialog DorianVictory");
  Close();
  // Aborted, so no end of its countdown calls the battle back.
  PassTurns(CountdownTurns);
  EXPECT_EQ(Showing(), "none");
}

TEST_F(DoriansTest, TheSameArmyComesAfterALoadAndTheGloryEndsAfterOne) {
  Invade();
  const float warPower = Game().PlayerWarPowerModifier.Value();
  // Ten less these four leaves six, and the load must keep both the count and the army's power of
  // 22.
  PassTurns(4);
  SaveLoad();
  ASSERT_TRUE(Started("DorianInvasion"));
  EXPECT_EQ(Engine().GetEventDuration("DorianInvasion"), CountdownTurns - 4);
  EXPECT_FLOAT_EQ(Blackboard().DorianPower, 22);

  Muster(100);
  AwaitBattle(CountdownTurns - 4);
  EXPECT_FLOAT_EQ(Battle().Attacker.Power, 22);
  Press(1);
  Close();
  Press(4);
  CloseAll();
  EXPECT_TRUE(TakeLog(LogType::Warning, " achiv1ach "));
  ASSERT_TRUE(Started("WinnerGlory"));

  // A load must apply the bonus once: the stack stays 1 and the modifier is 0.1 above its start,
  // not 0.2.
  SaveLoad();
  EXPECT_EQ(Game().WinnerGloryEventStack, 1);
  EXPECT_FLOAT_EQ(Game().PlayerWarPowerModifier.Value(), warPower + 0.1f);
  PassTurns(CountdownTurns);
  EXPECT_FALSE(Started("WinnerGlory"));
  EXPECT_FLOAT_EQ(Game().PlayerWarPowerModifier.Value(), warPower);
}

struct Captives {
  float People;
  int LimitAfter;
  float PeopleAfter;
};

class CaptivesTest : public DoriansTest, public testing::WithParamInterface<Captives> {};

TEST_P(CaptivesTest, MakeRoomForThemselves) {
  Begin("athens");
  SetPopulation(GetParam().People, 100);
  const float production = FromEvents(Stats().Production());
  Engine().ShowEventInQueue("DorianDefeat");
  ASSERT_EQ(Showing(), "cards DorianDefeat");
  EXPECT_EQ(Card(3).message()->Text(), Text("event_28_action_3_effect", 50, 10, 10));
  Press(3);

  // The limit rises only when the 50 captives do not fit: 95 + 50 = 145 exceeds 100 and lifts it
  // to 145, while 40 + 50 = 90 leaves it at 100.
  EXPECT_EQ(Stats().Population().MaxValue.Value(), GetParam().LimitAfter);
  EXPECT_FLOAT_EQ(Stats().Population().CurValue.Value(), GetParam().PeopleAfter);
  ASSERT_EQ(Showing(), "dialog NewSlaves");
  EXPECT_EQ(Message(), Text("event_30_descr", "10", 10));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Production()), production + 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Populations, CaptivesTest, testing::Values(Captives{95, 145, 145}, Captives{40, 100, 90}));

TEST_F(DoriansTest, EnvoysReachOnlyTheFreeCitiesThatHaveAppeared) {
  Begin("athens");
  DiplomacySystem& diplomacy = Diplomacy();
  const auto relation = [&](std::string_view id) { return diplomacy.RequireCity(id).RelationToPlayer; };
  // Puts the city in the wanted state and returns its relation from before the envoys set out, the
  // baseline for later checks.
  const auto place = [&](std::string_view id, bool unlocked, CityStatus status) {
    CityContext& city = diplomacy.RequireCity(id);
    city.Unlocked.SetValue(unlocked);
    city.Status = status;
    return city.RelationToPlayer;
  };
  // A city must be both unlocked and independent to be visited: Sparta and Larissa are, Thebes is
  // still locked and Corinth is a colony.
  const float spartans = place("sparta", true, CityStatus::Independent);
  const float thebans = place("thebes", false, CityStatus::Independent);
  const float corinthians = place("corinth", true, CityStatus::Colony);
  const float larissans = place("larissa", true, CityStatus::Independent);
  place("knossos", false, CityStatus::Independent);
  const CityContext* home = diplomacy.FindCityContext("athens");
  const float athenians = home ? home->RelationToPlayer : 0;
  // A map without one of them: it is passed over in silence.
  State().Cities.Remove(diplomacy.RequireCity("olympia"));

  Engine().ShowEventInQueue("DorianDefeat");
  ASSERT_EQ(Showing(), "cards DorianDefeat");
  EXPECT_EQ(Card(4).message()->Text(), Text("event_28_action_4_effect", 2, "Sparta, Larissa")) << "the card names them";
  Press(4);

  EXPECT_EQ(Showing(), "none");
  EXPECT_FLOAT_EQ(relation("sparta"), spartans + 2);
  EXPECT_FLOAT_EQ(relation("larissa"), larissans + 2);
  EXPECT_FLOAT_EQ(relation("thebes"), thebans);
  EXPECT_FLOAT_EQ(relation("corinth"), corinthians);
  if (home) {
    EXPECT_FLOAT_EQ(home->RelationToPlayer, athenians);
  }
}

TEST_F(DoriansTest, GloryLengthensWithASecondWinAndItsEndTakesTheWholeStack) {
  Begin("athens");
  const float warPower = Game().PlayerWarPowerModifier.Value();
  Engine().RunEventInQueue("WinnerGlory");
  ASSERT_EQ(Showing(), "dialog WinnerGlory");
  EXPECT_EQ(Message(), Text("event_10_descr", 10, 10));
  Close();
  PassTurns(4);

  // A win while glory lasts only adds time: 10 - 4 + 10 = 16 turns. The window, the bonus and the
  // stack do not repeat.
  Engine().RunEventInQueue("WinnerGlory");
  EXPECT_EQ(Showing(), "none");
  EXPECT_EQ(Engine().GetEventDuration("WinnerGlory"), 16);
  EXPECT_EQ(Game().WinnerGloryEventStack, 1);
  EXPECT_FLOAT_EQ(Game().PlayerWarPowerModifier.Value(), warPower + 0.1f);

  // An abort leaves its bonus, so a new run stacks on it.
  Engine().AbortEvent("WinnerGlory");
  // The event no longer runs, so this is a fresh start and not a longer one: the bonus reaches
  // 0.2, the text says 20 percent, and the countdown is 10 again.
  Engine().RunEventInQueue("WinnerGlory");
  ASSERT_EQ(Showing(), "dialog WinnerGlory");
  EXPECT_EQ(Message(), Text("event_10_descr", 20, 10));
  Close();
  EXPECT_FLOAT_EQ(Game().PlayerWarPowerModifier.Value(), warPower + 0.2f);
  PassTurns(CountdownTurns);
  EXPECT_FALSE(Started("WinnerGlory"));
  // The end removes the bonus of the aborted run too, 0.2 in all, so none of it stays for good.
  EXPECT_EQ(Game().WinnerGloryEventStack, 0);
  EXPECT_FLOAT_EQ(Game().PlayerWarPowerModifier.Value(), warPower);
}

// A timed event and what it does to its stat: OnCulture picks culture, otherwise production, and
// Amount is a fraction, so -0.3 is 30 percent less.
struct Bonus {
  const char* Event;
  bool OnCulture;
  float Amount;
};

class TimedBonusTest : public DoriansTest, public testing::WithParamInterface<Bonus> {};

TEST_P(TimedBonusTest, IsTakenBackWhenItsEventEnds) {
  Begin("athens");
  StatContext& stat = GetParam().OnCulture ? Stats().Culture() : Stats().Production();
  const float before = FromEvents(stat);
  Engine().RunEventInQueue(GetParam().Event);
  ASSERT_EQ(Showing(), std::string("dialog ") + GetParam().Event);
  Close();
  EXPECT_FLOAT_EQ(FromEvents(stat), before + GetParam().Amount);
  // Turn nine must still hold the event and turn ten end it, so a countdown off by one in either
  // direction fails.
  PassTurns(CountdownTurns - 1);
  EXPECT_TRUE(Started(GetParam().Event));
  PassTurns(1);
  EXPECT_FALSE(Started(GetParam().Event));
  EXPECT_FLOAT_EQ(FromEvents(stat), before);
}

INSTANTIATE_TEST_SUITE_P(Events, TimedBonusTest,
                         testing::Values(Bonus{"DorianVictory", true, -0.3f}, Bonus{"Peacemaker", true, 0.4f},
                                         Bonus{"NewSlaves", false, 0.1f}));

}  // namespace
}  // namespace halcyon
