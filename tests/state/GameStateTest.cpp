/*
 * Checks numbers worked out from the game in progress, and settings kept outside it. The game
 * tests run with a fresh state of the small city as the current one, which their fixture sets and
 * clears. The config tests need only the sandbox.
 */
#include "platform/Preferences.h"
#include "state/Config.h"
#include "state/GameState.h"
#include "state/SmallContent.h"

namespace halcyon {
namespace {

class GameStateTest : public SmallContentTest {
 protected:
  GameStateTest() {
    GameState::SetCurrent(std::make_shared<GameState>(PlayerProfile{_content.Homes[0], _content.Paradigms[0]}));
  }
  ~GameStateTest() override { GameState::SetCurrent(nullptr); }

  const Stat& StatOf(std::string_view id) const { return *FindById(_content.Stats, id); }

  // Loaded after the base class has filled _files and before the constructor's body uses it. The
  // destructor's body clears the current state while these records still exist.
  const Content _content = Load();
};

TEST_F(GameStateTest, WarAndTradeCitiesCountFromTurn25) {
  // At turn 25 a war or trade city counts 1, so 24 turns are taken off; a culture city keeps 25.
  for (const auto& [type, turn] : {std::pair(CityType::War, 1), {CityType::Trade, 1}, {CityType::Culture, 25}}) {
    const GameModel home{.CityType = type};
    GameContext game(home);
    game.Turn.SetValue(25);
    EXPECT_EQ(game.TurnUnscaled(), turn);
  }
}

TEST_F(GameStateTest, ASpecialistsPriceRoundsHalvesToEven) {
  Game().HireSpecialistCostMod = 1.5f;
  EXPECT_EQ(Game().HireSpecialistCostWithEventsMod(), 600);
  Game().HireSpecialistCost = 1205;
  Game().HireSpecialistCostMod = 0.5f;
  // 1205 x 0.5 = 602.5 goes to the even 602; rounding halves up would give 603.
  EXPECT_EQ(Game().HireSpecialistCostWithEventsMod(), 602);
}

TEST_F(GameStateTest, GroupedStatsShareOneOutputAndStrangersHaveNone) {
  LocationContext center(*FindById(Home().Locations, "center"));
  center.SetStatProductivity(StatOf("gold"), 2);
  center.SetStatProductivity(StatOf("army"), 9);

  EXPECT_TRUE(TakeLog(LogType::Warning, "Missing stat [army] in location: center"));
  // The single shared value stays 2, because army is not among this district's stats. Culture
  // reads the value that gold set, so its growth is 2 x 3 = 6.
  EXPECT_THAT(center.Productivity, testing::ElementsAre(2));
  EXPECT_EQ(center.GetStatGrowth(StatOf("culture"), 3), 6);
}

TEST_F(GameStateTest, AFullDistrictIsBoundByItsLimitAndByThePolis) {
  LocationContext fields(*FindById(Home().Locations, "fields"));
  fields.MaxPopulationModifier.SetValue(1.5f);
  fields.SetStatProductivity(StatOf("gold"), 2);
  auto& people = State().Stats.Add(StatOf("population")).CurValue;

  people.SetValue(100);
  // Capacity 7 x 1.5 = 10.5 leaves room for 10 people, and 10 x 2 = 20. Below, 4.9 people count as
  // 4, which is under that limit, so the growth is 4 x 2 = 8.
  EXPECT_EQ(fields.GetStatGrowthMaxPopl(StatOf("gold")), 20);
  people.SetValue(4.9f);
  EXPECT_EQ(fields.GetStatGrowthMaxPopl(StatOf("gold")), 8);
}

using ConfigTest = SandboxTest;

TEST_F(ConfigTest, TheAutosaveIntervalOutlivesTheRun) {
  EXPECT_EQ(Config::Autosave(), 3);
  Config::SetAutosave(5);
  // Loading again stands for a new start: the 5 has to come from what was stored.
  Preferences::Load();
  EXPECT_EQ(Config::Autosave(), 5);
}

TEST_F(ConfigTest, AnAddressThatIsNotSetGetsNoQuery) {
  for (const auto link : {Config::Website, Config::Support, Config::Facebook, Config::Twitter, Config::Vk,
                          Config::Weibo, Config::Discord, Config::Youtube, Config::ReportAddress}) {
    EXPECT_THAT(link(), testing::Not(testing::StartsWith("?")));
  }
}

}  // namespace
}  // namespace halcyon
