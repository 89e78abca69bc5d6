/*
 * Sends settlers, scouts and migrants out or in, and compares what the windows promise with what
 * the game state then holds. A colony is founded from a window of four cards, one for each type,
 * and its yield reaches the capital as a separate modifier on the stats. Scouts and reinforcements
 * depend on random draws, which the tests script just before the call that uses them. Population
 * and its limit are set beforehand, because the size of a party and the people a city can take in
 * follow from them.
 */
#include "scenarios/EventPatterns.h"
#include "scenarios/StoryTest.h"
#include "world/DiplomacySystem.h"
#include "world/RegionSystem.h"

namespace halcyon {
namespace {

using testing::HasSubstr;
using testing::Not;

float FromColony(const StatContext& stat) { return stat[StatModifierType::FromColony]; }

class ColoniesTest : public StoryTest {
 protected:
  // Athens begins beside Central Greece, a colony site that it knows.
  void BeginWithSettlers(float people) {
    Begin("athens");
    SetPopulation(people, 100'000);
    // This counts parties, not people: a founding takes it from 1 to 0 however many colonists go.
    Game().Settlers.SetValue(1);
    // The regions menu is opened first, so that a test can see it give way to the window and come
    // back afterwards.
    Regions().ShowMenu();
  }
  static RegionContext& Site() { return Regions().RequireRegion("middle_greece"); }
  static CityContext& Thebes() { return Diplomacy().RequireCity("thebes"); }
};

// One row founds a colony through the card numbered Card and expects Settlers colonists from a
// city of People. GoogleTest finds PrintTo by itself and uses it to describe the row in its
// messages.
struct Founding {
  float People;
  int Settlers;
  int Card;
  CityType Type;
  float (*Yield)();

  friend void PrintTo(const Founding& founding, std::ostream* out) { *out << founding.People << " people"; }
};

class FoundingTest : public ColoniesTest, public testing::WithParamInterface<Founding> {};

TEST_P(FoundingTest, TheChosenCardFoundsTheColonyThatItShowed) {
  const Founding& founding = GetParam();
  BeginWithSettlers(founding.People);
  Regions().Colonize(Site());

  ASSERT_EQ(Showing(), "cards CreateColony");
  EXPECT_FALSE(Regions().IsMenuActive());
  EXPECT_EQ(Title(), GoodNews("event_title_110"));
  const std::string thebes = Texts().GetCityName("thebes");
  EXPECT_THAT(Message(), HasSubstr(thebes));
  EXPECT_THAT(Message(), HasSubstr(Texts().GetRegionName("middle_greece")));
  // The space after the number keeps 20 from matching the start of 200.
  EXPECT_THAT(Message(), HasSubstr(std::to_string(founding.Settlers) + " "));
  EXPECT_THAT(Message(), Not(HasSubstr("[stat_")));
  // Copied before the press, because the real yield to compare it with exists only once the colony
  // stands.
  const std::string shown = Card(founding.Card).message()->Text();
  Press(founding.Card);

  EXPECT_EQ(Showing(), "none");
  EXPECT_TRUE(Regions().IsMenuActive()) << "the regions menu comes back";
  EXPECT_TRUE(Thebes().IsColony());
  EXPECT_EQ(Thebes().ColonyType, founding.Type);
  // For the row of 30 people a tenth would be 3, so the least number, 4, applies.
  EXPECT_FLOAT_EQ(Thebes().Population.Value(), static_cast<float>(founding.Settlers));
  EXPECT_EQ(Game().Settlers.Value(), 0);
  EXPECT_TRUE(Site().HasColony.Value());
  // What the card promised is what the colony sends.
  EXPECT_EQ(shown, Text("event_110_action_" + std::to_string(founding.Card) + "_effect", thebes,
                        Texts().ReplaceNumber(founding.Yield())));

  SaveLoad();
  EXPECT_EQ(Diplomacy().RequireCity("thebes").ColonyType, founding.Type);
}

// A settler is a tenth of the city, and never fewer than four.
INSTANTIATE_TEST_SUITE_P(
    Cards, FoundingTest,
    testing::Values(Founding{30, 4, 1, CityType::Mega, [] { return FromColony(Stats().Population()); }},
                    Founding{200, 20, 2, CityType::Production, [] { return FromColony(Stats().Production()); }},
                    Founding{200, 20, 3, CityType::Trade, [] { return FromColony(Stats().Gold()); }},
                    Founding{1000, 100, 4, CityType::War, [] { return FromColony(Stats().Army()); }}),
    [](const testing::TestParamInfo<Founding>& founding) { return "card" + std::to_string(founding.param.Card); });

// Twenty colonists make 16 gold, the trading post raises it to 22.4, and a fifth of that is 4.48.
// The card and the modifier must agree on it.
TEST_F(ColoniesTest, ATradingPostOfTwentySendsItsGoldHome) {
  BeginWithSettlers(200);
  Regions().Colonize(Site());
  // Twenty colonists, each making 0.8 gold, 1.4 times as much in a trading post; a fifth reaches the capital.
  EXPECT_EQ(Card(3).message()->Text(), Text("event_110_action_3_effect", Texts().GetCityName("thebes"),
                                            Texts().ReplaceNumber(1.4f * 20 * 0.8f * 0.2f)));
  Press(3);
  EXPECT_FLOAT_EQ(FromColony(Stats().Gold()), 1.4f * 20 * 0.8f * 0.2f);
}

// The cards quote the yields of a colony that does not exist yet. The state is noted before the
// window opens and compared after it closes, so such a preview may leave nothing behind in the
// city, the settler count or the modifiers.
TEST_F(ColoniesTest, ClosingTheWindowFoundsNothingAndLeavesTheSiteAsItWas) {
  BeginWithSettlers(200);
  CityContext& thebes = Thebes();
  const CityStatus status = thebes.Status;
  const CityType type = thebes.ColonyType;
  const float population = thebes.Population.Value();
  const float gold = thebes.GoldGrowth.Value();
  const float army = thebes.ArmyGrowth.Value();
  const float tribute = FromColony(Stats().Gold());
  Regions().Colonize(Site());
  ASSERT_EQ(Showing(), "cards CreateColony");
  Close();

  EXPECT_EQ(Showing(), "none");
  EXPECT_TRUE(Regions().IsMenuActive());
  EXPECT_EQ(thebes.Status, status);
  EXPECT_FALSE(thebes.IsColony());
  EXPECT_EQ(thebes.ColonyType, type);
  EXPECT_FLOAT_EQ(thebes.Population.Value(), population);
  EXPECT_FLOAT_EQ(thebes.GoldGrowth.Value(), gold);
  EXPECT_FLOAT_EQ(thebes.ArmyGrowth.Value(), army);
  EXPECT_EQ(Game().Settlers.Value(), 1);
  EXPECT_FALSE(Site().HasColony.Value());
  // Works out the colony modifiers afresh, so that a trace left in the city would show here and
  // not on some later turn.
  Stats().UpdateColonyStatModifiers();
  EXPECT_FLOAT_EQ(FromColony(Stats().Gold()), tribute) << "a colony not founded sends nothing";

  // The settler can still go.
  Regions().Colonize(Site());
  Press(4);
  EXPECT_EQ(thebes.ColonyType, CityType::War);
  EXPECT_EQ(Game().Settlers.Value(), 0);
}

TEST_F(ColoniesTest, AReinforcementThatDrawsFollowersBringsTheSettlersTwice) {
  BeginWithSettlers(200);
  Game().Settlers.SetValue(2);
  Regions().Colonize(Site());
  Press(3);
  // Back to 200 people, so that the second party is again a tenth, 20.
  SetPopulation(200, 100'000);
  const float before = Thebes().Population.Value();

  // Scripted after the founding, so that the reinforcement takes this draw. It brings followers:
  // the window names 20, and the colony grows by 40.
  Random::Rules().Script({0.39f});
  Regions().Colonize(Site());
  ASSERT_EQ(Showing(), "dialog ColonyInvestment");
  EXPECT_EQ(Message(), Text("event_114_descr", 20));
  Close();
  EXPECT_FLOAT_EQ(Thebes().Population.Value(), before + 2 * 20);
  EXPECT_EQ(Thebes().ColonyLevel.Value(), 2);
}

TEST_F(ColoniesTest, TheFifthColonyOfGreeceMakesTheCityAMetropolis) {
  BeginWithSettlers(200);
  // Only the count is set, with no four colonies behind it; the founding below brings it to 5. The
  // limit then rises by 0.1, the 10 of the window.
  Game().ColonyCities = 4;
  const float limit = Game().PopulationMaxModifier.Value();
  Regions().Colonize(Site());
  Press(1);
  ASSERT_EQ(Showing(), "dialog Metropolis");
  EXPECT_EQ(Message(), Text("event_71_descr", 10));
  Close();
  EXPECT_FLOAT_EQ(Game().PopulationMaxModifier.Value(), limit + 0.1f);
}

// One find of the scouts. Name becomes part of the test's name, so it may hold only letters,
// digits and underscores. Draw picks the kind of find, and People with PeopleLimit decide whether
// villagers can come.
struct Find {
  std::string_view Name;
  float Draw;
  float People;
  int PeopleLimit;
  std::string_view Title;
  std::string_view Text;
  // The figure in the window, and what it must have added.
  float Amount;
  float (*Probe)();
};

float Population() { return Stats().Population().CurValue.Value(); }
float Army() { return Stats().Army().CurValue.Value(); }
float Culture() { return Stats().Culture().CurValue.Value(); }
// In hundredths, to match the figure in the window: the relic's 50 is 0.5 on the modifier.
float WarPower() { return Game().PlayerWarPowerModifier.Value() * 100; }

class FindTest : public ColoniesTest, public testing::WithParamInterface<Find> {};

// The draw of 0.05 gives three results, depending on the room in a city of 100. With a limit of
// 1000, 30 villagers come. A limit of 105 leaves 5 places, fewer than a tenth of the city, which
// is 10, so warriors come instead. A limit of 100 leaves none, and stories come, worth 2 x 100 =
// 200.
TEST_P(FindTest, TheScoutsBringBackWhatTheDrawFinds) {
  const Find& find = GetParam();
  Begin("athens");
  SetPopulation(find.People, find.PeopleLimit);
  Game().ArmyMaxRaw.SetValue(100);
  // The raw limit reaches MaxValue through this call, and the assertion below confirms it before a
  // find relies on it.
  Stats().CalculateArmy();
  Stats().Army().CurValue.SetValue(10);
  ASSERT_EQ(Stats().Army().MaxValue.Value(), 100);
  const float before = find.Probe();
  Game().Scouts.SetValue(1);

  // The first draw brings a find at all; the second chooses it.
  Random::Rules().Script({0.3f, find.Draw});
  Regions().ExploreRegion(Regions().RequireRegion("peloponnese"));
  ASSERT_EQ(Showing(), "dialog ExploringRandom");
  EXPECT_EQ(Title(), GoodNews(find.Title));
  EXPECT_EQ(Message(), Text(find.Text, Texts().ReplaceNumber(find.Amount)));
  EXPECT_FLOAT_EQ(find.Probe(), before + find.Amount);
}

// Culture learnt from a ruin is the dearest technology's price, at least 2: Athens has researched none.
INSTANTIATE_TEST_SUITE_P(
    Draws, FindTest,
    testing::Values(Find{"relic", 0.005f, 100, 1000, "event_112_title_2", "event_112_descr_1", 50, WarPower},
                    Find{"scrolls", 0.015f, 100, 1000, "event_112_title_2", "event_112_descr_2", 2, Culture},
                    // A third of the city again, but only as many as there is room for.
                    Find{"villagers", 0.05f, 100, 1000, "event_112_title_1", "event_112_descr_3", 30, Population},
                    Find{"villagersWhoFit", 0.09f, 100, 120, "event_112_title_1", "event_112_descr_3", 20, Population},
                    // Too few to be worth a tenth of the city: warriors come instead, a third of the army's room.
                    Find{"warriorsInstead", 0.05f, 100, 105, "event_112_title_1", "event_112_descr_5", 30, Army},
                    Find{"warriors", 0.16f, 100, 1000, "event_112_title_1", "event_112_descr_5", 30, Army},
                    // A full city: stories worth twice its people.
                    Find{"storiesInstead", 0.05f, 100, 100, "event_112_title_1", "event_112_descr_4", 200, Culture},
                    Find{"stories", 0.5f, 100, 1000, "event_112_title_1", "event_112_descr_4", 200, Culture}),
    [](const testing::TestParamInfo<Find>& find) { return std::string(find.param.Name); });

TEST_F(ColoniesTest, TreasureIsThreeTimesWhatTheCitiesHaveOnAverage) {
  Begin("athens");
  Game().Scouts.SetValue(1);
  const float gold = Stats().Gold().CurValue.Value();
  // Taken before the scouts go, because the treasure changes the player's own gold.
  const int average = Diplomacy().GetAvgStatFromAllCities(StatCategory::Gold);
  // The 0.2 lies between the draws that bring warriors, 0.16, and stories, 0.5, in the rows above.
  Random::Rules().Script({0.3f, 0.2f});
  Regions().ExploreRegion(Regions().RequireRegion("peloponnese"));
  ASSERT_EQ(Showing(), "dialog ExploringRandom");
  EXPECT_EQ(Message(), Text("event_112_descr_6", Texts().ReplaceNumber(static_cast<float>(3 * average))));
  EXPECT_FLOAT_EQ(Stats().Gold().CurValue.Value(), gold + static_cast<float>(3 * average));
}

TEST_F(ColoniesTest, TheBoughtCityIsNamed) {
  Begin("athens");
  // The menu is opened before the selected city is read, and the window has to name that same
  // city.
  Diplomacy().ShowMenu();
  const CityContext* city = Diplomacy().SelectedCity();
  ASSERT_TRUE(city);
  Engine().ShowEventInQueue("BoughtPolis");
  ASSERT_EQ(Showing(), "dialog BoughtPolis");
  EXPECT_EQ(Message(), Text("event_BoughtPolis_descr", Texts().GetCityName(city->Model().Id)));
}

// A thousand arrive where 500 fit: the window names 1000, and the population stops at 600.
// Accepting them starts a second event that takes 0.4 from the growth of culture, the 40 of its
// text. It is given back after ten turns, three before the load and seven after it.
TEST_F(ColoniesTest, AcceptedMigrantsSettleAndSlowCultureForTenTurns) {
  Begin("athens");
  SetPopulation(100, 600);
  const float culture = FromEvents(Stats().Culture());
  Blackboard().MigrationSize = 1000;
  Engine().ShowEventInQueue("Migration");
  ASSERT_EQ(Showing(), "dialog Migration");
  EXPECT_EQ(Message(), Text("event_70_descr", Texts().ReplaceNumber(1000), 40, 10));
  EXPECT_EQ(Screens().dialog()->actionTitle()->Text(), Text("event_70_action"));
  ASSERT_TRUE(Screens().dialog()->actionButton()->click());

  // Only as many as there is room for.
  EXPECT_FLOAT_EQ(Stats().Population().CurValue.Value(), 600);
  ASSERT_EQ(Showing(), "dialog Assimilation");
  EXPECT_EQ(Title(), BadNews("event_31_title"));
  EXPECT_EQ(Message(), Text("event_31_descr", 40, 10));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), culture - 0.4f);
  Close();

  PassTurns(3);
  SaveLoad();
  TapIcon("Assimilation");
  EXPECT_EQ(Message(), Text("event_31_descr", 40, 7));
  Close();
  PassTurns(7);
  EXPECT_FALSE(Started("Assimilation"));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), culture);
}

// The 300 would fit into the 500 free places, so the unchanged population comes from closing the
// window and not from a lack of room.
TEST_F(ColoniesTest, MigrantsTurnedAwayChangeNothing) {
  Begin("athens");
  SetPopulation(100, 600);
  const float culture = FromEvents(Stats().Culture());
  Blackboard().MigrationSize = 300;
  Engine().ShowEventInQueue("Migration");
  Close();
  EXPECT_EQ(Showing(), "none");
  EXPECT_FLOAT_EQ(Stats().Population().CurValue.Value(), 100);
  EXPECT_FALSE(Started("Assimilation"));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), culture);
}

}  // namespace
}  // namespace halcyon
