/*
 * Checks when a tooltip opens, where it appears and what closes it. A recording panel stands in
 * for the real one, and the tooltip system is updated on each frame while simulated time passes.
 */
#include "platform/FrameClock.h"
#include "platform/Input.h"
#include "services/TooltipSystem.h"
#include "support/SandboxTest.h"

namespace halcyon {
namespace {

// An empty value means hidden; otherwise it holds the arguments of the latest showing.
struct Panel final : ITooltipPanel {
  void Show(const std::string& text, TooltipSide side, Point pointer) override { Shown = {text, side, pointer}; }
  void Hide() override { Shown.reset(); }
  bool IsShown() const override { return Shown.has_value(); }

  std::optional<std::tuple<std::string, TooltipSide, Point>> Shown;
};

class TooltipSystemTest : public SandboxTest {
 protected:
  TooltipSystemTest() { _tooltips.Initialize(); }

  Panel _panel;
  TooltipSystem _tooltips{_panel};
  Subscription _update = FrameClock::OnUpdate([this] { _tooltips.Update(); });
};

TEST_F(TooltipSystemTest, OpensAtThePointerAndStaysUntilTheNextTouch) {
  Input::MovePointer({300, 40});
  Input::PressPointer();
  Tooltips().Show("Gold", /*right=*/false);
  Wait(0.05f);
  Input::ReleasePointer();
  Input::MovePointer({900, 500});
  Wait(1);
  // Neither releasing nor moving the pointer closes the tooltip or shifts it from where it opened.
  EXPECT_EQ(_panel.Shown, std::tuple(std::string("Gold"), TooltipSide::Left, Point{300, 40}));

  Input::PressPointer();
  Step();
  EXPECT_FALSE(Tooltips().IsShown());
}

TEST_F(TooltipSystemTest, AHeldKeyClosesItOnceTheGraceOfTheLatestShowingIsOver) {
  Input::PressKey(Key::Other);
  Tooltips().Show("Gold", /*right=*/false);
  Wait(0.06f);
  // A new showing restarts the grace. After 0.12 seconds in all, only 0.06 have passed since this
  // one, so the tooltip is still open; another 0.06 closes it.
  Tooltips().Show("Army", /*right=*/true);
  Wait(0.06f);
  ASSERT_TRUE(Tooltips().IsShown());
  EXPECT_EQ(std::get<TooltipSide>(*_panel.Shown), TooltipSide::Right);
  Wait(0.06f);
  EXPECT_FALSE(Tooltips().IsShown());
}

}  // namespace
}  // namespace halcyon
