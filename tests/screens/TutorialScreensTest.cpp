#include "screens/ScreenTest.h"
#include "shell/TutorialSystem.h"

namespace halcyon {
namespace {

using T = TutorialSystem;

bool Overlap(const Rect& a, const Rect& b) {
  return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.X >= outer.X && inner.Y >= outer.Y && inner.X + inner.Width <= outer.X + outer.Width &&
         inner.Y + inner.Height <= outer.Y + outer.Height;
}

class TutorialScreensTest : public ScreenTest {
 protected:
  static constexpr QSize Shapes[] = {{1920, 1080}, {1024, 768}, {2560, 1080}};

  // Each placed hint stands inside the window and on no other hint, no cloud covers a control that a shown cloud
  // points at, and a cloud waits out of sight only while another hint is up.
  void ExpectHintsClear(const std::string& where) {
    TutorialView& view = *Playing().tutorial();
    const Rect& screen = view.screen()->GetRect();
    std::vector<TutorialHintView*> shown;
    std::vector<TutorialHintView*> placed;
    for (TutorialHintView& cloud : view.reminders()->All()) {
      if (cloud.Visible()) shown.push_back(&cloud);
      if (cloud.Visible() && cloud.IsPlaced()) placed.push_back(&cloud);
    }
    const bool central = view.normalHint()->Visible();
    if (central) {
      EXPECT_TRUE(Inside(view.normalHint()->root()->GetRect(), screen)) << where;
    }
    for (TutorialHintView* cloud : shown) {
      EXPECT_TRUE(cloud->IsPlaced() || central || !placed.empty())
          << where << ": a cloud has not found " << cloud->message()->Text();
    }
    for (TutorialHintView* cloud : placed) {
      const Rect& rect = cloud->root()->GetRect();
      EXPECT_TRUE(Inside(rect, screen)) << where << ": " << cloud->message()->Text();
      EXPECT_FALSE(central && Overlap(rect, view.normalHint()->root()->GetRect()))
          << where << ": " << cloud->message()->Text() << " lies on the central window";
      for (TutorialHintView* other : shown) {
        EXPECT_FALSE(Overlap(rect, other->target()->GetRect()))
            << where << ": " << cloud->message()->Text() << " covers the control of " << other->message()->Text();
      }
      for (TutorialHintView* other : placed) {
        EXPECT_FALSE(other != cloud && Overlap(rect, other->root()->GetRect()))
            << where << ": " << cloud->message()->Text() << " lies on " << other->message()->Text();
      }
    }
  }

  // At every shape of window, and back to the first.
  void ShootAtEveryShape(const std::string& name) {
    for (const QSize shape : Shapes) {
      Resize(shape.width(), shape.height());
      const std::string where = name + "_" + std::to_string(shape.width());
      Screenshot(where);
      ExpectHintsClear(where);
    }
    Resize(Shapes[0].width(), Shapes[0].height());
  }

  static bool Shown(int hint) { return TutorialHints().IsShown(hint); }
};

TEST_F(TutorialScreensTest, EachHintStandsBesideWhatItSpeaksOfAtEveryShape) {
  StartGame("athens", DifficultyLevel::Normal, /*tutorial=*/true);
  QuietNeighbours();
  ASSERT_TRUE(Shown(0));
  Slider& fields = *Playing().city()->FindLocation("fields")->slider();
  fields.drag(1);
  ASSERT_TRUE(Shown(T::ADD_FOOD_SLIDER));
  ShootAtEveryShape("tutorial_fields");

  Tap(*Playing().tutorial()->normalHint()->closeButton());
  EXPECT_FALSE(Shown(0));
  fields.drag(fields.Maximum());
  ASSERT_TRUE(Shown(T::FIRST_QUEST));
  Screenshot("tutorial_quest");
  ExpectHintsClear("tutorial_quest");
  Tap(*Playing().eventScreens()->icons()->At(0).button());
  EventScreens& events = *Playing().eventScreens();
  Tap(events.dialog()->IsActive() ? *events.dialog()->closeButton() : *events.bigDialog()->closeButton());
  ASSERT_TRUE(Shown(T::END_TURN_BUTTON));
  ShootAtEveryShape("tutorial_end_turn");

  EndTurn(2);
  // The two menu buttons stand side by side, and their clouds would lie one on the other.
  ASSERT_TRUE(Shown(T::NEW_RESEARCHES) && Shown(T::NEW_CONSTRUCTIONS));
  TutorialHintView& research = *Playing().tutorial()->CloudView(T::NEW_RESEARCHES);
  TutorialHintView& building = *Playing().tutorial()->CloudView(T::NEW_CONSTRUCTIONS);
  EXPECT_TRUE(research.IsPlaced());
  EXPECT_FALSE(building.IsPlaced()) << "the second waits for the first";
  ShootAtEveryShape("tutorial_menu_buttons");
  Tap(*research.closeButton());
  EXPECT_TRUE(building.IsPlaced());
  ExpectHintsClear("tutorial_menu_buttons_closed");
  Tap(*Playing().hud()->showTechs()->button());
  ASSERT_TRUE(Shown(T::TECHS_SELECT_3));
  ShootAtEveryShape("tutorial_research");

  Game().Scouts.SetValue(1);
  Tap(*Playing().hud()->showRegions()->button());
  ASSERT_TRUE(Shown(T::SELECT_REGION_1));
  ShootAtEveryShape("tutorial_regions");
  Tap(*Playing().regionMenu()->close());

  CityContext& corinth = Diplomacy().RequireCity("corinth");
  Diplomacy().UnlockCity(corinth, CityStatus::Independent, 40);
  corinth.Explored.SetValue(true);
  Game().Envoys.SetValue(1);
  Stats().AddGold(1000);
  Tap(*Playing().hud()->showDiplomacy()->button());
  Wait(0.2f);
  Tap(*Playing().diplomacyMenu()->FindCard("corinth")->button());
  ASSERT_TRUE(Shown(T::SEND_GIFT));
  ShootAtEveryShape("tutorial_diplomacy");
  // A window closed over a menu asks for the end of the turn, which would lie on that menu's cards.
  Tutorial().UpdateCityMapHints();
  ASSERT_TRUE(Shown(T::END_TURN_BUTTON));
  EXPECT_FALSE(Playing().tutorial()->CloudView(T::END_TURN_BUTTON)->IsPlaced());
  Tap(*Playing().diplomacyMenu()->close());

  // In Athens the Barracks' plaque stands right under the army's figure.
  for (const char* id : {"crafting_1", "mining_1", "training_1"}) Techs().ResearchTech(id, false);
  StatContext& army = Stats().Army();
  army.CurValue.SetValue(static_cast<float>(army.MaxValue.Value()));
  Slider& barracks = *Playing().city()->FindLocation("barracks")->slider();
  barracks.drag(barracks.Maximum());
  Tutorial().UpdatePopulationReminders();
  ASSERT_TRUE(Shown(T::ARMY_LIMIT));
  ShootAtEveryShape("tutorial_army");
  const Point from = PointOf(barracks, 0, 0);
  const Point to = PointOf(barracks, 1, 1);
  EXPECT_FALSE(Overlap(Playing().tutorial()->CloudView(T::ARMY_LIMIT)->root()->GetRect(),
                       {from.X, from.Y, to.X - from.X, to.Y - from.Y}))
      << "the cloud hides the slider that would make room in the army";

  // A full army only tells; over a menu its cloud would lie on the menu's own table. The overview reckons the
  // accounts as it opens, which tells of the full army again.
  Tap(*Playing().hud()->showOverview()->button());
  Tutorial().ShowReminder(T::ARMY_LIMIT);
  Wait(0.2f);
  ASSERT_TRUE(Shown(T::ARMY_LIMIT));
  EXPECT_FALSE(Playing().tutorial()->CloudView(T::ARMY_LIMIT)->IsPlaced());
  Tap(*Playing().overviewMenu()->close());
  Tutorial().UpdatePopulationReminders();
  Wait(0.2f);
  EXPECT_TRUE(Playing().tutorial()->CloudView(T::ARMY_LIMIT)->IsPlaced());
}

}  // namespace
}  // namespace halcyon
