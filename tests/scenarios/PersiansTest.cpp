/*
 * Fights the Persian war through its windows, from the invasion on turn 42 to the events that its
 * outcome leaves behind. Invade opens the war, Arm fixes the soldiers on the Greek side, and
 * AwaitTactics passes the countdown until a tactic must be chosen. The tactic decides which
 * soldiers meet, and the result sets the trial, the losses and the chain of windows that Follow
 * records. Arm has to come after Invade, which begins a new game. The later tests run the
 * aftermath events directly and check what ends with them and what remains.
 */
#include <array>
#include <cmath>
#include <vector>

#include "scenarios/EventPatterns.h"
#include "scenarios/StoryTest.h"
#include "services/Colored.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;

// Both the countdown to the battle and the events that follow it last this long.
constexpr int CountdownTurns = 10;

class PersiansTest : public StoryTest {
 protected:
  // The war as the turn's script starts it; its window opens at once.
  void Invade(std::string_view home = "athens", DifficultyLevel difficulty = DifficultyLevel::Normal) {
    // A failed ASSERT below ends this helper alone, and the test that called it goes on.
    Begin(home, difficulty);
    Game().Turn.SetValue(42);
    ASSERT_TRUE(Engine().RunEventInQueue("PersianInvasion"));
    ASSERT_EQ(Showing(), "battle PersianInvasion");
  }
  // The city's soldiers and their defence, and Greek cities with this many soldiers in all, all of them in Larissa.
  // Solon's laws come to Athens in the middle of the war, and add to its gold while they last.
  static float SolonsGold() { return Engine().IsEventStarted("Solon") ? 0.1f : 0; }
  static void Arm(float army, float defense, float greece) {
    // Every city is emptied first, so that Larissa's number is the whole of Greece's army and its
    // losses can be read from that one city.
    for (CityContext& city : Diplomacy().Contexts()) city.Army.SetValue(0);
    Diplomacy().RequireCity("larissa").Army.SetValue(greece);
    Game().PlayerDefenseModifier.SetValue(defense);
    Muster(army);
  }
  // Counts the march down until the choice of tactic opens by itself.
  void AwaitTactics(int turns = CountdownTurns) {
    // A test that has already let some turns go by passes only the rest, as the one with a load
    // does with 10 - 4 = 6.
    CloseAll();
    PassTurns(turns);
    ASSERT_EQ(Showing(), "cards PersianTactics");
  }
  // Closes each window as it opens, and names them.
  std::vector<std::string> Follow() {
    // The window showing at the call is the first one named, so a check of its contents must come
    // before this. Ten windows are the most it closes, which ends the loop should one keep
    // returning.
    std::vector<std::string> shown;
    for (int windows = 0; Top() && windows < 10; ++windows) {
      shown.push_back(Showing());
      Close();
    }
    return shown;
  }
  // Asking for the battle creates it when there is none, so whether it still exists has to be
  // checked with HasBattleContext instead.
  static const BattleContext& Battle() { return Battles().GetOrCreateEventBattle("33"); }
  static std::string Number(float value) { return Texts().ReplaceNumber(value); }
};

struct PersianArmy {
  DifficultyLevel Difficulty;
  float Army;
  // The army times the modifier of 1.42, which is the same on every difficulty: 1500 x 1.42 =
  // 2130.
  float Power;
};

class PersianArmyTest : public PersiansTest, public testing::WithParamInterface<PersianArmy> {};

TEST_P(PersianArmyTest, MarchesOnGreeceAndCanOnlyBeWatchedOrGivenUpDuringItsCountdown) {
  Invade("athens", GetParam().Difficulty);
  EXPECT_FLOAT_EQ(Blackboard().PersianArmy, GetParam().Army);
  EXPECT_FLOAT_EQ(Blackboard().PersianArmyMod, 1.42f);
  EXPECT_FLOAT_EQ(Blackboard().PersianPower, GetParam().Power);
  EXPECT_EQ(Blackboard().PersianShield, 1);
  const BattleSide& persians = Battle().Attacker;
  EXPECT_EQ(persians.NameId, "event_33_enemy_name");
  EXPECT_EQ(persians.Shield, BattleSystem::GetShield(Shield::Persians));
  EXPECT_FLOAT_EQ(persians.Army, GetParam().Army);
  EXPECT_FLOAT_EQ(persians.Modifier, 1.42f);
  EXPECT_FLOAT_EQ(persians.Power, GetParam().Power);

  EXPECT_EQ(Title(), BadNews("event_33_title"));
  EXPECT_EQ(Message(), Text("event_33_descr", "30", 10)) << "it tells what a defeat costs";
  // The first card stays shut for as long as the countdown runs, while the second, which gives the
  // war up, is open from the start.
  EXPECT_FALSE(Card(1).Enabled());
  EXPECT_TRUE(Card(2).Enabled());
  EXPECT_EQ(Card(1).message()->Text(), Text("event_25_action_1_effect", 10, 10));
  EXPECT_EQ(Card(2).message()->Text(), Text("event_25_action_2_effect") + "\n" + Text("event_25_action_3_effect"));
  Close();

  // The icon shows the Greeks as they stand now, whatever the alliance holds.
  Arm(300, 1.5f, 1000);
  // Opening the window again brings the Greek side up to date: 300 of the city and 1000 of Larissa
  // make 1300, and 1300 x 1.5 = 1950.
  TapIcon("PersianInvasion");
  ASSERT_EQ(Showing(), "battle PersianInvasion");
  const BattleSide& greeks = Battle().Defender;
  EXPECT_EQ(greeks.NameId, "event_33_greece_name");
  EXPECT_EQ(greeks.Shield, Home().CityBannerIcon);
  EXPECT_TRUE(greeks.IsPlayer);
  EXPECT_FLOAT_EQ(greeks.Army, 1300);
  EXPECT_FLOAT_EQ(greeks.Modifier, 1.5f);
  EXPECT_FLOAT_EQ(greeks.Power, 1950);
  EXPECT_FALSE(Card(1).Enabled());
  Close();
  // Closing the window is no answer, so the war goes on.
  EXPECT_TRUE(Started("PersianInvasion"));
}

INSTANTIATE_TEST_SUITE_P(Difficulties, PersianArmyTest,
                         testing::Values(PersianArmy{DifficultyLevel::Easy, 1400, 1988},
                                         PersianArmy{DifficultyLevel::Normal, 1500, 2130},
                                         PersianArmy{DifficultyLevel::Hard, 1600, 2272}));

struct TacticsCards {
  const char* Home;
  // The share of the Persians that a lone city meets, in per cent as its title shows it. The power
  // beside it is that share of 2130: a tenth is 213, and a twentieth is 106.5, shown without its
  // fraction.
  const char* AloneRate;
  float AlonePersians;
};

class TacticsWindowTest : public PersiansTest, public testing::WithParamInterface<TacticsCards> {};

TEST_P(TacticsWindowTest, ShowsWhatEachTacticPitsAgainstThePersians) {
  Invade(GetParam().Home);
  Arm(300, 1.5f, 1000);
  AwaitTactics();
  // The engine keeps the war started until its battle is fought.
  EXPECT_TRUE(Started("PersianInvasion"));
  // There is no way out of this window but one of its four cards.
  EXPECT_FALSE(Top()->closeButton()->IsInteractable());
  EXPECT_EQ(Title(), BadNews("event_33_title"));
  EXPECT_EQ(Message(), Text("event_34_descr"));

  // The city alone: 300 x 1.5; beside the allies three quarters of Greece's 1500 are added, with all of Greece all.
  EXPECT_EQ(Card(1).message()->Text(), Text("event_34_action_1_effect", Number(1575), Number(2130)));
  // The ruin is announced with its 20 per cent off the stats for 10 turns and the 40 per cent of
  // the people that other cities lose.
  EXPECT_EQ(Card(2).message()->Text(), Text("event_34_action_1_effect", Number(1950), Number(2130)) + "\n" +
                                           Text("event_34_action_2_effect", "20", 10, "40"))
      << "the ruin of Greece comes with it";
  EXPECT_EQ(Card(3).title()->Text(), Text("event_34_action_3_title", GetParam().AloneRate));
  EXPECT_EQ(Card(3).message()->Text(), Text("event_34_action_5_effect", Number(450), Number(GetParam().AlonePersians)));
  EXPECT_EQ(Card(4).message()->Text(), Text("event_34_action_4_effect"));
  for (int card = 1; card <= 4; ++card) EXPECT_TRUE(Card(card).Enabled()) << card;
}

INSTANTIATE_TEST_SUITE_P(Homes, TacticsWindowTest,
                         testing::Values(TacticsCards{"athens", "5", 106}, TacticsCards{"corinth", "5", 106},
                                         TacticsCards{"sparta", "10", 213}));

struct Tactic {
  const char* Home;
  // Card 1 fights beside the allies, 2 with the whole of Greece and 3 alone. Card 4 submits
  // without a battle, so it has no row here.
  int Card;
  float Greece;
  float Army;
  bool Won;
  // What each side loses, which tells the sides that fought.
  float GreekLoss;
  float PersianLoss;
  // What Larissa, which holds the Greek army, and the city keep of their soldiers.
  float LarissaKeeps;
  float CityKeeps;
  // In the order they open, beginning with the battle's result, which is still showing when they
  // are collected.
  std::vector<std::string> Windows;
};

class TacticTest : public PersiansTest, public testing::WithParamInterface<Tactic> {};

TEST_P(TacticTest, DecidesTheSidesTheTrialAndWhatFollows) {
  const Tactic& tactic = GetParam();
  Invade(tactic.Home);
  Arm(tactic.Army, 1.5f, tactic.Greece);
  // A city with a known relation of 5, to tell whether the tactic costs friendship: fighting alone
  // takes one point, and the others take none.
  CityContext& neighbour = Diplomacy().RequireCity("olympia");
  neighbour.Unlocked.SetValue(true);
  neighbour.Status = CityStatus::Independent;
  neighbour.RelationToPlayer = 5;
  AwaitTactics();
  Press(tactic.Card);

  ASSERT_EQ(Showing(), "result PersianInvasion");
  // The Persians attack, so the first army is theirs and the second is the Greeks'. Losses are
  // shown as negative numbers.
  EXPECT_THAT(Screens().battleResult()->army1()->Text(), HasSubstr(Text("battle_army", Number(-tactic.PersianLoss))));
  EXPECT_THAT(Screens().battleResult()->army2()->Text(), HasSubstr(Text("battle_army", Number(-tactic.GreekLoss))));
  const bool alone = tactic.Card == 3;
  // Starts as the line of a defeat, and a victory replaces it. A second green line joins only when
  // others fought beside the city.
  std::string status = Colored("red", Text("battle_result_status_9"));
  if (tactic.Won) {
    status = Colored("green", Text("battle_result_status_1"));
    if (!alone) status += "\n" + Colored("green", Text("battle_result_status_8"));
  }
  EXPECT_EQ(Message(), LocalizationSystem::ReplaceTags(status));
  // The blackboard keeps the tactic under the same number as its card.
  EXPECT_EQ(static_cast<int>(Blackboard().PersianTactics), tactic.Card);
  EXPECT_EQ(Game().TrialStatus[Trial::Persians], tactic.Won ? TrialOutcome::Won : TrialOutcome::Failed);
  EXPECT_EQ(Blackboard().TrialIndex, 2);
  // Greece loses its share of the fallen, half of it beside the allies and none of it to a city fighting alone;
  // the city loses the rest.
  EXPECT_FLOAT_EQ(Diplomacy().RequireCity("larissa").Army.Value(), tactic.LarissaKeeps);
  EXPECT_FLOAT_EQ(Stats().Army().CurValue.Value(), tactic.CityKeeps);

  EXPECT_THAT(Follow(), ElementsAreArray(tactic.Windows));
  EXPECT_FALSE(Started("PersianInvasion"));
  // The battle goes with the war, so a later one cannot pick up its old sides.
  EXPECT_FALSE(Battles().HasBattleContext("33"));
  EXPECT_FLOAT_EQ(neighbour.RelationToPlayer, alone ? 4 : 5);
  if (tactic.Won) {
    EXPECT_TRUE(TakeLog(LogType::Warning, " achiv2ach "));
  }
}

// The city's soldiers fight at a defence of 1.5 against 1500 Persians of power 2130. The winner loses its army
// times the loser's power over its own, or no more than the loser's army scaled the same way.
INSTANTIATE_TEST_SUITE_P(
    Tactics, TacticTest,
    testing::Values(
        // 1800 soldiers of power 450 + 3000 x 0.75 = 2700.
        Tactic{"athens",
               1,
               2000,
               300,
               true,
               1183,
               1500,
               1343,
               0,
               {"result PersianInvasion", "dialog PeopleGlory", "dialog TrialsResult", "dialog WinnerGlory"}},
        // 1050 of power 1575: three quarters of Greece are not enough, where the whole would have been.
        Tactic{"athens",
               1,
               1000,
               300,
               false,
               1050,
               776,
               500,
               0,
               {"result PersianInvasion", "dialog TrialsResult", "dialog PersianVictory"}},
        // 2300 of power 3450.
        Tactic{"athens",
               2,
               2000,
               300,
               true,
               926,
               1500,
               1195,
               179,
               {"result PersianInvasion", "dialog PeopleGlory", "dialog TrialsResult", "dialog WinnerGlory",
                "dialog PersianGreeceRuined"}},
        // 1300 of power 1950.
        Tactic{
            "athens",
            2,
            1000,
            300,
            false,
            1300,
            1190,
            0,
            0,
            {"result PersianInvasion", "dialog TrialsResult", "dialog PersianVictory", "dialog PersianGreeceRuined"}},
        // 100 of power 150 against 75 Persians of power 106.5.
        Tactic{"athens",
               3,
               5000,
               100,
               true,
               53,
               75,
               5000,
               47,
               {"result PersianInvasion", "dialog TrialsResult", "dialog WinnerGlory"}},
        // A war city meets a tenth of them, 150 of power 213, which the same 100 cannot beat.
        Tactic{"sparta",
               3,
               5000,
               100,
               false,
               100,
               70,
               5000,
               0,
               {"result PersianInvasion", "dialog TrialsResult", "dialog PersianVictory"}}));

TEST_F(PersiansTest, SubmittingCostsNothingButTheTribute) {
  for (const bool early : {true, false}) {
    SCOPED_TRACE(early ? "during the countdown" : "as the tactic");
    // Begins a new game on each pass, so that the first surrender leaves no mark on the second.
    Invade();
    Arm(300, 1.5f, 1000);
    const float gold = FromEvents(Stats().Gold());
    if (early) {
      Close();
      PassTurns(3);
      TapIcon("PersianInvasion");
      // The second card of the countdown and the fourth of the tactics are the same surrender, and
      // both must lead to the same checks.
      Press(2);
    } else {
      AwaitTactics();
      Press(4);
    }

    EXPECT_EQ(Game().TrialStatus[Trial::Persians], TrialOutcome::Failed);
    EXPECT_FALSE(Started("PersianInvasion"));
    EXPECT_FALSE(Battles().HasBattleContext("33"));
    // No battle was fought, so neither army has lost a soldier.
    EXPECT_FLOAT_EQ(Stats().Army().CurValue.Value(), 300);
    EXPECT_FLOAT_EQ(Diplomacy().RequireCity("larissa").Army.Value(), 1000);
    EXPECT_THAT(Follow(), ElementsAreArray({"dialog TrialsResult", "dialog PersianVictory"}));
    // Solon's laws may have arrived since the first reading, so their share is taken off before
    // the tribute of 0.3 is looked for.
    EXPECT_FLOAT_EQ(FromEvents(Stats().Gold()) - SolonsGold(), gold - 0.3f);
    if (early) {
      // Given up, the war never comes back.
      PassTurns(CountdownTurns - 3);
      EXPECT_EQ(Showing(), "none");
    }
  }
}

TEST_F(PersiansTest, TheSameWarComesAfterALoad) {
  Invade();
  Close();
  PassTurns(4);
  SaveLoad();
  ASSERT_TRUE(Started("PersianInvasion"));
  EXPECT_EQ(Engine().GetEventDuration("PersianInvasion"), CountdownTurns - 4);
  // The strength must return both on the blackboard and in the battle's attacker, which the fight
  // reads.
  EXPECT_FLOAT_EQ(Blackboard().PersianPower, 2130);
  EXPECT_FLOAT_EQ(Battle().Attacker.Power, 2130);

  // The same armies as in the winning row for the whole of Greece, so the loss must again be 926.
  Arm(300, 1.5f, 2000);
  AwaitTactics(CountdownTurns - 4);
  Press(2);
  EXPECT_THAT(Screens().battleResult()->army2()->Text(), HasSubstr(Text("battle_army", Number(-926))));
  CloseAll();
  EXPECT_TRUE(TakeLog(LogType::Warning, " achiv2ach "));
  ASSERT_TRUE(Started("PersianGreeceRuined"));
  // Solon's share is left out of this reading and of the last one, since his laws may come or go
  // between them. What remains is the 0.2 that the ruin takes, and it returns when the ruin ends.
  const float gold = FromEvents(Stats().Gold()) - SolonsGold();

  SaveLoad();
  EXPECT_EQ(Blackboard().PersianTactics, PersianTactic::WholeOfGreece);
  EXPECT_EQ(Game().TrialStatus[Trial::Persians], TrialOutcome::Won);
  PassTurns(CountdownTurns);
  EXPECT_FALSE(Started("PersianGreeceRuined"));
  EXPECT_FALSE(Started("PeopleGlory"));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Gold()) - SolonsGold(), gold + 0.2f);
}

TEST_F(PersiansTest, TheRuinOfGreeceTakesPeopleFromTheOtherCitiesForGood) {
  Begin("athens");
  DiplomacySystem& diplomacy = Diplomacy();
  // An unlocked, independent city loses 40 per cent, from 1000 to 600, while the locked one below
  // keeps all its people.
  CityContext& free = diplomacy.RequireCity("larissa");
  free.Unlocked.SetValue(true);
  free.Status = CityStatus::Independent;
  free.Population.SetValue(1000);
  CityContext& unseen = diplomacy.RequireCity("olympia");
  unseen.Unlocked.SetValue(false);
  unseen.Population.SetValue(1000);

  Engine().RunEventInQueue("PersianGreeceRuined");
  ASSERT_EQ(Showing(), "dialog PersianGreeceRuined");
  EXPECT_EQ(Message(), Text("event_65_descr", "20", 10));
  Close();
  EXPECT_FLOAT_EQ(free.Population.Value(), 600);
  EXPECT_FLOAT_EQ(unseen.Population.Value(), 1000);
  // The event ends here, and with it the penalty on the stats, but the people do not come back.
  PassTurns(CountdownTurns);
  EXPECT_FALSE(Started("PersianGreeceRuined"));
  EXPECT_FLOAT_EQ(free.Population.Value(), 600);
}

struct Bonus {
  const char* Event;
  const char* Text;
  // A signed fraction. The window shows its size in per cent, so -0.3 is told as 30.
  float Amount;
  // Which of population, production, culture, fleet, army and gold it touches.
  std::array<bool, 6> Stats;
};

class PersianBonusTest : public PersiansTest, public testing::WithParamInterface<Bonus> {};

TEST_P(PersianBonusTest, IsTakenBackWhenItsEventEnds) {
  Begin("athens");
  StatSystem& stats = Stats();
  // The order must match the flags in each row, because the two are read with the same index.
  const std::array<StatContext*, 6> all{&stats.Population(), &stats.Production(), &stats.Culture(),
                                        &stats.Fleet(),      &stats.Army(),       &stats.Gold()};
  std::array<float, 6> before{};
  for (std::size_t i = 0; i < all.size(); ++i) before[i] = FromEvents(*all[i]);

  Engine().RunEventInQueue(GetParam().Event);
  ASSERT_EQ(Showing(), std::string("dialog ") + GetParam().Event);
  EXPECT_EQ(Message(), Text(GetParam().Text, Number(std::abs(GetParam().Amount) * 100), CountdownTurns));
  Close();
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Stats without a flag are compared as well, so a bonus that spills over to another stat fails
    // here.
    EXPECT_FLOAT_EQ(FromEvents(*all[i]), before[i] + (GetParam().Stats[i] ? GetParam().Amount : 0)) << i;
  }
  // One turn before the end the event must still run, and the next turn must end it. Together the
  // two checks fix its length at exactly ten turns.
  PassTurns(CountdownTurns - 1);
  EXPECT_TRUE(Started(GetParam().Event));
  PassTurns(1);
  EXPECT_FALSE(Started(GetParam().Event));
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_FLOAT_EQ(FromEvents(*all[i]), before[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Events, PersianBonusTest,
    testing::Values(Bonus{"PersianVictory", "event_37_descr", -0.3f, {false, false, false, false, false, true}},
                    Bonus{"PeopleGlory", "event_36_descr", 0.2f, {false, false, true, false, false, false}},
                    Bonus{"PersianGreeceRuined", "event_65_descr", -0.2f, {true, true, true, true, true, true}}));

}  // namespace
}  // namespace halcyon
