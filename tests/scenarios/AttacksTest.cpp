/*
 * Tests wars in both directions: a coalition marching on the player's city, and the player
 * attacking a foreign city. The first fixture sets up the turn, the generals and the foreign
 * cities. One fixture built on it provokes the coalition and lets its countdown run out, and
 * another writes an attack order to the blackboard and queues its event. The tests then press
 * buttons in the battle window and compare armies, people, stocks, relations and texts with
 * numbers worked out by hand. Random draws are scripted before the step that uses them, so the
 * order of the set-up calls matters.
 */
#include "economy/TechSystem.h"
#include "platform/Random.h"
#include "scenarios/EventPatterns.h"
#include "scenarios/StoryTest.h"
#include "services/Colored.h"
#include "services/TooltipSystem.h"
#include "world/DiplomacySystem.h"
#include "world/WarOrders.h"
#include "world/WorldMap.h"

namespace halcyon {
namespace {

using testing::HasSubstr;

// Serves as both the countdown from the start of an attack to its battle and the pause that is
// added to EnemyAttackLifetime. Several expectations add or subtract the two, so they hold only
// while both lengths are equal.
constexpr int CountdownTurns = 10;

// Athens at turn 100, where an enemy's strength grows by 0.8 (citizens) or 1.2 (professionals) in defence and by
// 0.5 or 1 in attack. Athens' freedom leaves its soldiers nine tenths of their power.
class AttacksTest : public StoryTest {
 protected:
  // Turn 100 fixes the strength growth that the expected powers are built on, so another turn
  // would change nearly all of them. Three generals leave room to see one being spent.
  void SetUp() override {
    Begin("athens");
    QuietNeighbours();
    Game().Turn.SetValue(100);
    Game().Generals.SetValue(3);
  }

  // Makes the city independent, explored and armed, but leaves its relation alone. The powers are
  // derived from the armies, so UpdateArmyPowers comes last, after the new army is in place.
  static CityContext& Meet(std::string_view id, float army, int people = 1000) {
    CityContext& city = Diplomacy().RequireCity(id);
    Diplomacy().UnlockCity(city, CityStatus::Independent, people);
    city.Explored.SetValue(true);
    city.Army.SetValue(army);
    Diplomacy().UpdateArmyPowers();
    return city;
  }
  // The drop of 10 in relation puts the city at war, so it counts towards the coalition. A city
  // that was only met defends itself alone.
  static CityContext& Enemy(std::string_view id, float army, int people = 1000) {
    CityContext& city = Meet(id, army, people);
    Diplomacy().AddCityRelationToPlayer(city, -10);
    return city;
  }
  // The lookup may create the battle it is asked for, so tests that expect a battle to be gone ask
  // HasBattleContext instead. Battle "7" is the coalition's attack and "9" is the player's.
  static const BattleContext& Battle(std::string_view id) { return Battles().GetOrCreateEventBattle(id); }
  static float Stat(const StatContext& stat) { return stat.CurValue.Value(); }
};

// The coalition's attack.

class CoalitionTest : public AttacksTest {
 protected:
  // Rhodes, a city of merchants at war with Athens, marches with half its 1000 men at 1 + 0.5 + 1 strength: 1250,
  // against Athens' 90. The attack begins at turn 100, and its battle comes at turn 110, at 1 + 0.55 + 1.
  CityContext& Threaten(float lossDraw = 0) {
    // Rhodes must be hostile and Athens weak before the turn passes, because the attack starts
    // during that turn. The draw is scripted beforehand too, as it picks the kind of loss at the
    // start of the attack. Stepping from 99 to 100 makes the first turn of the attack the one the
    // powers are worked out for.
    CityContext& rhodes = Enemy("rhodes", 1000);
    Muster(100);
    Random::Rules().Script({lossDraw});
    Game().Turn.SetValue(99);
    PassTurns(1);
    // The same turn begins the new era.
    if (Showing() == "dialog NewAgeBegins") Close();
    return rhodes;
  }
  // Passes all turns but the last, then scripts the draws, so that the earlier turns cannot use
  // them up. A caller that has already passed some turns must hand in what is left of the
  // countdown, such as 6 after 4 turns. It returns void because ASSERT_EQ needs that.
  void AwaitBattle(int turns = CountdownTurns) {
    PassTurns(turns - 1);
    // Turn 110 is a lottery turn. Athens draws a fortune of its own there, which keeps the lottery out of the battle.
    Random::Rules().Script({0, 0});
    PassTurns(1);
    ASSERT_EQ(Showing(), "battle EnemyAttacksPlayer");
  }
  // Builds the message of a lost defence. The loss is handed in as a positive number and negated
  // here, so 150 is shown as -150.
  static std::string LostWith(std::string_view key, float loss) {
    return LocalizationSystem::ReplaceTags(Colored("red", Text(key, Texts().ReplaceNumber(-loss))));
  }
};

TEST_F(CoalitionTest, AStrongerCoalitionAttacksSilentlyAndWaitsForItsCountdown) {
  CityContext& rhodes = Threaten();
  EXPECT_FLOAT_EQ(Game().CoalitionAttack.Value(), 1250);
  ASSERT_TRUE(Started("EnemyAttacksPlayer"));
  EXPECT_EQ(Showing(), "none");
  // The truce starts together with the attack and has the same length, so it reaches 0 on the turn
  // of the battle.
  EXPECT_EQ(Game().EnemyAttackLifetime, CountdownTurns);
  EXPECT_EQ(Blackboard().EnemyAttackFromCityId, "rhodes");
  EXPECT_FALSE(Blackboard().EnemyAttackAborted);

  // Opening the window early is a preview: the fight card stays disabled until the countdown ends,
  // while giving way is already possible. Closing it leaves the attack running.
  TapIcon("EnemyAttacksPlayer");
  ASSERT_EQ(Showing(), "battle EnemyAttacksPlayer");
  const BattleSide& coalition = Battle("7").Attacker;
  EXPECT_EQ(coalition.NameId, "city_name_rhodes");
  EXPECT_EQ(coalition.Shield, rhodes.Model().Icon);
  EXPECT_FLOAT_EQ(coalition.Army, 500);
  EXPECT_FLOAT_EQ(coalition.Modifier, 2.5f);
  EXPECT_FLOAT_EQ(coalition.Power, 1250);
  const BattleSide& city = Battle("7").Defender;
  EXPECT_TRUE(city.IsPlayer);
  EXPECT_EQ(city.NameId, "city_name_athens");
  EXPECT_FLOAT_EQ(city.Power, 90);
  EXPECT_EQ(Title(), BadNews("event_7_title"));
  EXPECT_FALSE(Card(1).Enabled());
  EXPECT_TRUE(Card(2).Enabled());
  EXPECT_EQ(Card(2).message()->Text(), Text("event_25_action_2_effect"));
  Close();

  // The truce runs down beside the countdown, and the countdown's end adds a new one.
  AwaitBattle();
  // Ten turns took the truce from 10 to 0, and the end of the countdown added 10 again.
  EXPECT_EQ(Game().EnemyAttackLifetime, CountdownTurns);
  // Once the battle is due, the window can only be left by choosing a card.
  EXPECT_FALSE(Top()->closeButton()->IsInteractable());
  EXPECT_TRUE(Card(1).Enabled());
}

TEST_F(CoalitionTest, AWonDefenceCostsTheCoalitionItsMarchingArmy) {
  CityContext& rhodes = Threaten();
  // The troops come after the attack has begun, since a strong Athens would not have been
  // attacked. Passing turns alone does not end the attack although 1800 now beats 1275, so the
  // battle still takes place.
  Muster(2000);
  const float population = Stat(Stats().Population());
  AwaitBattle();
  EXPECT_FLOAT_EQ(Battle("7").Attacker.Power, 1275);
  Press(1);

  ASSERT_EQ(Showing(), "result EnemyAttacksPlayer");
  // 1800 against 1275: the city loses 500 x 1275 / 1800, less than the 500 it kills but not by a quarter.
  EXPECT_EQ(Title(), Colored(TooltipSystem::TextBonusesColor, Text("battle_result_3")));
  EXPECT_EQ(Message(), LocalizationSystem::ReplaceTags(Colored("green", Text("battle_result_status_1"))));
  // 500 x 1275 / 1800 is 354.2, which counts as 354 whole men and leaves 1646.
  EXPECT_FLOAT_EQ(Stat(Stats().Army()), 2000 - 354);
  EXPECT_FLOAT_EQ(rhodes.Army.Value(), 0);
  EXPECT_FLOAT_EQ(Stat(Stats().Population()), population);
  EXPECT_FALSE(Battles().HasBattleContext("7"));
  Close();
  EXPECT_EQ(Showing(), "none");
  EXPECT_FALSE(Started("EnemyAttacksPlayer"));
  EXPECT_EQ(Game().EnemyAttackLifetime, CountdownTurns);
}

// One kind of loss: the scripted draw, the kind it must select, and the text of the result. Draws
// a quarter apart select neighbouring kinds: 0 gives 1, 0.25 gives 2, 0.5 gives 3 and 0.75 gives
// 4.
struct Loss {
  float Draw;
  int Kind;
  const char* ResultKey;
};

class CoalitionLossTest : public CoalitionTest, public testing::WithParamInterface<Loss> {
 protected:
  // 300 people, 100 goods, 40 culture and 60 gold; a construction upkeep of 12 gold.
  void Stock() {
    SetPopulation(300, 1000);
    Game().ConstructionUpkeepTotal.SetValue(12);
    Stats().Production().CurValue.SetValue(100);
    Stats().Culture().CurValue.SetValue(40);
    Stats().Gold().CurValue.SetValue(60);
  }
};

TEST_P(CoalitionLossTest, ALostBattleTakesTheDrawnLossAndNoMoreThanTheCityHas) {
  // Threaten passes a turn, which may move the stocks, so the second call puts the known amounts
  // back before they are compared.
  Stock();
  Threaten(GetParam().Draw);
  Stock();
  const BlackboardContext& board = Blackboard();
  EXPECT_EQ(board.EnemyAttackType, GetParam().Kind);
  Muster(0);
  AwaitBattle();

  // The kinds 1 to 4 use the texts 3 to 6 of the event to name what the enemy is after.
  const std::string aim = Text("event_7_descr_" + std::to_string(GetParam().Kind + 2));
  std::string loss;
  // 5 is the least loss, and also the reward expected for kind 4, where no amount is shown.
  float amount = 5;
  switch (GetParam().Kind) {
    // Half of the 300 people are at stake. For goods the demand is 120, ten times the upkeep of
    // 12, which is more than the 100 in stock.
    case 1: amount = 150, loss = "-150 [stat_popl]"; break;
    case 2: amount = 120, loss = "-120 [stat_prod]"; break;
    // Athens has researched nothing yet that costs culture, so the least loss stands.
    case 3: loss = "-5 [stat_cult]"; break;
    default: break;
  }
  EXPECT_FLOAT_EQ(board.EnemyAttackReward, amount);
  const std::string line = loss.empty() ? Text("event_7_descr_8") : LocalizationSystem::ReplaceTags(loss);
  EXPECT_EQ(Message(), Text("event_7_descr_2", "Rhodes", aim) + "\n" + Text("event_7_descr_7", line));
  Press(1);

  ASSERT_EQ(Showing(), "result EnemyAttacksPlayer");
  EXPECT_EQ(Title(), Colored(TooltipSystem::TextRequireColor, Text("battle_result_8")));
  // Kind 4 takes everything in three stocks, so its message carries no number, unlike the other
  // three.
  const std::string expected = GetParam().Kind == 4
                                   ? LocalizationSystem::ReplaceTags(Colored("red", Text("battle_result_status_12")))
                                   : LostWith(GetParam().ResultKey, amount);
  EXPECT_EQ(Message(), expected);
  const float people = GetParam().Kind == 1 ? 150 : 300;
  // The demand of 120 goods meets a stock of 100, so the stock stops at 0 rather than at -20. Kind
  // 4 empties goods, culture and gold but spares the people.
  const float goods = GetParam().Kind == 2 || GetParam().Kind == 4 ? 0 : 100;
  const float culture = GetParam().Kind == 3 ? 35 : GetParam().Kind == 4 ? 0 : 40;
  const float gold = GetParam().Kind == 4 ? 0 : 60;
  EXPECT_FLOAT_EQ(Stat(Stats().Population()), people);
  EXPECT_FLOAT_EQ(Stat(Stats().Production()), goods);
  EXPECT_FLOAT_EQ(Stat(Stats().Culture()), culture);
  EXPECT_FLOAT_EQ(Stat(Stats().Gold()), gold);
  Close();
  EXPECT_EQ(Showing(), "none");
}

INSTANTIATE_TEST_SUITE_P(Kinds, CoalitionLossTest,
                         testing::Values(Loss{0, 1, "battle_result_status_2"}, Loss{0.25f, 2, "battle_result_status_3"},
                                         Loss{0.5f, 3, "battle_result_status_11"},
                                         Loss{0.75f, 4, "battle_result_status_12"}));

TEST_F(CoalitionTest, GivingWayTakesTheLossAndLengthensTheTruce) {
  for (const bool atTheEnd : {false, true}) {
    SCOPED_TRACE(atTheEnd ? "at the end" : "during the countdown");
    // The second pass needs a fresh city without the truce and losses of the first, so the set-up
    // is run again by hand.
    SetUp();
    SetPopulation(300, 1000);
    CityContext& rhodes = Threaten();
    if (atTheEnd) {
      AwaitBattle();
    } else {
      PassTurns(3);
      TapIcon("EnemyAttacksPlayer");
    }
    const int truce = Game().EnemyAttackLifetime;
    Press(2);

    EXPECT_EQ(Showing(), "none");
    EXPECT_FALSE(Started("EnemyAttacksPlayer"));
    EXPECT_FALSE(Battles().HasBattleContext("7"));
    EXPECT_FLOAT_EQ(Stat(Stats().Population()), 150);
    // No battle was fought, so the coalition keeps its whole army.
    EXPECT_FLOAT_EQ(rhodes.Army.Value(), 1000);
    // At the end the pause is added twice: once by the countdown, once by giving way.
    EXPECT_EQ(Game().EnemyAttackLifetime, truce + CountdownTurns);
    // During the countdown, 3 turns have left 7 of the truce, and giving way makes it 17. At the
    // end, the truce stands at 0 + 10, and giving way makes it 20.
    EXPECT_EQ(Game().EnemyAttackLifetime, atTheEnd ? 2 * CountdownTurns : 2 * CountdownTurns - 3);
    PassTurns(CountdownTurns);
    EXPECT_EQ(Showing(), "none");
  }
}

TEST_F(CoalitionTest, NoAttackComesDuringTheTruceOrAgainstAnEqualDefence) {
  Enemy("rhodes", 1000);
  Muster(100);
  // The truce has to run out first: the turn that brings it from 1 to 0 still starts no attack.
  Game().EnemyAttackLifetime = 2;
  PassTurns(2);
  EXPECT_FALSE(Started("EnemyAttacksPlayer"));
  EXPECT_EQ(Game().EnemyAttackLifetime, 0);

  // An attack starts only if the coalition is strictly stronger: 1250 against 1250 does nothing,
  // 1250 against 1249 starts it.
  Game().AllianceDefense.SetValue(1250);
  PassTurns(1);
  EXPECT_FALSE(Started("EnemyAttacksPlayer"));
  Game().AllianceDefense.SetValue(1249);
  PassTurns(1);
  ASSERT_TRUE(Started("EnemyAttacksPlayer"));
  // Just as strong is not weaker: the attack goes on.
  Diplomacy().UpdateCoalitionPower();
  // The defence is copied after the coalition's power has been refreshed, since a later refresh
  // could part the two values again. Equality cannot start an attack, but it does not stop a
  // running one either.
  Game().AllianceDefense.SetValue(Game().CoalitionAttack.Value());
  Diplomacy().UpdateCityAttack();
  EXPECT_TRUE(Started("EnemyAttacksPlayer"));
}

TEST_F(CoalitionTest, DiplomacyEndsAWeakenedAttackWithATruceAndCallsOffOneAtPeace) {
  CityContext& rhodes = Threaten();
  PassTurns(2);
  Muster(2000);
  // Still at war, but no longer the stronger.
  Diplomacy().ImproveRelations(rhodes, 1);
  EXPECT_FALSE(Started("EnemyAttacksPlayer"));
  EXPECT_TRUE(Blackboard().EnemyAttackAborted);
  EXPECT_EQ(Showing(), "none");
  // Two turns have left 8 of the truce, and the aborted attack adds 10, making 18.
  EXPECT_EQ(Game().EnemyAttackLifetime, 2 * CountdownTurns - 2);
  PassTurns(CountdownTurns);
  EXPECT_EQ(Showing(), "none");

  // Peace with the leader calls the next attack off, and no truce follows.
  Muster(100);
  // Clearing the rest of the truce lets the next attack start at once.
  Game().EnemyAttackLifetime = 0;
  PassTurns(1);
  ASSERT_TRUE(Started("EnemyAttacksPlayer"));
  const int truce = Game().EnemyAttackLifetime;
  Diplomacy().AddCityRelationToPlayer(rhodes, 5);
  EXPECT_FALSE(Started("EnemyAttacksPlayer"));
  EXPECT_EQ(Game().EnemyAttackLifetime, truce);
  PassTurns(CountdownTurns);
  EXPECT_EQ(Showing(), "none");
}

TEST_F(CoalitionTest, AnAttackWhoseLeaderIsGoneIsCalledOff) {
  Threaten();
  State().Cities.Remove(Diplomacy().RequireCity("rhodes"));
  // The attack is still listed when its leader vanishes. Its window then falls back to a plain
  // dialog without a battle, and the next turn removes the event.
  TapIcon("EnemyAttacksPlayer");
  ASSERT_EQ(Showing(), "dialog EnemyAttacksPlayer");
  EXPECT_EQ(Message(), Text("event_7_descr_9"));
  Close();
  PassTurns(1);
  EXPECT_FALSE(Started("EnemyAttacksPlayer"));
  PassTurns(CountdownTurns);
  EXPECT_EQ(Showing(), "none");
}

TEST_F(CoalitionTest, TheSameThreatComesAfterALoad) {
  SetPopulation(300, 1000);
  Threaten();
  PassTurns(4);
  SaveLoad();
  ASSERT_TRUE(Started("EnemyAttacksPlayer"));
  // The countdown goes on from the 6 turns left instead of starting anew, and the kind and size of
  // the loss are kept rather than drawn again. The battle therefore still falls on turn 110, at
  // 1275.
  EXPECT_EQ(Engine().GetEventDuration("EnemyAttacksPlayer"), CountdownTurns - 4);
  EXPECT_EQ(Blackboard().EnemyAttackType, 1);
  EXPECT_FLOAT_EQ(Blackboard().EnemyAttackReward, 150);
  EXPECT_EQ(Blackboard().EnemyAttackFromCityId, "rhodes");

  Muster(0);
  AwaitBattle(CountdownTurns - 4);
  EXPECT_FLOAT_EQ(Battle("7").Attacker.Power, 1275);
  Press(1);
  EXPECT_EQ(Message(), LostWith("battle_result_status_2", 150));
  Close();
  EXPECT_FLOAT_EQ(Stat(Stats().Population()), 150);
}

// The player's attacks.

class PlayerAttackTest : public AttacksTest {
 protected:
  // Orders the attack as the war tab does, with no random event after it.
  static void Order(std::string_view id, AttackType type, float reward = 0, std::string rewardText = {}) {
    Random::Rules().Script({1});
    BlackboardContext& board = Blackboard();
    board.PlayerCityAttackId = id;
    board.PlayerCityAttackType = type;
    board.PlayerCityAttackReward = reward;
    board.PlayerCityAttackRewardText = std::move(rewardText);
    Engine().ShowEventInQueue("PlayerAttacksCity");
  }
  static const BattleSide& Defender() { return Battle("9").Defender; }
  static std::string Won(std::string_view key, std::string_view argument) {
    return LocalizationSystem::ReplaceTags(Colored("green", Text(key, argument)));
  }
};

struct Raid {
  const char* City;
  float Army;
  // Half the city's army at its strength alone.
  float Power;
};

class RaidTest : public PlayerAttackTest, public testing::WithParamInterface<Raid> {};

// Goes through WarOrders itself rather than Order, so it also covers how a raid fills the
// blackboard. It has to script its own draw for that reason. The case with no army shows that an
// undefended city still gets a battle and still calls up its people.
TEST_P(RaidTest, AWonRaidBringsTheBootyAndTheCityCallsUpItsPeople) {
  CityContext& city = Meet(GetParam().City, GetParam().Army);
  Muster(1000);
  const float relation = city.RelationToPlayer;
  const float production = Stat(Stats().Production());
  Game().Generals.SetValue(1);
  Random::Rules().Script({1});
  const RaidTarget& goods = WarOrders::RaidTargets[1];
  WarOrders(city).Raid(goods, "+2400 [stat_prod]");
  ASSERT_EQ(Showing(), "battle PlayerAttacksCity");

  EXPECT_EQ(Title(), GoodNews("event_9_title"));
  const std::string order = LocalizationSystem::ReplaceTags(
      Colored("green", Text("event_9_descr_6") + "\n" + Text("event_9_descr_7", "+2400 [stat_prod]")));
  EXPECT_EQ(Message(), Text("event_9_descr_1", Texts().GetCityName(GetParam().City), order));
  EXPECT_TRUE(Battle("9").Attacker.IsPlayer);
  EXPECT_FLOAT_EQ(Battle("9").Attacker.Power, Game().AllianceAttack.Value());
  EXPECT_EQ(Defender().NameId, std::string("city_name_") + GetParam().City);
  // The window shows the whole army although only half of it counts towards the power: 100 men of
  // Knossos give 50 x 1.8 = 90.
  EXPECT_FLOAT_EQ(Defender().Army, GetParam().Army);
  EXPECT_FLOAT_EQ(Defender().Power, GetParam().Power);
  EXPECT_TRUE(Card(1).Enabled());
  EXPECT_TRUE(Card(2).Enabled());
  EXPECT_TRUE(Top()->closeButton()->IsInteractable());
  Press(1);

  ASSERT_EQ(Showing(), "result PlayerAttacksCity");
  EXPECT_EQ(Message(), Won("battle_result_status_5", "+2400 [stat_prod]"));
  EXPECT_EQ(Game().Generals.Value(), 0);
  // A raid costs 5 points of relation, unless the city forgives raids as in the next test.
  EXPECT_FLOAT_EQ(city.RelationToPlayer, relation - 5);
  EXPECT_FLOAT_EQ(Stat(Stats().Production()), production + Blackboard().PlayerCityAttackReward);
  // Its army fell to the last man; then a tenth of its 1000 people took up arms.
  EXPECT_FLOAT_EQ(city.Army.Value(), 100);
  EXPECT_FLOAT_EQ(city.Population.Value(), 900);
  EXPECT_FALSE(Battles().HasBattleContext("9"));
  Close();
  EXPECT_EQ(Showing(), "none");
}

// Knossos keeps citizens (1 + 0.8), Rhodes hires professionals (1 + 1.2).
INSTANTIATE_TEST_SUITE_P(Cities, RaidTest,
                         testing::Values(Raid{"knossos", 100, 90}, Raid{"rhodes", 100, 110}, Raid{"knossos", 0, 0}));

TEST_F(PlayerAttackTest, ALostAttackSpendsTheGeneralAndTheMen) {
  CityContext& rhodes = Meet("rhodes", 1000);
  rhodes.DecreaseRelationsFromRaid = false;
  const float relation = rhodes.RelationToPlayer;
  Muster(100);
  Order("rhodes", AttackType::RaidGold, 500, "+500 [stat_gold]");
  ASSERT_EQ(Showing(), "battle PlayerAttacksCity");
  EXPECT_FLOAT_EQ(Defender().Power, 1100);
  Press(1);

  ASSERT_EQ(Showing(), "result PlayerAttacksCity");
  EXPECT_EQ(Message(), LocalizationSystem::ReplaceTags(Colored("red", Text("battle_result_status_4"))));
  EXPECT_EQ(Game().Generals.Value(), 2);
  EXPECT_FLOAT_EQ(Stat(Stats().Army()), 0);
  // It forgives raids, and lost 100 x 90 / 1100 men to the 90 of Athens' strength.
  EXPECT_FLOAT_EQ(rhodes.RelationToPlayer, relation);
  EXPECT_FLOAT_EQ(rhodes.Army.Value(), 992);
  // A city that wins its defence does not call anyone up, so its people stay at 1000.
  EXPECT_FLOAT_EQ(rhodes.Population.Value(), 1000);
}

TEST_F(PlayerAttackTest, RetreatingOrClosingChangesNothing) {
  CityContext& rhodes = Meet("rhodes", 1000);
  Muster(100);
  const float relation = rhodes.RelationToPlayer;
  // Both passes share one set-up. That works only because neither way out changes anything, so the
  // second pass also checks the first.
  for (const bool retreats : {true, false}) {
    SCOPED_TRACE(retreats ? "retreat" : "close");
    Order("rhodes", AttackType::Invade);
    ASSERT_EQ(Showing(), "battle PlayerAttacksCity");
    // The card promises what turning back really costs: nothing.
    EXPECT_EQ(Card(2).message()->Text(), Text("event_9_action_2_effect"));
    retreats ? Press(2) : Close();
    EXPECT_EQ(Showing(), "none");
    EXPECT_EQ(Game().Generals.Value(), 3);
    EXPECT_FLOAT_EQ(rhodes.RelationToPlayer, relation);
    EXPECT_FLOAT_EQ(rhodes.Army.Value(), 1000);
    EXPECT_FLOAT_EQ(Stat(Stats().Army()), 100);
    EXPECT_EQ(rhodes.ConquerLevel.Value(), 0);
  }
}

TEST_F(PlayerAttackTest, AnInvasionFightsTheCoalitionAndItsLastStepTakesTheCity) {
  CityContext& rhodes = Enemy("rhodes", 1000);
  CityContext& pella = Enemy("pella", 2000);
  Muster(10'000);
  Order("rhodes", AttackType::Invade);
  // Rhodes is the target, but Pella, with the larger army, is shown as the defender and named in
  // the texts. The conquest still counts for Rhodes.
  ASSERT_EQ(Showing(), "battle PlayerAttacksCity");
  // Pella leads 3000 men at 1 + (1 + 0.8 + 1.2) / 2.
  EXPECT_EQ(Defender().NameId, "city_name_pella");
  EXPECT_EQ(Defender().Shield, pella.Model().Icon);
  EXPECT_FLOAT_EQ(Defender().Army, 3000);
  EXPECT_FLOAT_EQ(Defender().Modifier, 2.5f);
  EXPECT_FLOAT_EQ(Defender().Power, 7500);
  const std::string order =
      LocalizationSystem::ReplaceTags(Colored("green", Text("event_9_descr_2") + "\n" + Text("event_9_descr_3")));
  EXPECT_EQ(Message(), Text("event_9_descr_1", "Pella", order));
  Press(1);

  ASSERT_EQ(Showing(), "result PlayerAttacksCity");
  EXPECT_EQ(Message(), Won("battle_result_status_7", "Pella"));
  EXPECT_EQ(rhodes.ConquerLevel.Value(), 1);
  EXPECT_FLOAT_EQ(rhodes.Army.Value(), 0);
  // Pella, beaten, calls up a tenth of its 1000 people, and being Pella a fifth of the rest again.
  EXPECT_FLOAT_EQ(pella.Army.Value(), 100 + 180);
  EXPECT_FLOAT_EQ(pella.Population.Value(), 720);
  EXPECT_EQ(Game().Generals.Value(), 2);
  Close();

  // Jumps to the step before the last, so that one more won invasion makes Rhodes a colony.
  rhodes.ConquerLevel.SetValue(DiplomacySystem::ConqueredLevel - 1);
  rhodes.Army.SetValue(10);
  Order("rhodes", AttackType::Invade);
  Press(1);
  EXPECT_EQ(Message(), Won("battle_result_status_6", "Rhodes"));
  EXPECT_TRUE(rhodes.IsColony());
  Close();
}

TEST_F(PlayerAttackTest, AnAmbushCatchesThreeQuartersOfALoneCityWhateverTheFight) {
  CityContext& rhodes = Enemy("rhodes", 1000);
  Enemy("pella", 2000);
  Muster(1000);
  const float population = rhodes.Population.Value();
  Order("rhodes", AttackType::Ambush);
  ASSERT_EQ(Showing(), "battle PlayerAttacksCity");
  // A quarter of 1000 at 1 + 1.2, without its allies.
  EXPECT_EQ(Defender().NameId, "city_name_rhodes");
  EXPECT_FLOAT_EQ(Defender().Power, 550);
  Press(1);

  ASSERT_EQ(Showing(), "result PlayerAttacksCity");
  EXPECT_EQ(Message(), Won("battle_result_status_30", "Rhodes"));
  EXPECT_THAT(Screens().battleResult()->army2()->Text(), HasSubstr(Text("battle_army", "-750")));
  EXPECT_FLOAT_EQ(rhodes.Army.Value(), 250);
  // Unlike a beaten raid target, an ambushed city calls nobody up: its people stay the same and
  // the 250 survivors are its whole army.
  EXPECT_FLOAT_EQ(rhodes.Population.Value(), population);
  EXPECT_EQ(rhodes.ConquerLevel.Value(), 0);
}

TEST_F(PlayerAttackTest, ALostAmbushStillCatchesThreeQuarters) {
  CityContext& rhodes = Meet("rhodes", 1000);
  Muster(100);
  Order("rhodes", AttackType::Ambush);
  Press(1);

  // Athens' 90 against the 550 of a quarter of Rhodes: lost, yet the sleepers were cut down all the same.
  ASSERT_EQ(Showing(), "result PlayerAttacksCity");
  EXPECT_EQ(Message(), LocalizationSystem::ReplaceTags(Colored("red", Text("battle_result_status_4"))));
  EXPECT_THAT(Screens().battleResult()->army2()->Text(), HasSubstr(Text("battle_army", "-750")));
  EXPECT_FLOAT_EQ(rhodes.Army.Value(), 250);
  EXPECT_FLOAT_EQ(Stat(Stats().Army()), 0);
  EXPECT_EQ(Game().Generals.Value(), 2);
}

// Only a won attack on the city that insulted Athens avenges the insult, and at once.
TEST_F(PlayerAttackTest, BeatingTheInsultingCityAvengesTheInsult) {
  Meet("rhodes", 1000);
  Blackboard().InsultCityId = "rhodes";
  Engine().RunEventInQueue("Revenge");
  Stats().Culture().CurValue.SetValue(1000);
  const float stake = 2 * static_cast<float>(Techs().CultureReward());
  // The lost attack goes first, with 90 against 550. It must leave both the event and the culture
  // as they are, so that the won attack can then end the event and pay the stake, which is twice
  // the culture reward.
  for (const float soldiers : {100.0f, 1000.0f}) {
    const bool wins = soldiers > 100;
    Muster(soldiers);
    Order("rhodes", AttackType::Ambush);
    Press(1);
    ASSERT_EQ(Showing(), "result PlayerAttacksCity");
    Close();
    EXPECT_EQ(Started("Revenge"), !wins) << soldiers;
    EXPECT_FLOAT_EQ(Stat(Stats().Culture()), wins ? 1000 + stake : 1000) << soldiers;
  }
}

// Rome, while it rises, sends fresh legions to a beaten city; the Arabs, undivided, arm twice the people they keep.
TEST_F(PlayerAttackTest, OnTheWorldMapRomeSendsLegionsAndTheArabsArmTwiceTheirPeople) {
  // The rise of Rome must already be running when Rome is beaten, since the legions depend on it.
  ASSERT_TRUE(Engine().RunEventInQueue("RiseOfRome"));
  Close();
  ASSERT_TRUE(Started("RiseOfRome"));
  UnlockWorldMap();
  Muster(1'000'000);
  CityContext& rome = Meet("rome", 1000);
  CityContext& baghdad = Meet("baghdad", 1000);

  Order("rome", AttackType::Invade);
  Press(1);
  ASSERT_EQ(Showing(), "result PlayerAttacksCity");
  Close();
  EXPECT_FLOAT_EQ(rome.Army.Value(), 1'500'000);
  // The legions are not taken from the people of Rome, who stay at 1000.
  EXPECT_FLOAT_EQ(rome.Population.Value(), 1000);

  Order("baghdad", AttackType::Invade);
  Press(1);
  ASSERT_EQ(Showing(), "result PlayerAttacksCity");
  Close();
  // A tenth of 1000 takes up arms, then twice the 900 left at home.
  EXPECT_FLOAT_EQ(baghdad.Army.Value(), 100 + 1800);
  // Only the first tenth leaves the population. The 1800 are counted from the 900 at home but not
  // subtracted from them.
  EXPECT_FLOAT_EQ(baghdad.Population.Value(), 900);
}

TEST_F(PlayerAttackTest, AnAttackOnACityThatIsGoneOffersNoBattle) {
  Meet("rhodes", 100);
  State().Cities.Remove(Diplomacy().RequireCity("rhodes"));
  Order("rhodes", AttackType::Invade);
  ASSERT_EQ(Showing(), "dialog PlayerAttacksCity");
  EXPECT_EQ(Message(), Text("event_9_descr_8"));
  Close();
  // The attack never took place, so no general is spent.
  EXPECT_EQ(Game().Generals.Value(), 3);
}

TEST_F(PlayerAttackTest, EveryHomeSeesBothWindowsInFull) {
  for (const char* home : {"athens", "sparta", "corinth"}) {
    SCOPED_TRACE(home);
    // SetUp would begin Athens each time, so its steps are repeated here for each home.
    Begin(home);
    QuietNeighbours();
    Game().Turn.SetValue(100);
    Game().Generals.SetValue(1);
    const char* target = "pella";
    CityContext& city = Enemy(target, 1000);
    Muster(100'000);
    for (const AttackType type : {AttackType::RaidPopulation, AttackType::Invade, AttackType::Ambush}) {
      Order(target, type, 10, "+10 [stat_popl]");
      ASSERT_EQ(Showing(), "battle PlayerAttacksCity");
      EXPECT_THAT(Message(), HasSubstr(Texts().GetCityName(target)));
      // Closing the window costs nothing, so a single general is enough for all three orders.
      Close();
    }
    // Without an army the home is weaker than Pella, which brings on the coalition's attack in the
    // next turn.
    Muster(0);
    Random::Rules().Script({0.75f});
    PassTurns(1);
    TapIcon("EnemyAttacksPlayer");
    ASSERT_EQ(Showing(), "battle EnemyAttacksPlayer");
    EXPECT_EQ(Battle("7").Defender.NameId, std::string("city_name_") + home);
    Close();
    Diplomacy().AddCityRelationToPlayer(city, 5);
  }
}

}  // namespace
}  // namespace halcyon
