/*
 * Plays famine and overcrowding through in a started city and checks the windows, the population,
 * the treasury and the modifiers they leave behind. Begin has to come first; Riot then brings
 * hunger to its limit, and the next passed turn raises the riot, which is answered by pressing a
 * card or, in Sparta, by closing a dialog.
 */
#include "scenarios/EventPatterns.h"
#include "scenarios/StoryTest.h"

namespace halcyon {
namespace {

class HungerTest : public StoryTest {
 protected:
  // The famine has lasted as long as the city bears it.
  static void Riot(float people) {
    SetPopulation(people, 1'000);
    // Standing exactly at the limit is enough for the next turn to raise the riot. The riot puts
    // the level back to 0, so a further riot in the same test needs a new call.
    Game().HungerLevel.SetValue(Game().HungerLimit.Value());
  }
  // A city that knows nothing yet, so that grain costs ten a head.
  static void ForgetResearch() {
    for (TechContext& tech : State().Techs) tech.Researched.SetValue(false);
  }
  static float People() { return Stats().Population().CurValue.Value(); }
  static float Gold() { return Stats().Gold().CurValue.Value(); }
};

TEST_F(HungerTest, TheRiotMustBeAnsweredAndLettingThemStarveTakesThreeInTen) {
  Begin("athens");
  Riot(100);
  PassTurns(1);
  ASSERT_EQ(Showing(), "cards HungerRiot");
  EXPECT_EQ(Game().HungerLevel.Value(), 0);
  EXPECT_FALSE(Top()->closeButton()->IsInteractable());
  EXPECT_EQ(Title(), BadNews("event_2_title"));
  EXPECT_EQ(Message(), Text("event_2_descr"));
  EXPECT_EQ(Card(1).message()->Text(), Text("event_2_action_1_effect", "30"));
  EXPECT_EQ(Card(2).message()->Text(), Text("event_2_action_2_effect", "30", 10));
  EXPECT_FALSE(Card(4).Visible());
  Press(1);
  EXPECT_FLOAT_EQ(People(), 70);

  // Of three, one dies all the same.
  Riot(3);
  PassTurns(1);
  Press(1);
  // Three tenths of 3 is 0.9, which counts as one death here, while Sparta's riot further down
  // takes no one out of the same three.
  EXPECT_FLOAT_EQ(People(), 2);
}

struct Grain {
  float Gold;
  float Price;
  bool Affordable;
};

class GrainTest : public HungerTest, public testing::WithParamInterface<Grain> {};

TEST_P(GrainTest, CostsThreeTenthsOfTheTreasuryOrTenAHeadOfTheStarving) {
  Begin("corinth");
  ForgetResearch();
  Riot(100);
  Stats().Gold().CurValue.SetValue(GetParam().Gold);
  PassTurns(1);
  ASSERT_EQ(Showing(), "cards HungerRiot");
  EXPECT_EQ(Card(3).message()->Text(), Text("event_2_action_3_effect", Texts().ReplaceNumber(GetParam().Price)));
  ASSERT_EQ(Card(3).Enabled(), GetParam().Affordable);
  Press(GetParam().Affordable ? 3 : 1);
  EXPECT_FLOAT_EQ(Gold(), GetParam().Gold - (GetParam().Affordable ? GetParam().Price : 0));
}

// Three in ten of 100 people starve, so the price never falls below 30 * 10 = 300. A treasury of
// 10,000 pays its three tenths, 3,000; 300 and 299 both meet the lower bound, and a single coin
// decides whether the card is open.
INSTANTIATE_TEST_SUITE_P(Treasuries, GrainTest,
                         testing::Values(Grain{10'000, 3'000, true}, Grain{300, 300, true}, Grain{299, 300, false}));

TEST_F(HungerTest, ReformsSlowCultureForTheirTurnsAndCloseTheirCardMeanwhile) {
  Begin("athens");
  const float culture = FromEvents(Stats().Culture());
  Riot(100);
  PassTurns(1);
  Press(2);
  EXPECT_EQ(Showing(), "none") << "the reforms start with their icon alone";
  EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), culture - 0.3f);
  EXPECT_FLOAT_EQ(People(), 100);

  PassTurns(4);
  SaveLoad();
  TapIcon("HungerReforms");
  EXPECT_EQ(Title(), BadNews("event_1_title"));
  EXPECT_EQ(Message(), Text("event_1_descr", "30", 6));
  Close();
  // Four turns of the reforms are gone and this riot takes the fifth, so the PassTurns(5) below
  // completes their ten. Card 2 is shut because they still run.
  Riot(100);
  PassTurns(1);
  EXPECT_FALSE(Card(2).Enabled());
  Press(1);

  PassTurns(5);
  EXPECT_FALSE(Engine().IsEventStarted("HungerReforms"));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), culture);
}

TEST_F(HungerTest, AWarCityLetsThreeInTenStarveAndFightsHarderForGood) {
  Begin("sparta");
  const float power = Game().PlayerWarPowerModifier.Value();
  Riot(100);
  PassTurns(1);
  ASSERT_EQ(Showing(), "dialog HungerRiotSparta");
  EXPECT_EQ(Title(), BadNews("event_2_1_title"));
  EXPECT_EQ(Message(), Text("event_2_1_descr", "30", "5"));
  EXPECT_FLOAT_EQ(People(), 70);
  Close();

  Riot(3);
  PassTurns(1);
  Close();
  EXPECT_FLOAT_EQ(People(), 3) << "a tenth of a person is no one";
  // Two riots at 5 % each make 0.1; the second one counts although nobody died in it.
  EXPECT_FLOAT_EQ(Game().PlayerWarPowerModifier.Value(), power + 0.1f);
}

TEST_F(HungerTest, ACrowdedCityIsToldOfItsStrainUntilItShrinks) {
  Begin("corinth");
  SetPopulation(600'000, 700'000);
  PassTurns(1);
  EXPECT_EQ(Showing(), "none");
  ASSERT_TRUE(Engine().IsEventStarted("OverPopulation"));
  TapIcon("OverPopulation");
  EXPECT_EQ(Title(), BadNews("event_66_title"));
  EXPECT_EQ(Message(), Text("event_66_descr", "12"));
  Close();

  SetPopulation(400'000, 700'000);
  PassTurns(1);
  EXPECT_FALSE(Engine().IsEventStarted("OverPopulation"));
}

}  // namespace
}  // namespace halcyon
