/*
 * Follows what comes of Roman rule: the help of the legions, the division of Rome at turn 179, its
 * fall at turn 195 with a choice of inheritance, and the quest to restore it from turn 197. Rule
 * starts the empire event, which brings the legions with it; the tests call on them through the
 * cards and watch the alliance's defending army. The later stages are mostly reached by setting
 * the turn just short of the moment and passing one turn. Parameters vary the home city, since
 * offers, rewards and texts depend on it.
 */
#include "platform/Random.h"
#include "scenarios/EventPatterns.h"
#include "scenarios/StoryTest.h"
#include "world/DiplomacySystem.h"
#include "world/TradeOrders.h"
#include "world/WorldMap.h"

namespace halcyon {
namespace {

constexpr int MarchTurns = 10;
constexpr float LegionsArmy = 20'000;

std::string N(float number) { return Texts().ReplaceNumber(number); }

class RomeLegacyTest : public StoryTest {
 protected:
  // Under Roman rule, with the trial's report read.
  void Rule(std::string_view home = "athens") {
    Begin(home);
    QuietNeighbours();
    Game().Turn.SetValue(100);
    ASSERT_TRUE(Engine().RunEventInQueue("RomeEmpire"));
    CloseAll();
    ASSERT_TRUE(Started("RomeLegions"));
  }
  void OpenLegions() {
    TapIcon("RomeLegions");
    ASSERT_EQ(Showing(), "cards RomeLegions");
  }
  // A total for the alliance's defence: the city's own soldiers, plus the legions while they
  // march.
  static float Army() { return Game().AllianceDefenseArmy.Value(); }
};

TEST_F(RomeLegacyTest, TwoArmiesAndOneEmbassyUseUpTheLegions) {
  Rule();
  Muster(1000);
  // The stock is two armies and one embassy. A use takes one from its count, and the legions'
  // event ends once both counts are spent.
  EXPECT_EQ(Blackboard().RomeLegionsArmyHelp, 2);
  EXPECT_EQ(Blackboard().RomeLegionsDiplomacy, 1);
  OpenLegions();
  EXPECT_EQ(Title(), GoodNews("event_86_title"));
  EXPECT_EQ(Card(1).message()->Text(), Text("event_86_action_1_effect", 2, N(LegionsArmy)));
  EXPECT_EQ(Card(2).message()->Text(), Text("event_86_action_2_effect", 1));
  EXPECT_FALSE(Card(3).Visible());
  EXPECT_FALSE(Card(4).Visible());
  Press(1);
  EXPECT_EQ(Showing(), "none");
  EXPECT_FLOAT_EQ(Army(), 1000 + LegionsArmy);

  SaveLoad();
  TapIcon("RomeLegionsArmy");
  ASSERT_EQ(Showing(), "dialog RomeLegionsArmy");
  EXPECT_EQ(Message(), Text("event_87_descr", N(LegionsArmy), MarchTurns));
  Close();
  // While they march, the city cannot call them again, nor rise against Rome.
  PassTurns(3);
  OpenLegions();
  EXPECT_FALSE(Card(1).Enabled());
  // The march began with 10 turns, so after 3 the card shows the 7 that are left.
  EXPECT_EQ(Card(1).message()->Text(), Text("event_86_action_1_effect_1", MarchTurns - 3));
  Close();
  TapIcon("RomeEmpire");
  EXPECT_FALSE(Screens().dialog()->actionButton()->IsInteractable());
  Close();
  PassTurns(MarchTurns - 3);
  EXPECT_FALSE(Started("RomeLegionsArmy"));
  EXPECT_FLOAT_EQ(Army(), 1000);
  TapIcon("RomeEmpire");
  EXPECT_TRUE(Screens().dialog()->actionButton()->IsInteractable());
  Close();

  OpenLegions();
  EXPECT_EQ(Card(1).message()->Text(), Text("event_86_action_1_effect", 1, N(LegionsArmy)));
  Press(1);
  PassTurns(MarchTurns);
  OpenLegions();
  // Both armies are spent, so card 1 is closed even though nobody marches now. The embassy is the
  // last help, and using it ends RomeLegions while Roman rule itself goes on.
  EXPECT_FALSE(Card(1).Enabled());
  Press(2);
  ASSERT_EQ(Showing(), "dialog RomeLegionsDiplomacy");
  EXPECT_EQ(Message(), Text("event_88_descr", 3));
  EXPECT_FALSE(Started("RomeLegions"));
  EXPECT_TRUE(Started("RomeEmpire"));
}

TEST_F(RomeLegacyTest, TheEmbassyFirstLeavesTheLegionsWaitingAndMakesPeaceWithTheHostile) {
  Rule();
  DiplomacySystem& diplomacy = Diplomacy();
  CityContext& sparta = diplomacy.RequireCity("sparta");
  CityContext& corinth = diplomacy.RequireCity("corinth");
  // Both cities are at war, and the relation decides which one the embassy reaches: at 1.5 Sparta
  // gets peace and a gain of 3, at 2 Corinth is left as it was.
  sparta.AtWar = true;
  sparta.RelationToPlayer = 1.5f;
  corinth.AtWar = true;
  corinth.RelationToPlayer = 2;
  OpenLegions();
  Press(2);
  ASSERT_EQ(Showing(), "dialog RomeLegionsDiplomacy");
  Close();

  EXPECT_FALSE(sparta.AtWar);
  EXPECT_FLOAT_EQ(sparta.RelationToPlayer, 4.5f);
  EXPECT_TRUE(corinth.AtWar);
  EXPECT_FLOAT_EQ(corinth.RelationToPlayer, 2);
  ASSERT_TRUE(Started("RomeLegions"));
  OpenLegions();
  EXPECT_TRUE(Card(1).Enabled());
  EXPECT_FALSE(Card(2).Enabled());
  EXPECT_EQ(Card(2).message()->Text(), Text("event_86_action_2_effect", 0));
}

TEST_F(RomeLegacyTest, TheDivisionCallsOffTheLegionsWhereverTheyStand) {
  Rule("sparta");
  Muster(1000);
  OpenLegions();
  Press(1);
  ASSERT_FLOAT_EQ(Army(), 1000 + LegionsArmy);
  Game().Turn.SetValue(178);
  // And a coalition marches on the city.
  CityContext& rhodes = Diplomacy().RequireCity("rhodes");
  Diplomacy().UnlockCity(rhodes, CityStatus::Independent, 1000);
  rhodes.Army.SetValue(1000);
  // Rhodes has soldiers and a relation lowered by 10, so that it can come forward as the attacker.
  // The army powers are worked out again before the event, the draw is scripted to make the choice
  // repeatable, and the check on the city's id confirms it.
  Diplomacy().AddCityRelationToPlayer(rhodes, -10);
  Diplomacy().UpdateArmyPowers();
  Random::Rules().Script({0});
  ASSERT_TRUE(Engine().RunEventInQueue("EnemyAttacksPlayer"));
  ASSERT_EQ(Blackboard().EnemyAttackFromCityId, "rhodes");
  PassTurns(1);
  ASSERT_EQ(Showing(), "dialog RomeDivide");
  EXPECT_EQ(Title(), GoodNews("event_107_title"));
  EXPECT_EQ(Message(), Text("event_107_descr"));
  Close();

  EXPECT_TRUE(Game().IsRomeDivided);
  EXPECT_FALSE(Started("RomeLegions"));
  EXPECT_FALSE(Started("RomeLegionsArmy"));
  EXPECT_FALSE(Started("EnemyAttacksPlayer"));
  EXPECT_TRUE(Started("RomeEmpire"));
  // Army reads a stored total, so it is worked out again first; 21'000 then falls back to the
  // city's own 1000.
  Diplomacy().UpdateAlliancePower();
  EXPECT_FLOAT_EQ(Army(), 1000);
}

struct Inheritance {
  const char* Home;
  bool PeopleOffered;
  const char* PeopleKey;
};

class InheritanceTest : public RomeLegacyTest, public testing::WithParamInterface<Inheritance> {};

TEST_P(InheritanceTest, IsChosenOnceWhenRomeFalls) {
  Rule(GetParam().Home);
  // Read under Roman rule, so the 0.15 gained at the fall is the rule's penalty being lifted and
  // not a gift.
  const float growth = FromEvents(Stats().Culture());
  Game().Turn.SetValue(194);
  PassTurns(1);
  EXPECT_FALSE(Started("RomeEmpire"));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), growth + 0.15f);
  EXPECT_TRUE(Blackboard().IsRomeFailed);
  ASSERT_EQ(Showing(), "dialog RomeLegacy");
  EXPECT_EQ(Title(), BadNews("event_97_title"));
  EXPECT_EQ(Message(), Text("event_97_descr"));
  Close();

  ASSERT_EQ(Showing(), "cards RomeLegacyMenu");
  EXPECT_EQ(Message(), Text("event_59_descr")) << "the map of Greece holds no city of Rome";
  EXPECT_FALSE(Top()->closeButton()->IsInteractable());
  EXPECT_EQ(Card(1).Enabled(), GetParam().PeopleOffered);
  // Sparta is the one home where the people's card is closed, and its text then gives the reason's
  // own key instead of the usual one.
  EXPECT_EQ(Card(1).message()->Text(), Text(GetParam().PeopleKey, N(200'000)));
  EXPECT_EQ(Card(2).message()->Text(), Text("event_59_action_2_effect", N(30'000'000)));
  EXPECT_EQ(Card(3).message()->Text(), Text("event_59_action_3_effect", N(30'000'000)));
  EXPECT_EQ(Card(4).message()->Text(), Text("event_59_action_4_effect", N(150'000)));
  for (int card = 2; card <= 4; ++card) EXPECT_TRUE(Card(card).Enabled()) << card;
  const float culture = Stats().Culture().CurValue.Value();
  Press(2);
  EXPECT_FLOAT_EQ(Stats().Culture().CurValue.Value(), culture + 30'000'000);
}

INSTANTIATE_TEST_SUITE_P(Cities, InheritanceTest,
                         testing::Values(Inheritance{"sparta", false, "event_59_action_1_effect_1"},
                                         Inheritance{"athens", true, "event_59_action_1_effect_2"},
                                         Inheritance{"corinth", true, "event_59_action_1_effect_2"}));

TEST_F(RomeLegacyTest, RomeOfTheWorldShrinksAndTurnsAwayWhenItFalls) {
  Begin("athens");
  QuietNeighbours();
  UnlockWorldMap();
  DiplomacySystem& diplomacy = Diplomacy();
  CityContext& rome = diplomacy.RequireCity("rome");
  rome.Unlocked.SetValue(true);
  rome.Population.SetValue(500'000);
  rome.Explored.SetValue(true);
  diplomacy.SetCityAlliance(rome, true);
  // Trade gets its minimum population and two traders. Opening the route takes one and improving
  // it the second, which is why none is free before the menu shows.
  Stats().Population().CurValue.SetValue(static_cast<float>(GameState::MINIMUM_POP_FOR_TRADE));
  Game().Traders.SetValue(2);
  TradeOrders(rome).OpenTrade(TradeType::Sell, Stats().Culture().Model());
  TradeOrders(rome).ImproveTrade();
  ASSERT_EQ(rome.TradeType, TradeType::Sell);
  ASSERT_EQ(rome.TradeLevel.Value(), 1);
  ASSERT_EQ(Game().Traders.Value(), 0);
  // The menu is shown directly and no card is pressed, so the changes below come with its opening.
  // Of 500'000 Romans 30 percent remain, which is 150'000.
  Engine().ShowEventInQueue("RomeLegacyMenu");
  ASSERT_EQ(Showing(), "cards RomeLegacyMenu");
  EXPECT_EQ(Message(), Text("event_59_descr") + " " + Text("event_59_rome_humbled", "30"));

  EXPECT_FLOAT_EQ(rome.Population.Value(), 150'000);
  EXPECT_FLOAT_EQ(rome.RelationToPlayer, 4.9f);
  EXPECT_FALSE(rome.IsAlly);
  EXPECT_EQ(rome.TradeType, TradeType::None);
  EXPECT_EQ(Game().Traders.Value(), 1) << "the trader of an improved route comes home";
}

// Bonus is added to the army's event modifier while the quest runs; Soldiers and Gold are paid at
// its end. Sparta has the small bonus of 0.2 and the large reward, Athens and Corinth the reverse.
struct Restoration {
  const char* Home;
  float Bonus;
  float Soldiers;
  float Gold;
  const char* TitleKey;
  const char* TextKey;
  const char* ResultKey;
};

class RestorationTest : public RomeLegacyTest, public testing::WithParamInterface<Restoration> {};

TEST_P(RestorationTest, StrengthensTheArmyUntilRomeIsTakenAndThenPays) {
  const Restoration& city = GetParam();
  Begin(city.Home);
  QuietNeighbours();
  UnlockWorldMap();
  CloseAll();
  const float growth = FromEvents(Stats().Army());
  // With both modifiers at 1 the added room is not scaled, so a gift of 100'000 raises a limit by
  // exactly that.
  Game().ArmyMaxModifier.SetValue(1);
  Game().FleetMaxModifier.SetValue(1);
  Muster(1000);
  const int fleetLimit = Stats().Fleet().MaxValue.Value();
  // The fall of Rome sets this flag; here it is set by hand, and passing from turn 196 to 197
  // starts the quest.
  Blackboard().IsRomeFailed = true;
  Game().Turn.SetValue(196);
  PassTurns(1);
  ASSERT_EQ(Showing(), "dialog RestoreOfRome");
  EXPECT_EQ(Title(), GoodNews(city.TitleKey));
  EXPECT_EQ(Message(), Text(city.TextKey, city.Bonus * 100, N(100'000), N(city.Soldiers), N(city.Gold), N(100'000)));
  Close();
  EXPECT_FLOAT_EQ(FromEvents(Stats().Army()), growth + city.Bonus);
  EXPECT_EQ(Stats().Army().MaxValue.Value(), 1000 + 100'000);
  PassTurns(1);
  EXPECT_EQ(Showing(), "none") << "Rome is still free";

  SaveLoad();
  const float gold = Stats().Gold().CurValue.Value();
  // Looked up after SaveLoad, so no reference from before loading is used. Making Rome a colony is
  // enough to complete the quest, which happens when the next turn passes.
  CityContext& rome = Diplomacy().RequireCity("rome");
  rome.Status = CityStatus::Colony;
  PassTurns(1);
  ASSERT_EQ(Showing(), "dialog RestoreOfRome");
  EXPECT_EQ(Title(), GoodNews("common_quest_completed"));
  EXPECT_EQ(Message(), Text(city.ResultKey, N(city.Soldiers), N(city.Gold), N(100'000)));
  Close();
  EXPECT_TRUE(Blackboard().RomeRestored);
  EXPECT_FALSE(Started("RestoreOfRome"));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Army()), growth);
  EXPECT_FLOAT_EQ(Stats().Gold().CurValue.Value(), gold + city.Gold);
  // The room given at the start stays, and the reward brings its own.
  EXPECT_EQ(Stats().Army().MaxValue.Value(), 1000 + 100'000 + static_cast<int>(city.Soldiers));
  EXPECT_FLOAT_EQ(Stats().Army().CurValue.Value(), 1000 + city.Soldiers);
  EXPECT_EQ(Stats().Fleet().MaxValue.Value(), fleetLimit + 100'000);
  // Rome is still a colony on this further turn, and the finished quest must not start again.
  PassTurns(1);
  EXPECT_FALSE(Started("RestoreOfRome"));
}

INSTANTIATE_TEST_SUITE_P(Cities, RestorationTest,
                         testing::Values(Restoration{"sparta", 0.2f, 500'000, 100'000'000, "event_98_title_2",
                                                     "event_98_descr_2", "event_98_descr_4"},
                                         Restoration{"athens", 2.0f, 100'000, 20'000'000, "event_98_title_1",
                                                     "event_98_descr_1", "event_98_descr_3"},
                                         Restoration{"corinth", 2.0f, 100'000, 20'000'000, "event_98_title_3",
                                                     "event_98_descr_5", "event_98_descr_6"}));

}  // namespace
}  // namespace halcyon
