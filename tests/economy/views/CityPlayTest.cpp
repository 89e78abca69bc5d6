#include "economy/ConstructionSystem.h"
#include "economy/StatSystem.h"
#include "economy/TechSystem.h"
#include "economy/views/city/CityView.h"
#include "economy/views/tree/ConstructionMenu.h"
#include "economy/views/tree/TechMenu.h"
#include "events/views/EventScreens.h"
#include "support/GameTest.h"

namespace halcyon {
namespace {

// A plain player, who touches nothing but the controls.
class CityPlayTest : public GameTest, public testing::WithParamInterface<const char*> {
 protected:
  void ShareOutWorkers() {
    const auto pull = [&](const char* district, float share) {
      Slider& slider = *View<CityView>().FindLocation(district)->slider();
      slider.drag(share * slider.Maximum());
      Step();
    };
    for (const char* district : {"temple", "woods", "quarry"}) pull(district, 0);
    pull("fields", 1);
    pull("woods", 0.5f);
    pull("temple", 1);
    pull("quarry", 1);
  }

  // Leaves each window of history that can be left, and takes the first open choice of the others.
  void AnswerEvents() {
    EventScreens& screens = *Playing().eventScreens();
    for (int windows = 0; screens.AnyOpen() && windows < 20; ++windows) {
      EventWindowView* open = nullptr;
      for (EventWindowView* window : std::initializer_list<EventWindowView*>{
               screens.battleResult(), screens.bigDialog(), screens.battle(), screens.dialog()}) {
        if (window->IsActive()) {
          open = window;
          break;
        }
      }
      ASSERT_TRUE(open);
      if (open->closeButton()->click()) continue;
      const auto battleCards = screens.battle()->Cards();
      const auto bigCards = screens.bigDialog()->Cards();
      const std::span<EventActionView* const> cards =
          open == screens.battle() ? std::span<EventActionView* const>(battleCards) : bigCards;
      const auto card =
          std::ranges::find_if(cards, [](EventActionView* each) { return each->actionButton()->AcceptsInput(); });
      ASSERT_NE(card, cards.end()) << open->Event()->Name;
      ASSERT_TRUE((*card)->actionButton()->click()) << open->Event()->Name;
    }
  }

  void BuyWhatIsReady(Button& opener, TreeMenu& menu) {
    ASSERT_TRUE(opener.click());
    for (TreeCell& cell : menu.cells()->All()) {
      if (cell.GetStanding() != TreeCell::Standing::Ready) continue;
      ASSERT_TRUE(cell.button()->click());
      ASSERT_TRUE(menu.action()->click());
      // A purchase may pass a law or reach a milestone, whose window covers the menu.
      AnswerEvents();
    }
    ASSERT_TRUE(menu.close()->click());
  }
};

TEST_P(CityPlayTest, TheCityGrowsOverThirtyTurns) {
  StartGame(GetParam());
  const int turn = Game().Turn.Value();
  const float people = Stats().Population().CurValue.Value();
  const int technologies = Game().CompletedResearches.Value();
  const int buildings = Game().CompletedConstructions.Value();

  for (int i = 0; i < 30; ++i) {
    AnswerEvents();
    ShareOutWorkers();
    BuyWhatIsReady(ResearchButton(), View<TechMenu>());
    BuyWhatIsReady(BuildingsButton(), View<ConstructionMenu>());
    EndTurn();
  }

  EXPECT_EQ(Game().Turn.Value(), turn + 30);
  EXPECT_GT(Stats().Population().CurValue.Value(), 2 * people);
  EXPECT_GE(Game().CompletedResearches.Value(), technologies + 5);
  EXPECT_GE(Game().CompletedConstructions.Value(), buildings + 3);
  // A late city meets the Persians on the way, and no store runs under the tests to reward a win.
  TakeLog(LogType::Warning, "achievement");
}

INSTANTIATE_TEST_SUITE_P(Homes, CityPlayTest, testing::Values("athens", "sparta", "corinth"));

}  // namespace
}  // namespace halcyon
