/*
 * Plays the Arab invasion from its rise through raids, payments and the final battle to its
 * aftermath, and compares windows, prices and armies with worked numbers. The fixture opens the
 * invasion at turn 227 and can lead on to a raid or to the last battle by setting the raid's delay
 * or chance. Armies are kept as soldiers, a modifier that grows with the turn, and the power they
 * made when last reckoned, so soldiers may change while the power stays. Tests that set the stores
 * show the invasion's window again, so that its cards are judged by the new stock.
 */
#include "platform/Random.h"
#include "scenarios/EventPatterns.h"
#include "scenarios/StoryTest.h"
#include "services/Colored.h"
#include "world/DiplomacySystem.h"
#include "world/WorldMap.h"

namespace halcyon {
namespace {

// The invasion starts at turn 227, so the final battle falls on turn 262.
constexpr int CountdownTurns = 35;
constexpr int AftermathTurns = 10;

std::string Number(float value) { return Texts().ReplaceNumber(value); }

class ArabsTest : public StoryTest {
 protected:
  // The invasion begins at its turn, and its window opens.
  void Invade(std::string_view home = "athens", DifficultyLevel difficulty = DifficultyLevel::Normal) {
    Begin(home, difficulty);
    KeepFortunesAway();
    // The turn fixes the enemy's modifier at 1 + 227 / 100 = 3.27, on which the expected powers
    // below rest.
    Game().Turn.SetValue(227);
    // The invasion lasts longer than the years without a siege that bring an age of peace.
    Game().WithoutSigesTurns = -100;
    ASSERT_TRUE(Engine().RunEventInQueue("ArabicInvade"));
    ASSERT_EQ(Showing(), "cards ArabicInvade");
  }
  // Turn by turn, with the news of the new Arab cities read and no raid, to the end of the countdown.
  void AwaitFinalBattle() {
    // A delay longer than the countdown keeps raids out, so the battle that ends the loop is the
    // final one.
    Blackboard().ArabicRaidDelay = 100;
    // The loop stops early if the invasion ends, and is bounded by the countdown, so a battle that
    // fails to come makes the assertion fail instead of hanging the test.
    for (int turn = 0; turn < CountdownTurns && Started("ArabicInvade"); ++turn) {
      PassTurns(1);
      while (Showing() == "dialog ArabicImprove") Close();
    }
    ASSERT_EQ(Showing(), "battle ArabicBattle");
  }
  void AwaitRaid() {
    // A chance of 100 makes the raid certain on the next turn, provided no delay is still running.
    Blackboard().ArabicRaidChance = 100;
    PassTurns(1);
    ASSERT_EQ(Showing(), "battle ArabicBattle");
  }
  static void SetStock(float production, float culture, float gold) {
    Stats().Production().CurValue.SetValue(production);
    Stats().Culture().CurValue.SetValue(culture);
    Stats().Gold().CurValue.SetValue(gold);
  }
  // Asking for the battle creates it when there is none. To find out whether it is over, the tests
  // use HasBattleContext instead.
  static const BattleContext& Battle() { return Battles().GetOrCreateEventBattle("103"); }
  // Holds the soldiers, their modifier and the power, which is the product of the two as last
  // reckoned.
  static const std::array<float, 3>& Total() { return Blackboard().ArabicTotal; }
};

// Total and Raid are counts of soldiers, before the modifier, and the chances are in per cent.
struct Armies {
  DifficultyLevel Difficulty;
  float Total;
  float Raid;
  int RaidChance;
  // After the three new cities, with no payment.
  int RaidChanceLater;
};

class ArabArmiesTest : public ArabsTest, public testing::WithParamInterface<Armies> {};

TEST_P(ArabArmiesTest, GatherByDifficultyAndGrowWithEachNewCity) {
  const Armies& armies = GetParam();
  Invade("athens", armies.Difficulty);
  const BlackboardContext& board = Blackboard();
  // Professional enemies at turn 227 fight at 1 + 227 / 100.
  EXPECT_FLOAT_EQ(Total()[0], armies.Total);
  EXPECT_FLOAT_EQ(Total()[1], 3.27f);
  EXPECT_FLOAT_EQ(Total()[2], armies.Total * 3.27f);
  EXPECT_FLOAT_EQ(board.ArabicRaid[0], armies.Raid);
  EXPECT_FLOAT_EQ(board.ArabicRaid[2], armies.Raid * 3.27f);
  EXPECT_EQ(board.ArabicRaidChance, armies.RaidChance);
  EXPECT_EQ(Title(), BadNews("event_101_title"));
  EXPECT_EQ(Message(), Text("event_101_descr", armies.RaidChance, Number(armies.Raid * 3.27f),
                            Number(armies.Total * 3.27f), Number(Game().AllianceDefense.Value()), CountdownTurns));
  Close();

  // These are amounts of power, not soldiers. On Normal the first city adds 5,000,000 at turn 237,
  // which is 5,000,000 / 3.37, or about 1.48 million soldiers. A later city brings fewer soldiers
  // for the same power.
  const Per<DifficultyLevel, float> added{{{4500000, 5000000, 6000000}}};
  float total = armies.Total;
  for (const auto& [turn, city] : {std::pair{237, "cordoba"}, {247, "baghdad"}, {257, "cairo"}}) {
    // The turn is set directly and the news shown by hand, so neither the countdown nor a raid
    // gets in the way.
    Game().Turn.SetValue(turn);
    Engine().ShowEventInQueue("ArabicImprove");
    ASSERT_EQ(Showing(), "dialog ArabicImprove");
    EXPECT_EQ(Title(), BadNews("event_120_title"));
    EXPECT_EQ(Message(), Text("event_120_descr", Texts().GetCityName(city), 10, Number(added[armies.Difficulty])));
    Close();
    // As many soldiers as make that power at this turn.
    total += added[armies.Difficulty] / (1 + static_cast<float>(turn) / 100);
    EXPECT_FLOAT_EQ(Total()[0], total);
  }
  // Three cities at ten points each: 20 becomes 50 on Normal.
  EXPECT_EQ(board.ArabicRaidChance, armies.RaidChanceLater);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ArabArmiesTest,
                         testing::Values(Armies{DifficultyLevel::Easy, 30000000, 800000, 10, 40},
                                         Armies{DifficultyLevel::Normal, 35000000, 1000000, 20, 50},
                                         Armies{DifficultyLevel::Hard, 40000000, 1200000, 30, 60}));

TEST_F(ArabsTest, TheRaidChanceNeverPassesAHundred) {
  Invade();
  Close();
  // 95 + 10 would be 105. The chance stops at 100, while the message still announces ten points.
  Blackboard().ArabicRaidChance = 95;
  Engine().ShowEventInQueue("ArabicImprove");
  EXPECT_EQ(Blackboard().ArabicRaidChance, 100);
  // On a turn without a new city the news names none.
  EXPECT_EQ(Message(), Text("event_120_descr", "", 10, Number(5000000)));
}

// What the four cards cost a given city: gold for the first, culture for the second, production
// for the third, and gold again, as Trade, for the fourth. BorderKey is the text of the third
// card, which differs for Sparta.
struct Prices {
  const char* Home;
  DifficultyLevel Difficulty;
  int Turn;
  float Gold;
  float Culture;
  float Production;
  float Trade;
  const char* BorderKey;
};

class ArabPricesTest : public ArabsTest, public testing::WithParamInterface<Prices> {};

// Each card shows its price, and opens only to a city that can pay it.
TEST_P(ArabPricesTest, FitTheCityTheTurnAndTheDifficulty) {
  const Prices& price = GetParam();
  // Begin is used instead of Invade, because each row brings its own turn and the invasion must
  // open at that one.
  Begin(price.Home, price.Difficulty);
  Game().Turn.SetValue(price.Turn);
  SetPopulation(200000, 1000000);
  // Enough to survive in a float: near 60 million, neighbouring floats lie 4 apart, so taking away
  // a single unit could be lost to rounding.
  const float below = 100;
  // Gold pays for two cards, so the lower of the two prices decides how little of it leaves both
  // of them shut.
  SetStock(price.Production - below, price.Culture - below, std::min(price.Gold, price.Trade) - below);
  Engine().RunEventInQueue("ArabicInvade");
  ASSERT_EQ(Showing(), "cards ArabicInvade");
  for (int card = 1; card <= 4; ++card) EXPECT_FALSE(Card(card).Enabled()) << "card " << card;
  EXPECT_EQ(Card(1).message()->Text(),
            LocalizationSystem::ReplaceTags(Text("event_101_action_1_effect", Number(price.Gold), 5)));
  EXPECT_EQ(Card(3).message()->Text(),
            LocalizationSystem::ReplaceTags(Text(price.BorderKey, Number(price.Production), Number(200000), 5)));
  // The whole army falls to 66 %, and its power by the rest.
  const std::string cut = Number(0.34f * Total()[2]);
  EXPECT_EQ(Card(2).message()->Text(),
            LocalizationSystem::ReplaceTags(Text("event_101_action_2_effect", Number(price.Culture), cut)));
  EXPECT_EQ(Card(4).message()->Text(),
            LocalizationSystem::ReplaceTags(Text("event_101_action_4_effect", Number(price.Trade), cut)));
  Close();

  // Exactly the price is enough. For gold it takes the higher of the two prices to open both
  // cards.
  SetStock(price.Production, price.Culture, std::max(price.Gold, price.Trade));
  Engine().ShowEventInQueue("ArabicInvade");
  for (int card = 1; card <= 4; ++card) EXPECT_TRUE(Card(card).Enabled()) << "card " << card;
  Close();

  // Border works need the people even where they take none.
  SetPopulation(200000 - below, 1000000);
  Engine().ShowEventInQueue("ArabicInvade");
  EXPECT_FALSE(Card(3).Enabled());
}

// The rows differ in home, turn and difficulty. The first card costs 18 million on Hard against 15
// million in the other rows. At the same turn and difficulty Sparta pays 20 million culture where
// Athens pays 60, but 40 million gold for trade instead of 20.
INSTANTIATE_TEST_SUITE_P(Cities, ArabPricesTest,
                         testing::Values(Prices{"athens", DifficultyLevel::Normal, 227, 15000000, 30000000, 5000000,
                                                20000000, "event_101_action_3_effect_1"},
                                         Prices{"corinth", DifficultyLevel::Easy, 258, 15000000, 33000000, 5000000,
                                                20000000, "event_101_action_3_effect_1"},
                                         Prices{"athens", DifficultyLevel::Hard, 267, 18000000, 60000000, 7000000,
                                                20000000, "event_101_action_3_effect_1"},
                                         Prices{"sparta", DifficultyLevel::Hard, 267, 18000000, 20000000, 7000000,
                                                40000000, "event_101_action_3_effect_2"}));

TEST_F(ArabsTest, PaymentsStopTheRaidsUntilANewCityBringsThemBack) {
  Invade("athens", DifficultyLevel::Easy);
  Close();
  SetPopulation(500000, 1000000);
  SetStock(10000000, 0, 40000000);
  Engine().ShowEventInQueue("ArabicInvade");

  // The chance drops from 10 to 5, and 40 million gold less 15 million leaves 25.
  Press(1);
  EXPECT_EQ(Blackboard().ArabicRaidChance, 5);
  EXPECT_FLOAT_EQ(Stats().Gold().CurValue.Value(), 25000000);
  ASSERT_EQ(Showing(), "cards ArabicInvade") << "it comes back for the next choice";
  EXPECT_EQ(Message(), Text("event_101_descr", 5, Number(800000 * 3.27f), Number(30000000 * 3.27f),
                            Number(Game().AllianceDefense.Value()), CountdownTurns));
  // The last five points go. The border works take 200,000 of the 500,000 people and 5 of the 10
  // million production.
  Press(3);
  EXPECT_EQ(Blackboard().ArabicRaidChance, 0);
  EXPECT_FLOAT_EQ(Stats().Population().CurValue.Value(), 300000);
  EXPECT_FLOAT_EQ(Stats().Production().CurValue.Value(), 5000000);
  ASSERT_EQ(Showing(), "cards ArabicInvade");
  // The stores would still pay for both cards: 25 million gold, 5 million production and 300,000
  // people are left. They are shut because there is no chance of a raid left to lower.
  EXPECT_FALSE(Card(1).Enabled());
  EXPECT_FALSE(Card(3).Enabled());
  Close();

  // No raid at a chance of nothing.
  PassTurns(3);
  EXPECT_EQ(Showing(), "none");
  // A new city adds ten points to a chance of nothing, so there is something to pay against again.
  Engine().ShowEventInQueue("ArabicImprove");
  Close();
  EXPECT_EQ(Blackboard().ArabicRaidChance, 10);
  Engine().ShowEventInQueue("ArabicInvade");
  EXPECT_TRUE(Card(1).Enabled());
}

TEST_F(ArabsTest, SpartaBuildsTheBorderWorksWithoutItsPeople) {
  Invade("sparta");
  Close();
  // More than the 200,000 people the works ask for, so the card opens. Sparta keeps them all,
  // while the production is spent to the last.
  SetPopulation(250000, 1000000);
  SetStock(5000000, 0, 0);
  Engine().ShowEventInQueue("ArabicInvade");
  Press(3);
  EXPECT_EQ(Blackboard().ArabicRaidChance, 15);
  EXPECT_FLOAT_EQ(Stats().Population().CurValue.Value(), 250000);
  EXPECT_FLOAT_EQ(Stats().Production().CurValue.Value(), 0);
}

TEST_F(ArabsTest, DiplomacyAndTradeCutTheArmyByWhatTheyAnnounce) {
  Invade();
  Close();
  SetStock(0, 30000000, 20000000);
  Engine().ShowEventInQueue("ArabicInvade");
  // A third of 114.45 million, less a hundredth.
  EXPECT_EQ(Card(2).message()->Text(),
            LocalizationSystem::ReplaceTags(Text("event_101_action_2_effect", Number(30000000), Number(38913000))));
  Press(2);
  // 66 per cent of 35 million soldiers.
  EXPECT_FLOAT_EQ(Total()[0], 23100000);
  EXPECT_FLOAT_EQ(Stats().Culture().CurValue.Value(), 0);

  ASSERT_EQ(Showing(), "cards ArabicInvade");
  // The power was reckoned again when the window came back: 23.1 million × 3.27. The next card's
  // cut is 34 per cent of this smaller figure, 25,682,580, and not of the first one.
  EXPECT_FLOAT_EQ(Total()[2], 75537000);
  EXPECT_FALSE(Card(2).Enabled());
  EXPECT_EQ(Card(4).message()->Text(),
            LocalizationSystem::ReplaceTags(Text("event_101_action_4_effect", Number(20000000), Number(25682580))));
  Press(4);
  // The second cut works on what the first has left: 66 per cent of 23.1 million.
  EXPECT_FLOAT_EQ(Total()[0], 15246000);
  EXPECT_FLOAT_EQ(Stats().Gold().CurValue.Value(), 0);
  ASSERT_EQ(Showing(), "cards ArabicInvade");
  EXPECT_FLOAT_EQ(Total()[2], 49854420);
}

TEST_F(ArabsTest, ARaidKeepsTheNextThreeTurnsQuiet) {
  Invade();
  Close();
  // An army far stronger than the raid, so that fighting is sure to win.
  Muster(100000000);
  AwaitRaid();
  // The raid's power is reckoned at its own turn.
  const BattleSide& arabs = Battle().Attacker;
  EXPECT_EQ(arabs.NameId, "event_103_enemy");
  EXPECT_EQ(arabs.Shield, BattleSystem::GetShield(Shield::Arabs));
  EXPECT_FALSE(arabs.IsPlayer);
  EXPECT_FLOAT_EQ(arabs.Army, 1000000);
  // One turn has passed since the start: 1 + 228 / 100.
  EXPECT_FLOAT_EQ(arabs.Modifier, 3.28f);
  EXPECT_FLOAT_EQ(arabs.Power, 3280000);
  const BattleSide& city = Battle().Defender;
  EXPECT_EQ(city.NameId, "city_name_athens");
  EXPECT_TRUE(city.IsPlayer);
  EXPECT_FLOAT_EQ(city.Power, Game().AllianceDefense.Value());
  // 1 marks a raid, and the final battle carries 2.
  EXPECT_EQ(Blackboard().ArabicAttackType, 1);
  EXPECT_EQ(Blackboard().ArabicRaidDelay, 4);

  EXPECT_EQ(Title(), BadNews("event_103_title_1"));
  EXPECT_EQ(Message(), LocalizationSystem::ReplaceTags(
                           Text("event_103_descr_1", Number(3000000), Number(300000), Number(1000000))));
  // The window cannot be put aside: the player has to fight or yield.
  EXPECT_FALSE(Top()->closeButton()->IsInteractable());
  EXPECT_TRUE(Card(1).Enabled());
  EXPECT_EQ(Card(1).message()->Text(), "");
  EXPECT_TRUE(Card(2).Enabled());
  EXPECT_EQ(Card(2).message()->Text(), Text("event_25_action_2_effect")) << "a raid decides no trial";

  // Kept to show that a raid beaten off leaves the main army as it was.
  const float total = Total()[0];
  Press(1);
  ASSERT_EQ(Showing(), "result ArabicBattle");
  EXPECT_EQ(Message(), LocalizationSystem::ReplaceTags(Colored("green", Text("battle_result_status_21"))));
  Close();
  EXPECT_EQ(Showing(), "none");
  EXPECT_FALSE(Battles().HasBattleContext("103"));
  EXPECT_EQ(Game().TrialStatus[Trial::Arabs], TrialOutcome::Undecided);
  EXPECT_FLOAT_EQ(Total()[0], total);
  EXPECT_TRUE(Started("ArabicInvade"));

  // The delay of 4 set by the raid covers three quiet turns. On the fourth, the chance still
  // stands at 100 and the next raid comes.
  PassTurns(3);
  EXPECT_EQ(Showing(), "none");
  PassTurns(1);
  EXPECT_EQ(Showing(), "battle ArabicBattle");
}

TEST_F(ArabsTest, ARaidComesOnlyOnADrawBelowTheChance) {
  Invade();
  Close();
  ASSERT_EQ(Blackboard().ArabicRaidChance, 20);
  // The draw is cut down to whole per cent, so 0.205 counts as 20. The raid needs a draw below the
  // chance, and one equal to it brings nothing.
  Random::Rules().Script({0.205f});
  PassTurns(1);
  EXPECT_EQ(Showing(), "none") << "a draw of 20";
  Random::Rules().Script({0.195f});
  PassTurns(1);
  EXPECT_EQ(Showing(), "battle ArabicBattle") << "a draw of 19";
}

// The difficulty, whether the player fights or yields, and how many of a million people are left
// afterwards.
struct LostRaid {
  DifficultyLevel Difficulty;
  bool Fights;
  float People;
};

class LostRaidTest : public ArabsTest, public testing::WithParamInterface<LostRaid> {};

TEST_P(LostRaidTest, CarriesOffPeopleAndStoresAndStrengthensTheArabs) {
  Invade("athens", GetParam().Difficulty);
  Close();
  // With no soldiers mustered, choosing to fight is sure to lose.
  Muster(0);
  SetPopulation(1000000, 2000000);
  SetStock(5000000, 5000000, 5000000);
  const float total = Total()[0];
  AwaitRaid();
  // Read once the raid is on, to show below that losing adds soldiers without touching the
  // reckoned power.
  const float power = Total()[2];
  Press(GetParam().Fights ? 1 : 2);

  // Yielding skips the result window, so only a fought raid has a report to read and close.
  if (GetParam().Fights) {
    ASSERT_EQ(Showing(), "result ArabicBattle");
    EXPECT_EQ(Title(), LocalizationSystem::ReplaceTags(Colored("red", Text("battle_result_8"))));
    EXPECT_EQ(Message(), LocalizationSystem::ReplaceTags(
                             Colored("red", Text("battle_result_status_24", Number(3000000),
                                                 Number(1000000 - GetParam().People), Number(1000000)))));
    Close();
  }
  EXPECT_EQ(Showing(), "none");
  EXPECT_FLOAT_EQ(Stats().Population().CurValue.Value(), GetParam().People);
  // Each store loses 3 of its 5 million, whether the raid was fought or not.
  EXPECT_FLOAT_EQ(Stats().Production().CurValue.Value(), 2000000);
  EXPECT_FLOAT_EQ(Stats().Culture().CurValue.Value(), 2000000);
  EXPECT_FLOAT_EQ(Stats().Gold().CurValue.Value(), 2000000);
  // About a million more power in the final battle, once reckoned; until then the power stays.
  EXPECT_FLOAT_EQ(Total()[0], total + 1000000 / 3.28f);
  EXPECT_FLOAT_EQ(Total()[2], power);
  EXPECT_FALSE(Battles().HasBattleContext("103"));
  EXPECT_EQ(Game().TrialStatus[Trial::Arabs], TrialOutcome::Undecided);
  EXPECT_TRUE(Started("ArabicInvade"));
}

// The raid fought on Normal carries off 300,000 people, the one yielded to on Easy 200,000.
INSTANTIATE_TEST_SUITE_P(Choices, LostRaidTest,
                         testing::Values(LostRaid{DifficultyLevel::Normal, true, 700000},
                                         LostRaid{DifficultyLevel::Easy, false, 800000}));

TEST_F(ArabsTest, TheFinalBattleComesBetweenTheThirdNewCityAndTheDivision) {
  Begin("athens");
  // One turn early, so that the rise and the invasion open by the passing of the turn and not by a
  // call from the test.
  Game().Turn.SetValue(226);
  // The invasion lasts longer than the years without a siege that bring an age of peace.
  Game().WithoutSigesTurns = -100;
  PassTurns(1);
  ASSERT_EQ(Showing(), "dialog ArabicRise");
  Close();
  ASSERT_EQ(Showing(), "cards ArabicInvade");
  Close();
  // Keeps raids away, since their battle window would end the loop below too soon.
  Blackboard().ArabicRaidDelay = 100;
  std::vector<int> news;
  // The bound of 270 ends the loop even if the battle does not come.
  while (Game().Turn.Value() < 270 && Showing() != "battle ArabicBattle") {
    PassTurns(1);
    if (Showing() == "dialog ArabicImprove") {
      news.push_back(Game().Turn.Value());
      Close();
    }
  }
  EXPECT_THAT(news, testing::ElementsAre(237, 247, 257));
  // 227 + 35 = 262, after the last new city at 257.
  EXPECT_EQ(Game().Turn.Value(), 227 + CountdownTurns);
  EXPECT_FALSE(Started("ArabicInvade"));
  EXPECT_EQ(Title(), BadNews("event_103_title_2"));
  EXPECT_EQ(Message(), Text("event_103_descr_2"));
  // The army has grown with the new cities, its power only as it stood when last reckoned, at the start.
  EXPECT_FLOAT_EQ(Battle().Attacker.Army, 35000000 + 5000000 / 3.37f + 5000000 / 3.47f + 5000000 / 3.57f);
  // 35 million × 3.27, without the soldiers who joined since.
  EXPECT_FLOAT_EQ(Battle().Attacker.Power, 114450000);
  EXPECT_EQ(Blackboard().ArabicAttackType, 2);
}

// Yield takes the second card. Win and Lose both take the first, and the army mustered beforehand
// decides between them.
enum class Answer { Win, Lose, Yield };

// Aftermath names the event that follows. It is told from the Arabs' side, so a win of the
// player's brings "ArabicDefeat".
struct Outcome {
  Answer Choice;
  TrialOutcome Trial;
  const char* Aftermath;
};

class FinalBattleTest : public ArabsTest, public testing::WithParamInterface<Outcome> {};

TEST_P(FinalBattleTest, DecidesTheTrialAndItsAftermathLastsTenTurns) {
  Invade();
  Close();
  Muster(GetParam().Choice == Answer::Win ? 1000000000 : 0);
  SetPopulation(100000, 200000);
  // The modifiers are read before the battle, to check both that the aftermath changes them and
  // that its end puts them back.
  const float army = FromEvents(Stats().Army());
  const float culture = FromEvents(Stats().Culture());
  const float limit = Game().PopulationMaxModifier.Value();
  AwaitFinalBattle();
  EXPECT_FALSE(Top()->closeButton()->IsInteractable());
  Press(GetParam().Choice == Answer::Yield ? 2 : 1);

  const bool won = GetParam().Choice == Answer::Win;
  // A yielded battle has no result window and leads straight on to the trial's outcome.
  if (GetParam().Choice != Answer::Yield) {
    ASSERT_EQ(Showing(), "result ArabicBattle");
    const char* status = won ? "battle_result_status_22" : "battle_result_status_23";
    EXPECT_EQ(Message(), LocalizationSystem::ReplaceTags(Colored(ColorWord(won), Text(status))));
    Close();
  }
  EXPECT_FALSE(Battles().HasBattleContext("103"));
  EXPECT_EQ(Game().TrialStatus[Trial::Arabs], GetParam().Trial);
  EXPECT_EQ(Blackboard().TrialIndex, 9);
  // The battle's turn is one of the lottery's, whose window waited behind the battle.
  if (Showing() == "dialog RandomEvent") Close();
  ASSERT_EQ(Showing(), "dialog TrialsResult");
  EXPECT_EQ(Title(), won ? GoodNews("event_125_title") : BadNews("event_125_title_2"));
  if (won) {
    EXPECT_TRUE(TakeLog(LogType::Warning, " achiv10ach "));
  }
  Close();
  // The aftermath opens only from its icon.
  EXPECT_EQ(Showing(), "none");
  ASSERT_TRUE(Started(GetParam().Aftermath));
  // The event of the opposite outcome must not start as well.
  EXPECT_FALSE(Started(won ? "ArabicVictory" : "ArabicDefeat"));
  TapIcon(GetParam().Aftermath);
  if (won) {
    EXPECT_EQ(Title(), GoodNews("event_106_title"));
    EXPECT_EQ(Message(), Text("event_106_descr", "30", AftermathTurns));
    // The 30 in the message is a percentage, added to the modifier as 0.3. In the same way 80 and
    // 20 are taken off as 0.8 and 0.2 after a defeat.
    EXPECT_FLOAT_EQ(FromEvents(Stats().Army()), army + 0.3f);
  } else {
    EXPECT_EQ(Title(), BadNews("event_105_title"));
    EXPECT_EQ(Message(), Text("event_105_descr", "80", "20", AftermathTurns));
    EXPECT_FLOAT_EQ(Game().PopulationMaxModifier.Value(), limit - 0.8f);
    EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), culture - 0.2f);
  }
  Close();

  // Four turns, a load and five more make nine, with the aftermath still running; the tenth ends
  // it. A load that started the count afresh would leave it running at the end.
  PassTurns(4);
  SaveLoad();
  PassTurns(AftermathTurns - 5);
  EXPECT_TRUE(Started(GetParam().Aftermath));
  PassTurns(1);
  EXPECT_FALSE(Started(GetParam().Aftermath));
  // All three are checked whatever the outcome, so a change left behind by either aftermath is
  // caught.
  EXPECT_FLOAT_EQ(FromEvents(Stats().Army()), army);
  EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), culture);
  EXPECT_FLOAT_EQ(Game().PopulationMaxModifier.Value(), limit);
}

INSTANTIATE_TEST_SUITE_P(Answers, FinalBattleTest,
                         testing::Values(Outcome{Answer::Win, TrialOutcome::Won, "ArabicDefeat"},
                                         Outcome{Answer::Lose, TrialOutcome::Failed, "ArabicVictory"},
                                         Outcome{Answer::Yield, TrialOutcome::Failed, "ArabicVictory"}));

TEST_F(ArabsTest, TheInvasionGoesOnAcrossALoad) {
  Invade("athens", DifficultyLevel::Hard);
  Close();
  // Exactly the price of the first card on Hard, which lowers the chance from 30 to 25.
  SetStock(0, 0, 18000000);
  Engine().ShowEventInQueue("ArabicInvade");
  Press(1);
  Close();
  // One turn takes the delay from 3 to 2. That number and the countdown must both come through the
  // load.
  Blackboard().ArabicRaidDelay = 3;
  PassTurns(1);
  SaveLoad();

  const BlackboardContext& board = Blackboard();
  EXPECT_EQ(board.ArabicRaidChance, 25);
  EXPECT_EQ(board.ArabicRaidDelay, 2);
  EXPECT_FLOAT_EQ(Total()[0], 40000000);
  EXPECT_FLOAT_EQ(board.ArabicRaid[0], 1200000);
  EXPECT_EQ(Engine().GetEventDuration("ArabicInvade"), CountdownTurns - 1);
  TapIcon("ArabicInvade");
  EXPECT_EQ(Message(), Text("event_101_descr", 25, Number(1200000 * 3.28f), Number(40000000 * 3.28f),
                            Number(Game().AllianceDefense.Value()), CountdownTurns - 1));
  Close();
  AwaitFinalBattle();
  // The power was last reckoned at turn 228, when the window was opened above, so it keeps that
  // turn's modifier although the battle comes later.
  EXPECT_FLOAT_EQ(Battle().Attacker.Power, 40000000 * 3.28f);
}

TEST_F(ArabsTest, TheRiseRemembersThoseWhoFledThePlagueIfAnyDid) {
  Begin("corinth");
  // The same game shows the news twice. With 120,000 people evacuated a sentence is added to the
  // text, and with none the text stands alone.
  for (const int evacuated : {120000, 0}) {
    Blackboard().PlagueEvacuated = evacuated;
    Engine().ShowEventInQueue("ArabicRise");
    ASSERT_EQ(Showing(), "dialog ArabicRise");
    EXPECT_EQ(Title(), BadNews("event_100_title"));
    const std::string rise = Text("event_100_descr");
    EXPECT_EQ(Message(), evacuated == 0 ? rise : rise + " " + Text("event_100_evacuated", Number(120000)));
    Close();
  }
}

TEST_F(ArabsTest, TheDivisionOpensTheArabCitiesAndThinsTheirArmies) {
  Begin("corinth");
  Game().Turn.SetValue(260);
  UnlockWorldMap();
  DiplomacySystem& diplomacy = Diplomacy();
  // These references are read again at the end, after another city has been removed, so the
  // removal must leave the rest in place.
  CityContext& mecca = diplomacy.RequireCity("mecca");
  CityContext& cairo = diplomacy.RequireCity("cairo");
  CityContext& cordoba = diplomacy.RequireCity("cordoba");
  // A colony is left out of the division: Cairo must keep its relation and its whole army.
  cairo.Status = CityStatus::Colony;
  mecca.Army.SetValue(1000000);
  cairo.Army.SetValue(1000000);
  // Starts well above the 3.9 expected later, so the check shows that the division lowers a better
  // relation too.
  cordoba.RelationToPlayer = 6;
  const float cairoRelation = cairo.RelationToPlayer;
  // A map without one of them: it is passed over.
  State().Cities.Remove(diplomacy.RequireCity("baghdad"));

  Game().Turn.SetValue(270);
  Engine().ShowEventInQueue("ArabicDivide");
  ASSERT_EQ(Showing(), "dialog ArabicDivide");
  EXPECT_EQ(Title(), GoodNews("event_111_title"));
  EXPECT_EQ(Message(), Text("event_111_descr"));
  EXPECT_TRUE(Game().IsArabicDivided);
  EXPECT_FLOAT_EQ(mecca.RelationToPlayer, 3.9f);
  // Three tenths of the million are left.
  EXPECT_FLOAT_EQ(mecca.Army.Value(), 300000);
  EXPECT_FLOAT_EQ(cordoba.RelationToPlayer, 3.9f);
  EXPECT_FLOAT_EQ(cairo.RelationToPlayer, cairoRelation);
  EXPECT_FLOAT_EQ(cairo.Army.Value(), 1000000);
}

}  // namespace
}  // namespace halcyon
