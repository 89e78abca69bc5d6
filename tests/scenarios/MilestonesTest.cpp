/*
 * Shows each milestone's window once and checks that its bonus arrives and stays. A row names the
 * event, its text and a probe that reads the one modifier concerned; the test reads it before the
 * window, after it and twenty turns later. One event touches two stats, so its second one has a
 * test of its own.
 */
#include "economy/LocationSystem.h"
#include "scenarios/StoryTest.h"

namespace halcyon {
namespace {

class MilestonesTest : public StoryTest {};

// A milestone is only shown, and each showing gives its bonus.
struct Milestone {
  std::string_view Event;
  std::string_view Text;
  // The text shows the size without a sign, while Change carries it: cheaper research is shown as
  // 10 and changes the modifier by -0.1.
  int Shown;  // per cent
  // A plain function pointer, so the lambdas in the table can capture nothing. It runs only after
  // Begin, and reads the game of that moment.
  float (*Probe)();
  float Change;

  friend void PrintTo(const Milestone& milestone, std::ostream* out) { *out << milestone.Event; }
};

class MilestoneTest : public MilestonesTest, public testing::WithParamInterface<Milestone> {};

TEST_P(MilestoneTest, ItsWindowGivesItsBonusForGood) {
  const Milestone& milestone = GetParam();
  Begin("corinth");
  const float before = milestone.Probe();
  Engine().ShowEventInQueue(milestone.Event);
  ASSERT_EQ(Showing(), "dialog " + std::string(milestone.Event));
  EXPECT_EQ(Message(), Text(milestone.Text, milestone.Shown));
  Close();
  EXPECT_FALSE(Started(milestone.Event));
  EXPECT_FLOAT_EQ(milestone.Probe(), before + milestone.Change);
  // A bonus tied to a running event would have lapsed by now.
  PassTurns(20);
  EXPECT_FLOAT_EQ(milestone.Probe(), before + milestone.Change);
}

INSTANTIATE_TEST_SUITE_P(
    Events, MilestoneTest,
    testing::Values(
        Milestone{"NewCityLevel", "event_73_descr", 10,
                  [] { return Locations().FindContext(LocationIds::Fields)->MaxPopulationModifier.Value(); }, 0.1f},
        Milestone{"NewLevelResearch", "event_74_descr", 10, [] { return Game().ResearchCostModifier.Value(); }, -0.1f},
        Milestone{"TradeEventBonus", "event_75_descr", 20, [] { return Game().GoldFromTradeModifier.Value(); }, 0.2f},
        Milestone{"Metropolis", "event_71_descr", 10, [] { return Game().PopulationMaxModifier.Value(); }, 0.1f},
        Milestone{"ExploreEventBonus", "event_72_descr", 10,
                  [] { return Stats().Gold()[StatModifierType::FromDefaults]; }, 0.1f}),
    [](const testing::TestParamInfo<Milestone>& milestone) { return std::string(milestone.param.Event); });

// The table's probe for this event reads gold alone.
TEST_F(MilestonesTest, TheWholeMapExploredRaisesCultureAsWellAsGold) {
  Begin("athens");
  const float culture = Stats().Culture()[StatModifierType::FromDefaults];
  Engine().ShowEventInQueue("ExploreEventBonus");
  EXPECT_FLOAT_EQ(Stats().Culture()[StatModifierType::FromDefaults], culture + 0.1f);
}

}  // namespace
}  // namespace halcyon
