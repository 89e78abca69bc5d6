/*
 * Runs coroutines that sleep between frames. Start wraps a routine in a strand and runs it to its
 * first pause; the pause notes when to wake and queues the strand under its phase, and ResumeDue,
 * called by the frame clock, resumes those that are due. Hosts own the strands, while the queues
 * hold weak references.
 */
#include "platform/Routine.h"

#include <algorithm>

#include "platform/FrameClock.h"

namespace halcyon {

// A started routine with the chain of routines that it awaits.
struct Routine::Strand : std::enable_shared_from_this<Strand> {
  explicit Strand(Routine root) : Root(std::move(root)) {}
  bool IsDone() const { return Root._handle.done(); }

  Routine Root;
  // The coroutine that paused, which may be one awaited deep within the root; resuming goes
  // straight to it.
  Handle Paused;
  double WakeTime = 0;
  long WakeFrame = 0;
};

namespace {

using Sleepers = std::vector<std::weak_ptr<Routine::Strand>>;

Sleepers& SleepersOf(FramePhase phase) {
  static Sleepers untilUpdate;
  static Sleepers untilEnd;
  return phase == FramePhase::Update ? untilUpdate : untilEnd;
}

}  // namespace

void Pause::await_suspend(Routine::Handle routine) const {
  Routine::Strand& strand = *routine.promise().Owner;
  strand.Paused = routine;
  strand.WakeTime = FrameClock::Time() + Duration;
  // An update pause waits for at least the next frame, even with no duration: set in frame 10, it
  // wakes in 11 or later. An end pause may wake at the end of the same frame.
  strand.WakeFrame = FrameClock::Frame() + (Phase == FramePhase::Update ? 1 : 0);
  SleepersOf(Phase).push_back(strand.weak_from_this());
}

void RoutineHost::Start(Routine routine) {
  std::erase_if(_strands, [](const auto& strand) { return strand->IsDone(); });
  // Taken before the routine is moved away. The owner must be set before the resume, as the first
  // pause reads it.
  const Routine::Handle handle = routine._handle;
  // The local owner lets a routine stop itself, or destroy its host, and still reach its next pause.
  const auto strand = std::make_shared<Routine::Strand>(std::move(routine));
  handle.promise().Owner = strand.get();
  _strands.push_back(strand);
  handle.resume();
}

void RoutineHost::Restart(Routine routine) {
  StopAll();
  Start(std::move(routine));
}

bool RoutineHost::IsBusy() const {
  return std::ranges::any_of(_strands, [](const auto& strand) { return !strand->IsDone(); });
}

void RoutineHost::ResumeDue(FramePhase phase) {
  Sleepers& sleepers = SleepersOf(phase);
  // The queue is emptied first, so a routine that pauses again while resumed joins the new queue
  // and waits for a later pass; the loop's own list does not change.
  for (const auto& sleeper : std::exchange(sleepers, {})) {
    // The lock keeps the strand alive while it runs, even if its host lets go of it meanwhile.
    const auto strand = sleeper.lock();
    if (!strand) continue;
    if (FrameClock::Frame() >= strand->WakeFrame && FrameClock::Time() >= strand->WakeTime) {
      strand->Paused.resume();
    } else {
      sleepers.push_back(sleeper);
    }
  }
}

}  // namespace halcyon
