#pragma once

#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

namespace halcyon {

// Work that spans frames. A routine does nothing until a host starts it or another routine awaits it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  struct Strand;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    promise_type() = default;

    Strand* Owner = nullptr;
    std::coroutine_handle<> Caller = std::noop_coroutine();

    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle ended) noexcept { return ended.promise().Caller; }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) {
    _handle.promise().Owner = caller.promise().Owner;
    _handle.promise().Caller = caller;
    return _handle;
  }
  void await_resume() {}

 private:
  friend class RoutineHost;
  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

enum class FramePhase { Update, End };

struct [[nodiscard]] Pause : std::suspend_always {
  float Duration = 0;
  FramePhase Phase = FramePhase::Update;

  void await_suspend(Routine::Handle routine) const;
};

inline Pause NextFrame() { return {}; }
inline Pause Seconds(float duration) { return {{}, duration}; }
// Resumes once this frame's views have redrawn.
inline Pause EndOfFrame() { return {{}, 0, FramePhase::End}; }

// Owns running routines: they end with it, wherever they stand.
class RoutineHost {
 public:
  RoutineHost() = default;
  RoutineHost(const RoutineHost&) = delete;
  RoutineHost& operator=(const RoutineHost&) = delete;

  // Runs the routine at once, up to its first pause.
  void Start(Routine routine);
  // The same, in place of whatever this host was running.
  void Restart(Routine routine);
  void StopAll() { _strands.clear(); }
  bool IsBusy() const;

 private:
  friend class FrameClock;
  static void ResumeDue(FramePhase phase);

  std::vector<std::shared_ptr<Routine::Strand>> _strands;
};

}  // namespace halcyon
