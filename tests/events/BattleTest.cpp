/*
 * Checks the arithmetic of combat: who wins, how many fall on both sides, whose soldiers are taken
 * away, and which text describes the outcome. Fight writes both sides into the event's battle and
 * runs the combat directly, so the event itself need not be started. The player's losses come off
 * the army stat and not merely off the figures in the battle, which is why Muster sets that stat
 * first. The wording, the enemy's growth, Rome's army and the shields are tested through static
 * functions that need no battle.
 */
#include "events/EventTest.h"
#include "services/LocalizationSystem.h"

namespace halcyon {
namespace {

using testing::IsEmpty;

class BattleTest : public EventTest {
 protected:
  BattleTest() {
    // The events are defined before Play, because Play builds the engine over the list of records.
    // Their ids, 25 and 33, are the keys under which their battles are kept.
    _invasion = &Define("DorianInvasion", 5, "25");
    _persians = &Define("PersianInvasion", 5, "33");
    Play("athens");
    // Only the player fights, unless a test sends an ally.
    for (CityContext& city : State().Cities) city.Army.SetValue(0);
  }

  // The maximum is raised first to leave room for the armies used here. The stat is written
  // directly, so the army and the alliance's power are recomputed afterwards.
  static void Muster(float army) {
    Game().ArmyMaxRaw.SetValue(1000);
    Stats().Army().CurValue.SetValue(army);
    Stats().CalculateArmy();
    Diplomacy().UpdateAlliancePower();
  }
  static float Soldiers() { return Stats().Army().CurValue.Value(); }
  static BattleSide Side(float power, float army, bool isPlayer) {
    return {.Power = power, .Army = army, .IsPlayer = isPlayer};
  }
  // The sides are written through the reference into the stored battle, where ExecuteCombat finds
  // them. A battle left from an earlier call is reused and overwritten, since combat does not
  // remove it.
  BattleResult Fight(const GameEvent& event, const BattleSide& attacker, const BattleSide& defender) {
    BattleContext& battle = Battles().GetOrCreateEventBattle(event.Id);
    battle.Attacker = attacker;
    battle.Defender = defender;
    return Battles().ExecuteCombat(event);
  }

  // These do not own the events; the fixture keeps the records alive.
  const GameEvent* _invasion;
  const GameEvent* _persians;
};

TEST_F(BattleTest, AWeakerAttackerLosesAllAndKillsByItsShareOfPower) {
  Muster(50);
  Game().WithoutSigesTurns = 12;
  // The loser loses its whole army, here 20. The winner loses that number times the loser's power
  // over its own: 20 * 30 / 60 = 10, which leaves the player 40 of 50.
  const BattleResult result = Fight(*_invasion, Side(30, 20, false), Side(60, 50, true));
  EXPECT_TRUE(result.IsPlayerWin);
  EXPECT_EQ(result.PlayerArmy, 50);
  EXPECT_EQ(result.PlayerCasualty, 10);
  EXPECT_EQ(result.EnemyCasualty, 20);
  EXPECT_EQ(Game().WithoutSigesTurns, 0) << "the player defended";
  EXPECT_EQ(Soldiers(), 40);
  EXPECT_EQ(BattleSystem::GetBattleResult(10, 20, false, false, true), Text("battle_result_1"));
  EXPECT_TRUE(Battles().HasBattleContext("25")) << "the event removes its battle itself";
}

TEST_F(BattleTest, APlayerWhoAttacksAStrongerCityLosesHisWholeArmy) {
  Muster(100);
  Game().WithoutSigesTurns = 12;
  // The same rule with the player as the loser: all 100 fall, and the city loses 100 * 90 / 120 =
  // 75. The count of turns without a siege stays at 12, because the player attacked.
  const BattleResult result = Fight(*_invasion, Side(90, 100, true), Side(120, 150, false));
  EXPECT_FALSE(result.IsPlayerWin);
  EXPECT_EQ(result.PlayerArmy, 100);
  EXPECT_EQ(result.PlayerCasualty, 100);
  EXPECT_EQ(result.EnemyCasualty, 75);
  EXPECT_EQ(Game().WithoutSigesTurns, 12);
  EXPECT_EQ(Soldiers(), 0);
  EXPECT_EQ(BattleSystem::GetBattleResult(100, 75, false, true, false), Text("battle_result_6"));
}

TEST_F(BattleTest, PowersEqualToTheLastSoldierGoToThePlayer) {
  Muster(30);
  // Both powers come to 50 in whole numbers, so the player wins the tie. The casualties still go
  // by the exact powers, and 50.4 is the weaker side, so the winner loses everyone.
  BattleResult result = Fight(*_invasion, Side(50.9f, 40, false), Side(50.4f, 30, true));
  EXPECT_TRUE(result.IsPlayerWin);
  EXPECT_EQ(result.PlayerCasualty, 30) << "though the weaker side loses its army";
  EXPECT_FLOAT_EQ(result.EnemyCasualty, 30 * 50.4f / 50.9f);
  EXPECT_EQ(Soldiers(), 0);

  Muster(30);
  // Powers that are equal even before rounding cost neither side a soldier.
  result = Fight(*_invasion, Side(50, 40, true), Side(50, 30, false));
  EXPECT_TRUE(result.IsPlayerWin);
  EXPECT_EQ(result.PlayerCasualty, 0);
  EXPECT_EQ(result.EnemyCasualty, 0);
  EXPECT_EQ(Soldiers(), 30);
}

TEST_F(BattleTest, ABattleThatNoEventWaitsForIsNotFought) {
  Muster(30);
  // Fight is not used here, so no battle exists under id 25. The combat logs an error and returns
  // an empty result, and the army is left alone.
  const BattleResult result = Battles().ExecuteCombat(*_invasion);
  EXPECT_TRUE(TakeLog(LogType::Error, "Missing event in combat queue: 25"));
  EXPECT_FALSE(result.IsPlayerWin);
  EXPECT_EQ(result.PlayerArmy, 0);
  EXPECT_EQ(Soldiers(), 30);
}

TEST_F(BattleTest, AnEventHasOneBattleAtATime) {
  BattleContext& battle = Battles().GetOrCreateEventBattle("25");
  EXPECT_EQ(&Battles().GetOrCreateEventBattle("25"), &battle);
  // Removing a battle that does not exist leaves the others in place.
  Battles().RemoveEventBattle("33");
  EXPECT_EQ(State().EventBattles.size(), 1);
  Battles().RemoveEventBattle("25");
  EXPECT_FALSE(Battles().HasBattleContext("25"));
  EXPECT_THAT(State().EventBattles, IsEmpty());
}

// A tactic with the soldiers that Larissa, out of 40, and the player, out of 100, should have left
// after it.
struct Tactic {
  PersianTactic Chosen;
  float Larissa;
  float Player;
};

TEST_F(BattleTest, GreeceBleedsAgainstPersiaByTheTacticChosen) {
  const Tactic tactics[] = {{PersianTactic::None, 40, 100},
                            {PersianTactic::BesideAllies, 20, 20},
                            {PersianTactic::WholeOfGreece, 0, 40},
                            {PersianTactic::Alone, 40, 0}};
  for (const Tactic& tactic : tactics) {
    SCOPED_TRACE(static_cast<int>(tactic.Chosen));
    // Both armies are refilled for each row, because the fight before has reduced them. Larissa is
    // the one other city with soldiers, so it alone can share the losses. The 100 fallen split
    // into 20 + 80 beside the allies, 40 + 60 with the whole of Greece and 0 + 100 alone; without
    // a tactic nobody is taken.
    Diplomacy().RequireCity("larissa").Army.SetValue(40);
    Muster(100);
    Blackboard().PersianTactics = tactic.Chosen;
    Fight(*_persians, Side(200, 50, false), Side(100, 100, true));
    EXPECT_EQ(Diplomacy().RequireCity("larissa").Army.Value(), tactic.Larissa);
    EXPECT_EQ(Soldiers(), tactic.Player);
  }
}

TEST_F(BattleTest, AFallenShareOfNoSoldiersIsNone) {
  Diplomacy().RequireCity("larissa").Army.SetValue(40);
  Muster(50);
  Blackboard().PersianTactics = PersianTactic::WholeOfGreece;
  // The defender has power but no soldiers, so a fallen share of them would mean dividing by zero.
  // No loss may reach Larissa from that, while the player still loses his own 50.
  const BattleResult result = Fight(*_persians, Side(100, 50, true), Side(200, 0, false));
  EXPECT_EQ(result.PlayerCasualty, 50);
  EXPECT_EQ(Diplomacy().RequireCity("larissa").Army.Value(), 40);
  EXPECT_EQ(Soldiers(), 0);
}

// A row of the table below. X and Y are casualties or powers depending on IsPredict, and Key is
// the number that ends the expected text's name.
struct Wording {
  float X;
  float Y;
  bool IsPredict;
  bool IsPlayerAttacker;
  bool IsPlayerWin;
  int Key;
};

TEST_F(BattleTest, TheOutcomeIsWordedByHowTheCasualtiesOrPowersCompare) {
  // The words change where the larger number is 1.25, 1.5 and 1.75 times the smaller. For a won
  // battle 16 / 10 = 1.6 lies between the upper two and gives 2, while 20 / 10 is past the last
  // and gives 1. Zero casualties on either side count as the extreme case, and 9 and 10 are for a
  // winner who lost more and a loser who lost less.
  const Wording wordings[] = {
      // Won: the player's casualties, then the enemy's.
      {10, 20, false, true, true, 1},
      {10, 0, false, true, true, 1},
      {10, 16, false, true, true, 2},
      {10, 13, false, true, true, 3},
      {10, 10, false, true, true, 4},
      {10, 9, false, true, true, 9},
      // Exactly at a threshold the milder word holds.
      {10, 17.5f, false, true, true, 2},
      {10, 12.5f, false, true, true, 4},
      // Lost.
      {0, 5, false, true, false, 8},
      {5, 10, false, true, false, 10},
      {18, 10, false, true, false, 8},
      {16, 10, false, true, false, 7},
      {13, 10, false, true, false, 6},
      {12, 10, false, true, false, 5},
      {17.5f, 10, false, true, false, 7},
      {10, 10, false, true, false, 5},
      // Foreseen: the enemy's power, then the player's.
      {50.9f, 50.4f, true, true, false, 5},
      {50.9f, 50.4f, true, false, false, 4},
      {10, 18, true, false, false, 1},
      {10, 16, true, false, false, 2},
      {10, 13, true, false, false, 3},
      {10, 12, true, false, false, 4},
      {18, 10, true, false, false, 8},
      {16, 10, true, false, false, 7},
      {13, 10, true, false, false, 6},
      {12, 10, true, false, false, 5},
      {10, 17.5f, true, false, false, 2},
      {15, 10, true, false, false, 6},
  };
  for (const Wording& w : wordings) {
    SCOPED_TRACE(testing::Message() << w.X << " against " << w.Y << (w.IsPredict ? ", foreseen" : ""));
    EXPECT_EQ(BattleSystem::GetBattleResult(w.X, w.Y, w.IsPredict, w.IsPlayerAttacker, w.IsPlayerWin),
              Text("battle_result_" + std::to_string(w.Key)));
  }
}

TEST_F(BattleTest, EnemiesGrowStrongerWithTheTurns) {
  Game().Turn.SetValue(42);
  // The modifier is the turn times a rate for the army and the kind of battle: 42 * 0.012 = 0.504
  // here, then 42 * 0.005, 42 * 0.008 and 42 * 0.01. A None in either place gives zero.
  EXPECT_FLOAT_EQ(BattleSystem::GetEnemyPowerModifier(ArmyType::Pro, BattleType::Defense), 0.504f);
  EXPECT_FLOAT_EQ(BattleSystem::GetEnemyPowerModifier(ArmyType::Militia, BattleType::Attack), 0.21f);
  EXPECT_FLOAT_EQ(BattleSystem::GetEnemyPowerModifier(ArmyType::Militia, BattleType::Defense), 0.336f);
  EXPECT_FLOAT_EQ(BattleSystem::GetEnemyPowerModifier(ArmyType::Pro, BattleType::Attack), 0.42f);
  EXPECT_EQ(BattleSystem::GetEnemyPowerModifier(ArmyType::None, BattleType::Defense), 0);
  EXPECT_EQ(BattleSystem::GetEnemyPowerModifier(ArmyType::Pro, BattleType::None), 0);
}

struct Legions {
  const char* Home;
  DifficultyLevel Difficulty;
  float Rome;
  float Defenders;
};

TEST_F(BattleTest, RomesLegionsGrowWithTheTurnsAndTheDifficulty) {
  // Rome's army is a base number times 20 plus the same number times 25, so Corinth on Easy gives
  // 300 * 45 = 13500. The base depends on the home city on Easy and Normal, while the two Hard
  // rows share 400.
  const Legions legions[] = {
      {"corinth", DifficultyLevel::Easy, 300 * 20 + 7500, 10000},
      {"athens", DifficultyLevel::Easy, 320 * 20 + 8000, 10000},
      {"corinth", DifficultyLevel::Normal, 330 * 20 + 8250, 15000},
      {"sparta", DifficultyLevel::Normal, 340 * 20 + 8500, 15000},
      {"corinth", DifficultyLevel::Hard, 400 * 20 + 10000, 15000},
      {"athens", DifficultyLevel::Hard, 400 * 20 + 10000, 15000},
  };
  for (const Legions& expected : legions) {
    SCOPED_TRACE(expected.Home);
    Play(expected.Home, expected.Difficulty);
    Game().Turn.SetValue(100);
    const auto [rome, defenders] = BattleSystem::CalculateRomeArmy();
    EXPECT_EQ(rome.Army, expected.Rome);
    EXPECT_EQ(rome.Modifier, 2);
    EXPECT_EQ(rome.Power, 2 * expected.Rome);
    EXPECT_EQ(defenders.Army, expected.Defenders);
    EXPECT_FLOAT_EQ(defenders.Modifier, 2.2f);
    // The defenders' power is cut down to a whole number, so the expected value needs the same
    // floor.
    EXPECT_EQ(defenders.Power, std::floor(expected.Defenders * 2.2f));
    EXPECT_FALSE(rome.IsPlayer || defenders.IsPlayer);
  }
}

TEST_F(BattleTest, ShieldsAreNamedAfterTheirPictures) {
  EXPECT_EQ(BattleSystem::GetShield(Shield::Huns).Name, "shields/huns");
  EXPECT_EQ(BattleSystem::GetShield(9).Name, "shields/empire");
  // A number without a shield logs an error and gives one with an empty name.
  EXPECT_EQ(BattleSystem::GetShield(10).Name, "");
  EXPECT_TRUE(TakeLog(LogType::Error, "Unknown shield: 10"));
}

}  // namespace
}  // namespace halcyon
