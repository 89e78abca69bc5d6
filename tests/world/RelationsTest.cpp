/*
 * Checks how a city's relation to the player moves between 0 and 10 and what follows from it: war,
 * peace, alliances, envoy orders and attacks. Relations change through Diplomacy(), which also
 * applies the consequences, or by direct assignment to RelationToPlayer where a test needs only a
 * starting value. Orders are built on a city context and read the live state, so one object can be
 * asked again after each step.
 */
#include "economy/LocationSystem.h"
#include "world/EnvoyOrders.h"
#include "world/TradeOrders.h"
#include "world/WorldMap.h"
#include "world/WorldTest.h"

namespace halcyon {
namespace {

using enum DifficultyLevel;
using testing::ElementsAre;
using testing::IsEmpty;

using RelationsTest = WorldTest;

TEST_F(RelationsTest, OneRuleMakesWarAndPeaceAndEndsAlliances) {
  Begin("corinth");
  CityContext& sparta = Town("sparta");
  TradeOrders(sparta).OpenTrade(TradeType::Buy, Stats().Army().Model());
  Diplomacy().AddCityRelationToPlayer(sparta, 20);
  EXPECT_EQ(sparta.RelationToPlayer, 10);

  Diplomacy().SetCityAlliance(sparta, true);
  Diplomacy().AddCityRelationToPlayer(sparta, -3);
  EXPECT_TRUE(sparta.IsAlly);
  // 10 - 3 left 7 and the alliance stood; 7 - 5 leaves 2, which ends the alliance, starts a war
  // and closes the trade.
  Diplomacy().AddCityRelationToPlayer(sparta, -5);
  EXPECT_FALSE(sparta.IsAlly);
  EXPECT_TRUE(sparta.IsEnemy());
  EXPECT_EQ(sparta.TradeType, TradeType::None);
  EXPECT_EQ(Game().CoalitionCityAmount.Value(), 1);

  Diplomacy().AddCityRelationToPlayer(sparta, -20);
  EXPECT_EQ(sparta.RelationToPlayer, 0);
  Diplomacy().StopAllCityWars();
  EXPECT_EQ(sparta.RelationToPlayer, 3);
  EXPECT_FALSE(sparta.AtWar);
}

TEST_F(RelationsTest, NeglectCoolsARelation) {
  // The plain loss is 0.11 a turn. Sparta and the trade modifier of 0.5 halve it to 0.055, and a
  // hegemon loses 1.3 times as much, 0.143.
  const struct {
    const char* Why;
    const char* Home;
    DifficultyLevel Difficulty;
    std::function<void(CityContext&)> Prepare;
    float From;
    float To;
  } cases[] = {
      {"plainly", "athens", Normal, [](CityContext&) {}, 3.1f, 2.99f},
      {"never to 3 on Easy", "athens", Easy, [](CityContext&) {}, 3.1f, 3.1f},
      {"half as fast for Sparta", "sparta", Normal, [](CityContext&) {}, 6, 5.945f},
      {"except on Hard", "sparta", Hard, [](CityContext&) {}, 6, 5.89f},
      {"not an ally's", "athens", Normal, [](CityContext& city) { city.IsAlly = true; }, 7, 7},
      {"slower with trade", "athens", Normal,
       [](CityContext& city) {
         city.TradeType = TradeType::Buy;
         Game().RelationDecreaseFromTradeMod = 0.5f;
       },
       6, 5.945f},
      {"faster for a hegemon", "athens", Normal, [&](CityContext&) { Events().Start("GreeceHegemon"); }, 6, 5.857f},
      {"glory and friendship add up", "athens", Normal,
       [&](CityContext& city) {
         Events().Start("PeopleGlory");
         city.IsRelationGrowth = true;
       },
       6, 6.4f},
  };
  for (const auto& test : cases) {
    // Begin starts a new game, so the relation and the preparation have to follow it, and both
    // must precede the turn.
    Begin(test.Home, test.Difficulty);
    CityContext& knossos = Town("knossos");
    knossos.RelationToPlayer = test.From;
    test.Prepare(knossos);
    PassTurns(1);
    EXPECT_NEAR(knossos.RelationToPlayer, test.To, 1e-5) << test.Why;
  }
}

TEST_F(RelationsTest, AWarWearsOutAfterFortyTurns) {
  Begin("athens");
  CityContext& sparta = Town("sparta");
  Diplomacy().AddCityRelationToPlayer(sparta, -10);
  PassTurns(40);
  // The relation has grown from 0 to 4, above the 3 that makes peace elsewhere, yet the war goes
  // on: slow growth alone doesn't end it, the 41st turn does.
  EXPECT_EQ(sparta.RelationToPlayer, 4);
  EXPECT_TRUE(sparta.AtWar);
  PassTurns(1);
  EXPECT_FALSE(sparta.AtWar);
}

TEST_F(RelationsTest, TheArabsReceiveNoEnvoyUntilTheyDivide) {
  Begin("athens");
  UnlockWorldMap();
  CityContext& mecca = Meet("mecca", 1000);
  EXPECT_EQ(EnvoyOrders(mecca).Refusal(), EnvoyRefusal::ArabsUnited);
  EXPECT_EQ(EnvoyOrders(Meet("attila", 1000)).Refusal(), EnvoyRefusal::Huns);
  Diplomacy().ImproveRelations(mecca, 5);
  PassTurns(1);
  EXPECT_EQ(mecca.RelationToPlayer, 1);

  Game().IsArabicDivided = true;
  EXPECT_EQ(EnvoyOrders(mecca).Refusal(), EnvoyRefusal::None);
  Diplomacy().ImproveRelations(mecca, 5);
  PassTurns(1);
  // 1 + 5, less the 0.11 of a neglected turn.
  EXPECT_FLOAT_EQ(mecca.RelationToPlayer, 5.89f);
}

TEST_F(RelationsTest, PeaceWithItsLeaderOrItsStrongestMemberStopsAnAttack) {
  Begin("corinth");
  Stats().Army().CurValue.SetValue(150);
  Diplomacy().ImproveRelationsToAll(-10);
  Blackboard().EnemyAttackFromCityId = "knossos";
  Events().Start("EnemyAttacksPlayer");
  Diplomacy().ImproveRelations(Town("knossos"), 1);
  EXPECT_THAT(Events().TakeCalls(), IsEmpty());
  // 1 + 2 reaches 3, which makes peace with the attacker and aborts the attack.
  Diplomacy().ImproveRelations(Town("knossos"), 2);
  EXPECT_THAT(Events().TakeCalls(), ElementsAre("abort EnemyAttacksPlayer"));
  EXPECT_FALSE(Blackboard().EnemyAttackAborted);

  Blackboard().EnemyAttackFromCityId = "larissa";
  Events().Start("EnemyAttacksPlayer");
  // Plain assignment triggers nothing. The step for all then lifts both from 2 to 3 while Larissa,
  // the leader, only reaches 1, so the attack ends through them.
  Town("athens").RelationToPlayer = Town("sparta").RelationToPlayer = 2;
  Diplomacy().ImproveRelationsToAll(1);
  EXPECT_THAT(Events().TakeCalls(), ElementsAre("end EnemyAttacksPlayer"));
  EXPECT_TRUE(Blackboard().EnemyAttackAborted);
}

TEST_F(RelationsTest, EnvoysCourtACityIntoAnAlliance) {
  Begin("athens");
  CityContext& sparta = Town("sparta");
  EnvoyOrders orders(sparta);
  Game().Envoys.SetValue(3);
  Stats().Gold().CurValue.SetValue(100);
  EXPECT_FALSE(orders.CanSendGift()) << "unexplored";

  sparta.Explored.SetValue(true);
  sparta.GoldGrowth.SetValue(5);
  EXPECT_EQ(orders.GiftCost(), 1);
  EXPECT_EQ(orders.CultureCost(), 2);
  EXPECT_EQ(orders.AllianceCost(), 5);

  // From here on the ten Spartans make 8 culture a turn and, in their valley, 9.6 gold.
  Random::Rules().Script({0.25f, 0.21f});
  orders.SendGifts();
  EXPECT_FALSE(orders.CanAlly());
  const float culture = Stats().Culture().CurValue.Value();
  orders.ChangeCulture();
  EXPECT_EQ(Stats().Culture().CurValue.Value(), culture + 8);
  orders.Alliance();

  EXPECT_TRUE(sparta.InAlliance());
  // The gift was paid at a gold growth of 5, so it cost 1. The later orders met the higher income,
  // so they cost 3 and 9 instead of the 2 and 5 quoted above.
  EXPECT_EQ(Stats().Gold().CurValue.Value(), 100 - 1 - 3 - 9);
  EXPECT_EQ(Game().Envoys.Value(), 0);
  EXPECT_THAT(Events().TakeCalls(), ElementsAre("show RandomSendGifts", "test DiplomacyAge", "test GreeceConquest",
                                                "test GreeceHegemon", "test TradePartners", "test UnionGreece"));
  // An envoy is at hand again, so the refusal comes from the existing alliance.
  Game().Envoys.SetValue(1);
  EXPECT_FALSE(orders.CanAlly());
}

TEST_F(RelationsTest, GiftsCountMostAmongEnemies) {
  Begin("athens");
  Events().Start("UnionGreece");
  Game().ImproveRelationChatBonus = 0.5f;
  // Gift and culture gain the same at 0.5 and at 1; at 2 the gift gains 4.5 and culture only 1.5.
  for (const auto& [relation, gift, culture] : {std::array{0.5f, 3.5f, 3.5f}, {1, 2.5f, 2.5f}, {2, 4.5f, 1.5f}}) {
    Town("sparta").RelationToPlayer = relation;
    EXPECT_EQ(EnvoyOrders(Town("sparta")).GiftRelation(), gift);
    EXPECT_EQ(EnvoyOrders(Town("sparta")).CultureRelation(), culture);
  }
}

TEST_F(RelationsTest, HelpIsGivenOnlyWhereThereIsRoom) {
  Begin("athens");
  CityContext& larissa = Meet("larissa", 100);
  larissa.RelationToPlayer = 9;
  larissa.PopulationGrowth.SetValue(8);
  Game().Envoys.SetValue(2);

  EnvoyOrders(larissa).AskForHelp();
  EXPECT_EQ(Stats().Population().CurValue.Value(), 12);
  EXPECT_EQ(Locations().FindContext("center")->CurPopulation.Value(), 12);
  EXPECT_TRUE(EnvoyOrders(larissa).HelpExceedsLimit());
  // Refused for lack of room, so the second envoy is kept.
  EnvoyOrders(larissa).AskForHelp();
  EXPECT_EQ(Game().Envoys.Value(), 1);
}

}  // namespace
}  // namespace halcyon
