/*
 * Checks the menu's small widgets and then the paradigm texts. The widgets run in the bare sandbox
 * with time that the test supplies, and the label test relies on no texts being there; the
 * paradigm texts need a launched game.
 */
#include "platform/Random.h"
#include "services/LocalizationSystem.h"
#include "state/Content.h"
#include "support/GameTest.h"
#include "ui/AnimationTrigger.h"
#include "ui/ImageClickListener.h"
#include "ui/MainMenuCloudsMover.h"
#include "ui/ParadigmView.h"
#include "ui/RichTextExtension.h"

namespace halcyon {
namespace {

using MenuWidgetsTest = SandboxTest;

TEST_F(MenuWidgetsTest, TwoClicksWithinAThirdOfASecondAreADoubleClick) {
  // The limit lies between the two gaps, and both clicks count as single clicks either way.
  for (const auto& [apart, doubles] : {std::pair(0.2f, 1), std::pair(0.4f, 0)}) {
    ImageClickListener listener;
    int clicks = 0;
    int doubleClicks = 0;
    listener.OnClick = [&] { ++clicks; };
    listener.OnDoubleClick = [&] { ++doubleClicks; };
    // Keeps the first click clear of the start, so that only the gap below decides.
    Wait(1);
    listener.click();
    Wait(apart);
    listener.click();
    EXPECT_EQ(clicks, 2) << apart;
    EXPECT_EQ(doubleClicks, doubles) << apart;
  }
}

TEST_F(MenuWidgetsTest, ATriggerGoesOffFirstAfterASecondThenEveryOneToFourSeconds) {
  AnimationTrigger trigger;
  EXPECT_FALSE(trigger.Advance(0.99f));
  // Scripted before the trigger goes off, because that is when the next pause is drawn: 1 second
  // plus 3 times the roll.
  Random::Decoration().Script({0.0f});
  EXPECT_TRUE(trigger.Advance(0.02f));
  EXPECT_FALSE(trigger.Advance(0.98f)) << "the shortest pause is a second";
  Random::Decoration().Script({0.999f});
  // 0.98 and 0.01 make only 0.99; the 0.01 left over from the last time completes the second.
  EXPECT_TRUE(trigger.Advance(0.01f));
  EXPECT_FALSE(trigger.Advance(3.98f)) << "the longest is four";
  EXPECT_TRUE(trigger.Advance(0.02f));

  // Starts from another delay, so that equality proves the copy. A null source changes nothing.
  AnimationTrigger copy(3);
  copy.CopyDelay(&trigger);
  EXPECT_EQ(copy.TimeElapsed(), trigger.TimeElapsed());
  copy.CopyDelay(nullptr);
  EXPECT_EQ(copy.TimeElapsed(), trigger.TimeElapsed());
}

TEST_F(MenuWidgetsTest, ACloudGoneOffTheLeftComesBackBeyondTheRightAtItsHeight) {
  MainMenuCloudsMover mover;
  mover.resize(1920);
  mover.MoveSpeed = 10;
  CloudView& drifting = mover.AddCloud({"ui/cloud"}, {500, 40, 300, 120});
  CloudView& leaving = mover.AddCloud({"ui/cloud"}, {4, 200, 300, 120});
  // Each cloud moves 10 * 0.5 = 5 to the left. 500 becomes 495, while 4 becomes -1, past the edge,
  // and returns at 1920 + 300 = 2220.
  mover.Update(0.5f);
  EXPECT_EQ(drifting.GetRect(), (Rect{495, 40, 300, 120}));
  EXPECT_EQ(leaving.GetRect(), (Rect{2220, 200, 300, 120}));
}

TEST_F(MenuWidgetsTest, WithoutTextsALabelWarnsAndShowsItsKey) {
  Label label;
  RichTextExtension::Translate(label, "common_menu_game_version", 7);
  EXPECT_EQ(label.Text(), "common_menu_game_version");
  // Taking the warning also keeps the sandbox from failing the test at its end.
  EXPECT_TRUE(TakeLog(LogType::Warning, "LocalizationSystem"));
}

class ParadigmTextTest : public GameTest {};

TEST_F(ParadigmTextTest, GainsAreGreenAndTheDrawbackRed) {
  Launch();
  const auto effects = [](std::string_view id) {
    // The id must exist in the records, as the result of FindById is dereferenced unchecked.
    return ParadigmView::GetParadigmEffects(*FindById(Records().Paradigms, id));
  };
  EXPECT_EQ(effects("freedom"),
            "<color=#01A70D>+ <sprite=2> Culture from the temple +10%</color>\n"
            "<color=#01A70D>+ All that the centre yields +30%</color>\n"
            "<color=#FF0608>- <sprite=13> War power -10%</color>");
  EXPECT_EQ(effects("fertile_grounds"),
            "<color=#01A70D>+ <sprite=0> Food from the fields +30%</color>\n"
            "<color=#FF0608>- <sprite=1> Production from the quarry -15%</color>");
  EXPECT_THAT(effects("sages"), testing::StartsWith("<color=#01A70D>+ <sprite=2> Culture"));
  // This drawback is coloured by name, not by hex code. Only the start and end are compared, so
  // the lines between may change.
  EXPECT_THAT(effects("sages"), testing::EndsWith("</color>\n<color=red>- <sprite=13> War power -20%</color>"));
}

}  // namespace
}  // namespace halcyon
