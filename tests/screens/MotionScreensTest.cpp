/*
 * Measures the kit's motions as numbers, frame by frame, and takes no pictures. Make creates a QML
 * motion in the game window's engine, Swings steps the game and gathers the lowest and the highest
 * value of a property, and the tests hold these against the shape that the motion should have. The
 * star of a real cell in the research menu is measured in the same way.
 */
#include <QQmlComponent>
#include <QQmlEngine>

#include <algorithm>

#include "economy/StatSystem.h"
#include "economy/views/tree/TechMenu.h"
#include "screens/ScreenTest.h"
#include "shell/scenes/MenuScene.h"

namespace halcyon {
namespace {

// The kit's motions, made in the window's own engine so that they keep to the game's frames.
class MotionScreensTest : public ScreenTest {
 protected:
  // Launches the game on the first call and reuses it after that. The object has no parent, so the
  // caller owns it and must let it go before the window's engine ends.
  std::unique_ptr<QObject> Make(const std::string& layout) {
    if (!_run) Launch();
    QQmlComponent component(qmlEngine(FindItem(*Menu()->menuScreen()->newGame()->button())));
    component.setData(QByteArray::fromStdString("import QtQuick\nimport Halcyon.Ui\n" + layout), {});
    std::unique_ptr<QObject> made(component.create());
    if (!made) throw std::runtime_error(component.errorString().toStdString());
    return made;
  }

  static float Read(const QObject& motion, const char* property) { return motion.property(property).toFloat(); }

  // The lowest and the highest a property reaches over so many seconds, frame by frame, beginning where it stands.
  std::pair<float, float> Swings(const QObject& motion, float seconds, const char* property = "offset") {
    // Begins with the value before the first step, so a property that never moves gives two equal
    // numbers.
    std::pair<float, float> swings{Read(motion, property), Read(motion, property)};
    for (float time = 0; time < seconds; time += FrameTime) {
      Step();
      swings.first = std::min(swings.first, Read(motion, property));
      swings.second = std::max(swings.second, Read(motion, property));
    }
    return swings;
  }
};

TEST_F(MotionScreensTest, APulseComesBackAlongTheCurveItWentOutOnAndRestsWhenItStops) {
  const std::unique_ptr<QObject> pulse = Make("Pulse { running: true; stroke: 400 }");
  std::vector<float> beats;
  for (float time = 0; time < 0.8f; time += FrameTime) {
    Step();
    beats.push_back(Read(*pulse, "beat"));
  }
  const auto peak = std::ranges::max_element(beats) - beats.begin();
  // Frames this far to either side of the peak are compared, and the two asserts keep both indices
  // inside the list. Near equal values at equal distances mean that the way back mirrors the way
  // out.
  constexpr int Quarter = 6;
  ASSERT_GE(peak, Quarter);
  ASSERT_LT(peak + Quarter, std::ssize(beats));
  EXPECT_GT(beats[peak - Quarter], 0.8f) << "it eases out on the way there";
  EXPECT_NEAR(beats[peak + Quarter], beats[peak - Quarter], 0.03f) << "and in on the way back";

  pulse->setProperty("running", false);
  // Read without a step in between: stopping must bring the value to rest at once, not with the
  // next frame.
  EXPECT_EQ(Read(*pulse, "beat"), 0);
  Wait(0.2f);
  EXPECT_EQ(Read(*pulse, "beat"), 0);
}

TEST_F(MotionScreensTest, AKnockSwingsBeyondRestAsFarAsItIsElasticAndThenRestsExactly) {
  for (const float elasticity : {1.0f, 0.5f, 0.0f}) {
    SCOPED_TRACE(elasticity);
    const std::unique_ptr<QObject> knock =
        Make("Vibration { strength: 1; vibrations: 2; duration: 500; elasticity: " + std::to_string(elasticity) + " }");
    EXPECT_EQ(Read(*knock, "offset"), 0) << "at rest until it is knocked";
    QMetaObject::invokeMethod(knock.get(), "restart");
    const auto [lowest, highest] = Swings(*knock, 0.6f);
    EXPECT_GT(highest, 0.7f);
    // The swing beyond rest grows with the elasticity: about -0.6 at 1, -0.3 at 0.5 and none at 0.
    EXPECT_NEAR(lowest, -0.6f * elasticity, 0.1f);
    EXPECT_EQ(Read(*knock, "offset"), 0);
  }
}

TEST_F(MotionScreensTest, AnEndlessKnockSwellsAgainTheWayItCameUntilItIsStopped) {
  const std::unique_ptr<QObject> knock = Make("Vibration { vibrations: 4; duration: 500; endless: true }");
  QMetaObject::invokeMethod(knock.get(), "restart");
  // The first half second, in which the knock dies away, is passed over unmeasured; the next one
  // holds its return.
  Swings(*knock, 0.5f);
  const auto [lowest, highest] = Swings(*knock, 0.5f);
  EXPECT_GT(highest - lowest, 1) << "back the way it came";
  const auto [later, higher] = Swings(*knock, 0.3f);
  EXPECT_GT(higher - later, 0.1f) << "and on again";

  QMetaObject::invokeMethod(knock.get(), "stop");
  EXPECT_EQ(Read(*knock, "offset"), 0);
  EXPECT_EQ(Swings(*knock, 0.2f), std::pair(0.0f, 0.0f));
}

TEST_F(MotionScreensTest, AStarLeapsOnlyWhenItIsEarnedInSightAndComesToRestInColour) {
  StartGame("athens");
  Stats().AddCulture(20);
  Tap(ResearchButton());
  const QQuickItem* earlier = FindItem(View<TechMenu>().FindCell("crops_2")->stars()->At(0), "view");
  TreeCell& clay = *View<TechMenu>().FindCell("clay_1");
  const QQuickItem* now = FindItem(clay.stars()->At(0), "view");
  ASSERT_TRUE(earlier && now);
  EXPECT_EQ(Swings(*earlier, 0.6f, "scale"), std::pair(1.0f, 1.0f)) << "earned before the menu first opened";
  EXPECT_FALSE(earlier->property("grey").toBool());
  EXPECT_TRUE(now->property("grey").toBool());

  Tap(*clay.button());
  Tap(*View<TechMenu>().action());
  // The cell moves on from clay_1 to clay_2 instead of being replaced, so the star found before
  // the purchase is still the one to watch.
  ASSERT_EQ(View<TechMenu>().FindCell("clay_2"), &clay);
  const auto [lowest, highest] = Swings(*now, 0.6f, "scale");
  EXPECT_LT(lowest, 0.8f);
  EXPECT_GT(highest, 1.5f);
  EXPECT_EQ(Read(*now, "scale"), 1);
  EXPECT_FALSE(now->property("grey").toBool());
}

}  // namespace
}  // namespace halcyon
