/*
 * Checks what a new game starts with, before a turn is played. The Starts table holds the expected
 * opening of each city; one test compares it with the game, and another reuses its city names to
 * check the difficulty factors. Games are begun straight through GameSetup().BeginGame with a
 * chosen profile, without the setup screen.
 */
#include "state/Content.h"
#include "support/GameTest.h"

namespace halcyon {
namespace {

using enum StatModifierType;

// Turn and Year go together by the calendar: turn 25 is 1300 BC. Researched lists ids, while Built
// is just a number of finished constructions.
struct Start {
  std::string Home;
  int Turn;
  int Year;
  float People;
  float Ships;
  float Gold;
  int Traders;
  int SettlersPoints;
  // Of population, production, culture and gold.
  std::array<float, 4> Exploring;
  std::vector<std::string> Researched;
  int Built;
};

const Start Starts[] = {
    {"athens", 1, 3000, 8, 0, 0, 0, 15, {0, 0.02f, 0.02f, 0}, {"crops_1"}, 0},
    {"sparta",
     25,
     1300,
     70,
     0,
     100,
     0,
     10000,
     {0.02f, 0.02f, 0.06f, 0.02f},
     {"crops_1", "clay_1", "water_service_1", "crafting_1", "mining_1", "breeding_1", "training_1"},
     1},
    {"corinth",
     25,
     1300,
     40,
     1,
     200,
     1,
     100000000,
     {0.02f, 0.02f, 0.04f, 0},
     {"crops_1", "clay_1", "crafting_1", "trading_1", "seamanship_1", "farming_1"},
     1},
};

class NewGameTest : public GameTest {
 protected:
  // With a paradigm that does nothing, so that only the start values show.
  void StartPlain(std::string_view home, DifficultyLevel difficulty) {
    Launch();
    GameSetup().BeginGame({.City = FindById(Records().Homes, home), .Paradigm = &Plain, .Difficulty = difficulty});
    PassLoadingScreen();
  }

  // Static because the profile is given its address, and the game may still refer to it after
  // StartPlain has returned.
  static inline const Paradigm Plain{};
};

TEST_F(NewGameTest, EachCityBeginsWithItsOwnStock) {
  for (const Start& start : Starts) {
    SCOPED_TRACE(start.Home);
    StartPlain(start.Home, DifficultyLevel::Normal);
    const GameContext& game = Game();
    const StatSystem& stats = Stats();
    EXPECT_EQ(game.Turn.Value(), start.Turn);
    EXPECT_EQ(game.Year.Value(), start.Year);
    EXPECT_EQ(stats.Population().CurValue.Value(), start.People);
    // All the people live in the centre at the start, so both figures agree.
    EXPECT_EQ(Locations().Center().CurPopulation.Value(), start.People);
    EXPECT_EQ(stats.Fleet().CurValue.Value(), start.Ships);
    EXPECT_EQ(stats.Gold().CurValue.Value(), start.Gold);
    EXPECT_EQ(game.Traders.Value(), start.Traders);
    EXPECT_EQ(game.SettlersPoints.Value(), start.SettlersPoints);
    EXPECT_EQ((std::array{stats.Population()[FromExploring], stats.Production()[FromExploring],
                          stats.Culture()[FromExploring], stats.Gold()[FromExploring]}),
              start.Exploring);
    // The count shows that nothing beyond the listed ids is researched; the loop below shows that
    // each listed one is.
    EXPECT_EQ(game.CompletedResearches.Value(), std::ssize(start.Researched));
    for (const std::string& id : start.Researched) EXPECT_TRUE(Techs().IsResearched(id)) << id;
    EXPECT_EQ(game.CompletedConstructions.Value(), start.Built);
    EXPECT_EQ(game.HungerLimit.Value(), 5);
  }
}

TEST_F(NewGameTest, DifficultyMovesEveryStatOfEveryCity) {
  const std::pair<DifficultyLevel, float> factors[] = {
      {DifficultyLevel::Easy, 1.1f}, {DifficultyLevel::Normal, 1}, {DifficultyLevel::Hard, 0.97f}};
  for (const Start& start : Starts) {
    for (const auto& [difficulty, factor] : factors) {
      StartPlain(start.Home, difficulty);
      // The factor sits in each stat's FromDefaults part, 1.1 on Easy and 0.97 on Hard, and is the
      // same for all three cities.
      for (const StatContext& stat : State().Stats) EXPECT_FLOAT_EQ(stat[FromDefaults], factor) << start.Home;
    }
  }
}

TEST_F(NewGameTest, TheChosenParadigmTakesEffect) {
  static const Paradigm Spacious{.Effects = {Effect::Parse("modify_population_limit=0.5")}};
  Launch();
  GameSetup().BeginGame({.City = FindById(Records().Homes, "athens"), .Paradigm = &Spacious});
  PassLoadingScreen();
  // No turn has been ended, so the effect must be in force as the game opens.
  EXPECT_EQ(Stats().Population().MaxValue.Value(), 18);
}

}  // namespace
}  // namespace halcyon
