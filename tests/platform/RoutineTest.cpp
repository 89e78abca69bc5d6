/*
 * Runs coroutines on a host against the test's clock and follows them by the letters they add to a
 * trace.
 */
#include "platform/Routine.h"
#include "platform/Tween.h"
#include "support/SandboxTest.h"

namespace halcyon {
namespace {

using RoutineTest = SandboxTest;

Routine Inner(std::string& trace) {
  trace += "b";
  co_await Seconds(0.1f);
  trace += "c";
}

Routine Outer(std::string& trace) {
  trace += "a";
  co_await NextFrame();
  co_await Inner(trace);
  co_await EndOfFrame();
  trace += "d";
}

TEST_F(RoutineTest, RunsAtOnceThenFollowsTheClock) {
  std::string trace;
  RoutineHost host;
  host.Start(Outer(trace));
  // Start runs the routine up to its first wait, before any step.
  EXPECT_EQ(trace, "a");
  Step();
  EXPECT_EQ(trace, "ab");
  Wait(0.08f);
  EXPECT_EQ(trace, "ab");
  while (trace == "ab") Step();
  // Once the 0.1 seconds are over, "c" and "d" come in the same step, because EndOfFrame resumes
  // within the frame.
  EXPECT_EQ(trace, "abcd");
  EXPECT_FALSE(host.IsBusy());
}

TEST_F(RoutineTest, DiesWithItsHostEvenFromInside) {
  std::string trace;
  auto host = std::make_unique<RoutineHost>();
  // This routine destroys the host that runs it. Its second wait does not return, so "x" stays
  // out, and Outer ends along with the nested Inner it was waiting for.
  const auto destroyHost = [](std::unique_ptr<RoutineHost>& own, std::string& trace) -> Routine {
    co_await NextFrame();
    own.reset();
    co_await NextFrame();
    trace += "x";
  };
  host->Start(Outer(trace));
  host->Start(destroyHost(host, trace));
  Wait(1);
  EXPECT_EQ(trace, "ab");
}

TEST_F(RoutineTest, TweenEasesAndEndsOnItsTarget) {
  float value = -1;
  RoutineHost host;
  host.Start(Tween(2, 4, 1, Ease::InOutSine, [&](float now) { value = now; }));
  EXPECT_EQ(value, 2);
  Wait(0.25f);
  // A quarter of the way, the eased share is (1 - cos 45°) / 2 = 0.146, and 2 + 2 × 0.146 = 2.293.
  EXPECT_NEAR(value, 2.293f, 0.04f);
  Wait(0.8f);
  EXPECT_EQ(value, 4);
}

}  // namespace
}  // namespace halcyon
