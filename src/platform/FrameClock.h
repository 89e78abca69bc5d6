#pragma once

#include "platform/Broadcast.h"

namespace halcyon {

// The game's only notion of time. A window steps it at the frame rate; a test or a tool steps it at will.
class FrameClock {
 public:
  // One frame: updates, routines, redraws, end-of-frame routines. Then the frame's input is forgotten.
  static void Step(float seconds);

  static double Time() { return _time; }
  static float DeltaTime() { return _deltaTime; }
  static long Frame() { return _frame; }

  [[nodiscard]] static Subscription OnUpdate(std::function<void()> update);
  [[nodiscard]] static Subscription OnRedraw(std::function<void()> redraw);

 private:
  static inline double _time = 0;
  static inline float _deltaTime = 0;
  static inline long _frame = 0;
};

}  // namespace halcyon
