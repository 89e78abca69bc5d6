/*
 * Drives a TabButtonView and a Button directly and checks what they show, whether they take a
 * click and which sounds they cause. The sound test hears effects through a callback on its own
 * SoundSystem.
 */
#include "services/SoundSystem.h"
#include "support/SandboxTest.h"
#include "ui/ButtonClickSound.h"
#include "ui/TabButtonView.h"

namespace halcyon {
namespace {

using WidgetsTest = SandboxTest;

TEST_F(WidgetsTest, ABadgeShowsOnlyPositiveCounts) {
  TabButtonView tab(nullptr);
  // A hidden badge still gets its text: -2 is written as "-2" though nothing is visible.
  for (const auto& [count, shown] : {std::pair{3, true}, {0, false}, {-2, false}}) {
    tab.SetCounter(count);
    EXPECT_EQ(tab.counter()->IsVisible(), shown);
    EXPECT_EQ(tab.counter()->Text(), std::to_string(count));
  }
}

TEST_F(WidgetsTest, ALockedTabRefusesClicksAndLooksPressed) {
  TabButtonView tab(nullptr);
  tab.SetLocked(true);
  // Locking alone changes no look; the next SetPressed does, and a locked tab then looks pressed
  // even when told false.
  EXPECT_FALSE(tab.LooksPressed());
  tab.SetPressed(false);
  EXPECT_TRUE(tab.LooksPressed());
  EXPECT_FALSE(tab.button()->click());

  tab.SetLocked(false);
  tab.SetPressed(false);
  EXPECT_FALSE(tab.LooksPressed());
  EXPECT_TRUE(tab.button()->click());
}

TEST_F(WidgetsTest, ButtonsSoundAndOnlyADesktopHearsHovering) {
  using enum SoundEffect;
  SoundSystem sounds;
  sounds.Initialize();
  sounds.Enabled = true;
  std::vector<SoundEffect> heard;
  const auto listening = sounds.OnEffect([&](SoundEffect effect) { heard.push_back(effect); });
  const ButtonClickSound clickSound;
  Button button;
  const auto tap = [&] {
    Wait(1);
    button.enter();
    button.press();
    button.click();
    // Emptying the list here gives each tap only its own sounds.
    return std::exchange(heard, {});
  };

  EXPECT_THAT(tap(), testing::ElementsAre(ButtonClickOn, ButtonClickOff));
  UseDesktopFlavour();
  EXPECT_THAT(tap(), testing::ElementsAre(MouseOn, ButtonClickOn, ButtonClickOff));
  button.SetInteractable(false);
  EXPECT_THAT(tap(), testing::ElementsAre(ButtonClickOn));
}

}  // namespace
}  // namespace halcyon
