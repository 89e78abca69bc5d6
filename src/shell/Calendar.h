#pragma once

#include "core/Numbers.h"

namespace halcyon {

inline constexpr int YearZeroTurn = 100;

// Years count down to turn 100 and up from there; the nearer the present, the fewer a turn spans.
inline int ToYear(int turn) {
  const auto countingDown = [turn](int from, int step) { return SafeSubtract(from, SafeMultiply(step, turn)); };
  if (turn <= 15) return countingDown(3100, 100);
  if (turn <= 52) return countingDown(2050, 30);
  if (turn <= YearZeroTurn) return countingDown(1000, 10);
  if (turn <= 300) return 5 * (turn - YearZeroTurn);
  return SafeAdd(turn, 700);
}

}  // namespace halcyon
