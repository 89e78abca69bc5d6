/*
 * Advances the game's time and runs each part of a frame in a fixed order. The counters move
 * first, so listeners and routines all see the new frame's time, and input is cleared last, so a
 * release can be seen by every one of them.
 */
#include "platform/FrameClock.h"

#include "platform/Input.h"
#include "platform/Routine.h"

namespace halcyon {
namespace {

Broadcast<> updates;
Broadcast<> redraws;

}  // namespace

void FrameClock::Step(float seconds) {
  ++_frame;
  _time += seconds;
  _deltaTime = seconds;

  updates.Notify();
  RoutineHost::ResumeDue(FramePhase::Update);
  redraws.Notify();
  RoutineHost::ResumeDue(FramePhase::End);
  Input::EndFrame();
}

Subscription FrameClock::OnUpdate(std::function<void()> update) { return updates.Subscribe(std::move(update)); }
Subscription FrameClock::OnRedraw(std::function<void()> redraw) { return redraws.Subscribe(std::move(redraw)); }

}  // namespace halcyon
