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

  // Each shown hint stands inside the window, and no cloud covers a control that a shown cloud points at.
  void ExpectHintsClear(const std::string& where) {
    TutorialView& view = *Playing().tutorial();
    const Rect& screen = view.screen()->GetRect();
    std::vector<TutorialHintView*> clouds;
    for (TutorialHintView& cloud : view.reminders()->All()) {
      if (cloud.Visible()) clouds.push_back(&cloud);
    }
    if (view.normalHint()->Visible()) {
      EXPECT_TRUE(Inside(view.normalHint()->root()->GetRect(), screen)) << where;
    }
    for (TutorialHintView* cloud : clouds) {
      EXPECT_TRUE(cloud->IsPlaced()) << where << ": a cloud has not found " << cloud->message()->Text();
      EXPECT_TRUE(Inside(cloud->root()->GetRect(), screen)) << where << ": " << cloud->message()->Text();
      for (TutorialHintView* other : clouds) {
        EXPECT_FALSE(Overlap(cloud->root()->GetRect(), other->target()->GetRect()))
            << where << ": " << cloud->message()->Text() << " covers the control of " << other->message()->Text();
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
}

}  // namespace
}  // namespace halcyon
