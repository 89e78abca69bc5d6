/*
 * Checks how armies combine in alliance and coalition, how losses are shared, and what raids and
 * invasions lead to. Armed, Enemy and Ally bring a city into play with a given army, and Muster
 * sets the player's own and refreshes the alliance figures. WarOrders puts an attack on the
 * Blackboard; the tests apply its outcome themselves through ApplyBattleResult.
 */
#include "world/WarOrders.h"
#include "world/WorldMap.h"
#include "world/WorldTest.h"

namespace halcyon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WarTest : public WorldTest {
 protected:
  WarTest() {
    Begin("athens");
    Game().Turn.SetValue(100);
  }

  static CityContext& Armed(std::string_view id, float army) {
    CityContext& city = Meet(id, 1000);
    city.Army.SetValue(army);
    return city;
  }
  static CityContext& Enemy(std::string_view id, float army) {
    CityContext& city = Armed(id, army);
    // Relations are capped at 10, so this takes the city down to 0 and starts a war.
    Diplomacy().AddCityRelationToPlayer(city, -10);
    return city;
  }
  static CityContext& Ally(std::string_view id, float army) {
    CityContext& city = Armed(id, army);
    Diplomacy().SetCityAlliance(city, true);
    return city;
  }
  static void Muster(float army) {
    Game().ArmyMaxRaw.SetValue(army);
    Stats().Army().CurValue.SetValue(army);
    // Takes in the new army and whatever a test changed on its allies after Ally returned.
    Diplomacy().UpdateAlliancePower();
  }
  static float Soldiers() { return Stats().Army().CurValue.Value(); }
};

TEST_F(WarTest, AlliesAndLegionsLendTheirArmies) {
  Game().AllianceHelpArmyMod = 0.5f;
  Game().PlayerDefenseModifier.SetValue(2);
  Game().PlayerWarPowerModifier.SetValue(1.5f);
  Ally("rhodes", 100);
  Ally("sardis", 200).IsDoubleHelp = true;
  Muster(50);
  EXPECT_EQ(Game().AllianceCityAmount.Value(), 2);
  // Rhodes lends 50 of 100, Sardis twice 100 of 200 for its double help, and the player adds 50:
  // 300. Times 1.5 this is the attack of 450, and times 2 again the defense of 900.
  EXPECT_EQ(Game().AllianceAttackArmy.Value(), 300);
  EXPECT_EQ(Game().AllianceAttack.Value(), 450);
  EXPECT_EQ(Game().AllianceDefense.Value(), 900);

  Events().Start("RomeLegionsArmy");
  Diplomacy().UpdateAlliancePower();
  EXPECT_EQ(Game().AllianceDefenseArmy.Value(), 300 + ScriptedScenario::Legions);
}

TEST_F(WarTest, EnemiesDefendTogetherExceptInAnAmbush) {
  CityContext& rhodes = Enemy("rhodes", 1000);
  EXPECT_FLOAT_EQ(Game().CoalitionAttack.Value(), 1250);
  EXPECT_FLOAT_EQ(Game().CoalitionDefense.Value(), 2800);
  // Alone, a city of merchants hires professionals.
  EXPECT_FLOAT_EQ(WarOrders::GetCityPower(rhodes, AttackType::Invade), 2200);

  CityContext& pella = Enemy("pella", 1000);
  // The two armies make 2000 and the factor is 2.5, so 5000. A raid meets half of that, while an
  // ambush meets Rhodes alone with a quarter of its 2200, 550.
  EXPECT_FLOAT_EQ(WarOrders::GetCityPower(rhodes, AttackType::Invade), 2000 * ((1 + 0.8f + 1.2f) / 2 + 1));
  EXPECT_FLOAT_EQ(WarOrders::GetCityPower(rhodes, AttackType::RaidGold), 2500);
  EXPECT_FLOAT_EQ(WarOrders::GetCityPower(rhodes, AttackType::Ambush), 550);
  EXPECT_EQ(Diplomacy().GetStrongestCityAtCoalition(), &rhodes) << "the later of two equals";

  Diplomacy().KillCoalitionArmy(500, BattleType::Defense);
  EXPECT_EQ(pella.Army.Value(), 750);
  EXPECT_EQ(rhodes.Army.Value(), 750);
}

TEST_F(WarTest, AlliesBearAFifthOfTheirShareOfTheLosses) {
  CityContext& rhodes = Ally("rhodes", 100);
  Muster(80);
  Diplomacy().KillAllianceArmy(50);
  // The 50 dead are 10 from Rhodes and 40 from the player.
  EXPECT_EQ(rhodes.Army.Value(), 90);
  EXPECT_EQ(Soldiers(), 40);
}

TEST_F(WarTest, GreeceStandsAndBleedsTogether) {
  CityContext& sparta = Armed("sparta", 400);
  sparta.Status = CityStatus::Colony;
  CityContext& knossos = Armed("knossos", 100);
  CityContext& rhodes = Armed("rhodes", 10);
  Armed("sardis", 5000);
  Town("dodona").Army.SetValue(5000);
  // 400 + 100 + 10: a colony counts, but Sardis and Dodona, with 5000 each, do not.
  EXPECT_EQ(Diplomacy().CalculateGreeceArmy(), 510);

  Muster(100);
  // The 380 dead are 300 Spartans, 50 from Knossos and 30 of the player's; Rhodes, with 10, loses
  // none.
  Diplomacy().KillGreeceArmy(380, 0.5f);
  EXPECT_EQ(sparta.Army.Value(), 100);
  EXPECT_EQ(knossos.Army.Value(), 50);
  EXPECT_EQ(rhodes.Army.Value(), 10);
  EXPECT_EQ(Soldiers(), 70);
  Diplomacy().KillGreeceArmy(1, 0.5f);
  EXPECT_EQ(Soldiers(), 70);
}

TEST_F(WarTest, AShareOfNoArmyKillsNobody) {
  Game().AllianceHelpArmyMod = 0;
  CityContext& ally = Ally("rhodes", 100);
  Diplomacy().KillAllianceArmy(10);
  EXPECT_EQ(ally.Army.Value(), 100);

  CityContext& enemy = Enemy("pella", 0);
  // Even endless losses against an empty army must give 0 and not an undefined number.
  EXPECT_EQ(Diplomacy().KillCityArmy(enemy, std::numeric_limits<float>::infinity()), 0);
  Diplomacy().KillCoalitionArmy(10, BattleType::Attack);
  // An empty coalition army is met with a warning instead of a division, and the test takes that
  // warning as expected.
  EXPECT_TRUE(TakeLog(LogType::Warning, "[Zero division] CoalitionAttackArmy is zero"));
  EXPECT_EQ(enemy.Army.Value(), 0);
}

TEST_F(WarTest, ARaidIsOrderedAndItsLootTaken) {
  CityContext& knossos = Armed("knossos", 100);
  WarOrders orders(knossos);
  const RaidTarget& production = WarOrders::RaidTargets[1];
  Game().Generals.SetValue(1);
  Muster(89);
  // 89 soldiers are too few against 100, so the order does nothing; 90 are enough.
  orders.Raid(production, "loot");
  EXPECT_THAT(Events().TakeCalls(), IsEmpty());

  Muster(90);
  orders.Raid(production, "loot");
  EXPECT_THAT(Events().TakeCalls(), ElementsAre("show PlayerAttacksCity"));
  EXPECT_EQ(Blackboard().PlayerCityAttackId, "knossos");
  EXPECT_EQ(Blackboard().PlayerCityAttackType, AttackType::RaidProduction);
  EXPECT_EQ(Blackboard().PlayerCityAttackReward, 2400);
  EXPECT_EQ(Blackboard().PlayerCityAttackRewardText, "loot");

  Random::Rules().Script({0.4f});
  Diplomacy().ApplyBattleResult(knossos, AttackType::RaidProduction, 2400, true);
  EXPECT_EQ(Stats().Production().CurValue.Value(), 2400);
  EXPECT_THAT(Events().TakeCalls(), ElementsAre("show RandomRaid"));
  PassTurns(1);
  EXPECT_FLOAT_EQ(knossos.StatPenalty[StatCategory::Production], 0.19f);
}

TEST_F(WarTest, TheThirdInvasionTakesACity) {
  CityContext& rhodes = Enemy("rhodes", 10);
  const int independent = Game().IndependentCities;
  // One roll for each of the first two invasions; just one of them brings the event.
  Random::Rules().Script({0.45f, 0.46f});
  Diplomacy().ApplyBattleResult(rhodes, AttackType::Invade, 0, true);
  Diplomacy().ApplyBattleResult(rhodes, AttackType::Invade, 0, true);
  EXPECT_TRUE(rhodes.IsEnemy());
  EXPECT_THAT(Events().TakeCalls(), ElementsAre("show RandomInvasion"));

  // The third invasion turns the enemy into a colony, which raises its relation to 10 and takes it
  // out of the coalition.
  Diplomacy().ApplyBattleResult(rhodes, AttackType::Invade, 0, false);
  EXPECT_TRUE(rhodes.IsColony());
  EXPECT_EQ(rhodes.RelationToPlayer, 10);
  EXPECT_EQ(Game().ConquredCities, 1);
  EXPECT_EQ(Game().IndependentCities, independent - 1);
  EXPECT_EQ(Game().CoalitionCityAmount.Value(), 0);
  EXPECT_EQ(Diplomacy().GetUnitedCitiesCount(), 1);
  EXPECT_GT(Stats().Gold()[StatModifierType::FromColony], 0);
  EXPECT_THAT(Events().TakeCalls(), ElementsAre("test RestoreOfRome", "test UnionGreece", "city conquered"));

  Game().ConquerFromOneAttack = true;
  EXPECT_EQ(WarOrders(Town("sparta")).ConquerGoal(), 1);
  Diplomacy().ApplyBattleResult(Town("sparta"), AttackType::Invade, 0, false);
  EXPECT_TRUE(Town("sparta").IsColony());
}

TEST_F(WarTest, RomeIsSafeUntilItFails) {
  UnlockWorldMap();
  WarOrders orders(Armed("rome", 1));
  Game().Generals.SetValue(1);
  Muster(100);
  // With a single Roman soldier strength is no obstacle, so the turn alone decides: 194 refuses,
  // 195 allows.
  Game().Turn.SetValue(194);
  EXPECT_FALSE(orders.CanInvade());
  Game().Turn.SetValue(195);
  EXPECT_TRUE(orders.CanInvade());
}

}  // namespace
}  // namespace halcyon
