#include "scenarios/EventPatterns.h"
#include "scenarios/EventTest.h"
#include "services/Colored.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int CountdownTurns = 10;

class DoriansTest : public EventTest {
 protected:
  void Invade(DifficultyLevel difficulty = DifficultyLevel::Normal) {
    Begin("athens", difficulty);
    Game().Turn.SetValue(20);
    ASSERT_TRUE(Engine().RunEventInQueue("DorianInvasion"));
  }
  // Counts the invasion down until its battle window opens by itself.
  void AwaitBattle(int turns = CountdownTurns) {
    PassTurns(turns);
    ASSERT_THAT(TakeOpened(), ElementsAre("battle DorianInvasion"));
  }
  static void SetPopulation(float people, int limit) {
    Game().PopulationMaxModifier.SetValue(1);
    Game().PopulationRawMax.SetValue(limit);
    Stats().CalculatePopulation();
    Stats().Population().CurValue.SetValue(people);
  }
  bool Started(std::string_view eventId) { return Engine().IsEventStarted(eventId); }
  static const BattleContext& Battle() { return Battles().GetOrCreateEventBattle("25"); }
};

struct DorianArmy {
  DifficultyLevel Difficulty;
  float Army;
  float Power;
};

class DorianArmyTest : public DoriansTest, public testing::WithParamInterface<DorianArmy> {};

TEST_P(DorianArmyTest, StartsSilentlyAndShowsTheComingBattle) {
  Invade(GetParam().Difficulty);
  EXPECT_THAT(TakeOpened(), IsEmpty());
  EXPECT_EQ(_windows.Icons.size(), 1u);
  EXPECT_FLOAT_EQ(Blackboard().DorianArmy, GetParam().Army);
  EXPECT_FLOAT_EQ(Blackboard().DorianArmyMod, 1.1f);
  EXPECT_FLOAT_EQ(Blackboard().DorianPower, GetParam().Power);

  Muster(30);
  TapIcon("DorianInvasion");
  EXPECT_THAT(TakeOpened(), ElementsAre("battle DorianInvasion"));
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

  // During the countdown the battle can be looked at and left, not fought.
  ASSERT_EQ(Top().Cards.size(), 2u);
  EXPECT_FALSE(Top().Cards[0].Enabled);
  EXPECT_TRUE(Top().Cards[1].Enabled);
  EXPECT_THAT(Top().Cards[0].Effect, HasSubstr("10% for 10 turns"));
  EXPECT_THAT(Top().Text, HasSubstr("40 "));
  EXPECT_THAT(Top().Text, HasSubstr("100 "));
  Close();
}

INSTANTIATE_TEST_SUITE_P(Difficulties, DorianArmyTest,
                         testing::Values(DorianArmy{DifficultyLevel::Easy, 15, 16.5f},
                                         DorianArmy{DifficultyLevel::Normal, 20, 22},
                                         DorianArmy{DifficultyLevel::Hard, 30, 33}));

TEST_F(DoriansTest, AWonBattleBringsTheRewardTheReportAndGlory) {
  Invade();
  Muster(100);
  const int civPoints = Game().CivPoints;
  PassTurns(CountdownTurns - 1);
  EXPECT_THAT(TakeOpened(), IsEmpty());
  AwaitBattle(1);
  EXPECT_FALSE(Top().Event->CanCloseEvent());
  Press(1);

  ASSERT_THAT(TakeOpened(), ElementsAre("result DorianInvasion"));
  EXPECT_EQ(Top().Text.Title, LocalizationSystem::ReplaceTags(Colored("green", Text("battle_result_1"))));
  EXPECT_EQ(Top().Text.Text, Colored("green", Text("battle_result_status_1")));
  EXPECT_FALSE(Battles().HasBattleContext("25"));
  EXPECT_EQ(Game().TrialStatus[Trial::Dorians], TrialOutcome::Won);
  Close();

  ASSERT_THAT(TakeOpened(), ElementsAre("cards DorianDefeat"));
  EXPECT_FALSE(Top().Event->CanCloseEvent());
  Press(2);
  ASSERT_THAT(TakeOpened(), ElementsAre("dialog TrialsResult"));
  EXPECT_EQ(Top().Text.Title, GoodNews("event_125_title"));
  EXPECT_EQ(Game().CivPoints, civPoints + 1);
  Close();
  ASSERT_THAT(TakeOpened(), ElementsAre("dialog WinnerGlory"));
  EXPECT_EQ(Top().Text.Text, Text("event_10_descr", 10, 10));
  Close();

  EXPECT_FALSE(Started("DorianInvasion"));
  EXPECT_FALSE(Started("DorianVictory"));
  EXPECT_FLOAT_EQ(Game().PlayerWarPowerModifier.Value(), 1.1f);
  PassTurns(CountdownTurns);
  EXPECT_FALSE(Started("WinnerGlory"));
  EXPECT_FLOAT_EQ(Game().PlayerWarPowerModifier.Value(), 1);
  EXPECT_EQ(Game().WinnerGloryEventStack, 0);
}

TEST_F(DoriansTest, ALostBattleCostsPeopleAndStoresAndTheDoriansSettle) {
  Invade();
  Muster(0);
  SetPopulation(90, 100);
  const float production = Stats().Production().CurValue.Value();
  const float culture = FromEvents(Stats().Culture());
  AwaitBattle();
  Press(1);

  ASSERT_THAT(TakeOpened(), ElementsAre("result DorianInvasion"));
  EXPECT_THAT(Top().Text.Title, HasSubstr("<color=red>"));
  EXPECT_EQ(Top().Text.Text,
            LocalizationSystem::ReplaceTags(Colored("red", Text("battle_result_status_2", -40)) + "\n" +
                                            Colored("red", Text("battle_result_status_3", -100))));
  EXPECT_FLOAT_EQ(Stats().Population().CurValue.Value(), 50);
  EXPECT_FLOAT_EQ(Stats().Production().CurValue.Value(), production - 100);
  Close();

  ASSERT_THAT(TakeOpened(), ElementsAre("dialog TrialsResult"));
  EXPECT_EQ(Top().Text.Title, BadNews("event_125_title_2"));
  EXPECT_EQ(Top().Text.Text, Text("event_125_descr_2") + " " + Text("event_125_descr_4"));
  Close();
  ASSERT_THAT(TakeOpened(), ElementsAre("dialog DorianVictory"));
  EXPECT_EQ(Top().Text.Text, Text("event_27_descr", "30", 10));
  Close();

  EXPECT_EQ(Game().TrialStatus[Trial::Dorians], TrialOutcome::Failed);
  EXPECT_FALSE(Started("WinnerGlory"));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), culture - 0.3f);
  PassTurns(CountdownTurns);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), culture);
}

TEST_F(DoriansTest, GivingWayDuringTheCountdownEndsTheInvasionAtOnce) {
  Invade();
  SetPopulation(90, 100);
  PassTurns(3);
  TapIcon("DorianInvasion");
  ASSERT_THAT(TakeOpened(), ElementsAre("battle DorianInvasion"));
  Press(2);

  EXPECT_THAT(TakeOpened(), ElementsAre("dialog TrialsResult"));
  EXPECT_FALSE(Started("DorianInvasion"));
  EXPECT_FALSE(Battles().HasBattleContext("25"));
  EXPECT_EQ(Game().TrialStatus[Trial::Dorians], TrialOutcome::Failed);
  EXPECT_FLOAT_EQ(Stats().Population().CurValue.Value(), 50);
  Close();
  EXPECT_THAT(TakeOpened(), ElementsAre("dialog DorianVictory"));
  Close();
  // Aborted, so its end does not call it back.
  PassTurns(CountdownTurns);
  EXPECT_THAT(TakeOpened(), IsEmpty());
  EXPECT_FALSE(_windows.Top());
}

TEST_F(DoriansTest, TheSameArmyComesAfterALoadAndTheGloryEndsAfterOne) {
  Invade();
  PassTurns(4);
  SaveLoadAndRestart();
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
  ASSERT_TRUE(Started("WinnerGlory"));

  SaveLoadAndRestart();
  EXPECT_EQ(Game().WinnerGloryEventStack, 1);
  EXPECT_FLOAT_EQ(Game().PlayerWarPowerModifier.Value(), 1.1f);
  PassTurns(CountdownTurns);
  EXPECT_FALSE(Started("WinnerGlory"));
  EXPECT_FLOAT_EQ(Game().PlayerWarPowerModifier.Value(), 1);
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
  ASSERT_THAT(TakeOpened(), ElementsAre("cards DorianDefeat"));
  EXPECT_EQ(Top().Cards[2].Effect, Text("event_28_action_3_effect", 50, 10, 10));
  Press(3);

  EXPECT_EQ(Stats().Population().MaxValue.Value(), GetParam().LimitAfter);
  EXPECT_FLOAT_EQ(Stats().Population().CurValue.Value(), GetParam().PeopleAfter);
  EXPECT_THAT(TakeOpened(), ElementsAre("dialog NewSlaves"));
  EXPECT_EQ(Top().Text.Text, Text("event_30_descr", "10", 10));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Production()), production + 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Populations, CaptivesTest,
                         testing::Values(Captives{95, 145, 145}, Captives{40, 100, 90}));

TEST_F(DoriansTest, EnvoysReachOnlyTheFreeCitiesThatHaveAppeared) {
  Begin("athens");
  DiplomacySystem& diplomacy = Diplomacy();
  const auto relation = [&](std::string_view id) { return diplomacy.RequireCity(id).RelationToPlayer; };
  CityContext& sparta = diplomacy.RequireCity("sparta");
  sparta.Unlocked.SetValue(true);
  sparta.Status = CityStatus::Independent;
  CityContext& thebes = diplomacy.RequireCity("thebes");
  thebes.Unlocked.SetValue(false);
  thebes.Status = CityStatus::Independent;
  CityContext& corinth = diplomacy.RequireCity("corinth");
  corinth.Unlocked.SetValue(true);
  corinth.Status = CityStatus::Colony;
  const float spartans = relation("sparta");
  const float thebans = relation("thebes");
  const float corinthians = relation("corinth");
  const float athenians = diplomacy.FindCityContext("athens") ? relation("athens") : 0;

  Engine().ShowEventInQueue("DorianDefeat");
  EXPECT_EQ(Top().Cards[3].Effect, Text("event_28_action_4_effect", 2));
  Press(4);

  EXPECT_FLOAT_EQ(relation("sparta"), spartans + 2);
  EXPECT_FLOAT_EQ(relation("thebes"), thebans);
  EXPECT_FLOAT_EQ(relation("corinth"), corinthians);
  if (diplomacy.FindCityContext("athens")) EXPECT_FLOAT_EQ(relation("athens"), athenians);
}

class GloryTest : public DoriansTest {
 protected:
  GloryTest() { Begin("athens"); }
};

TEST_F(GloryTest, ASecondWinLengthensItAndItsEndTakesTheWholeStack) {
  Engine().RunEventInQueue("WinnerGlory");
  ASSERT_THAT(TakeOpened(), ElementsAre("dialog WinnerGlory"));
  EXPECT_EQ(Top().Text.Text, Text("event_10_descr", 10, 10));
  Close();
  PassTurns(4);

  Engine().RunEventInQueue("WinnerGlory");
  EXPECT_THAT(TakeOpened(), IsEmpty());
  EXPECT_EQ(Engine().GetEventDuration("WinnerGlory"), 16);
  EXPECT_EQ(Game().WinnerGloryEventStack, 1);
  EXPECT_FLOAT_EQ(Game().PlayerWarPowerModifier.Value(), 1.1f);

  // An abort leaves its bonus, so a new run stacks on it.
  Engine().AbortEvent("WinnerGlory");
  Engine().RunEventInQueue("WinnerGlory");
  EXPECT_EQ(Top().Text.Text, Text("event_10_descr", 20, 10));
  Close();
  EXPECT_FLOAT_EQ(Game().PlayerWarPowerModifier.Value(), 1.2f);
  PassTurns(10);
  EXPECT_FALSE(Started("WinnerGlory"));
  EXPECT_EQ(Game().WinnerGloryEventStack, 0);
  EXPECT_FLOAT_EQ(Game().PlayerWarPowerModifier.Value(), 1);
}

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
  CloseAll();
  EXPECT_FLOAT_EQ(FromEvents(stat), before + GetParam().Amount);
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
