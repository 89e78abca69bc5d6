#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Amounts reach 2^31, where a plain cast or product is undefined. These saturate instead.
namespace halcyon {

inline constexpr int MaxInt = std::numeric_limits<int>::max();
inline constexpr int MinInt = std::numeric_limits<int>::min();

// Towards zero. What is not a number gives MinInt.
inline int SafeTruncateToInt(double value) {
  if (value >= MaxInt) return MaxInt;
  return value > MinInt ? static_cast<int>(value) : MinInt;
}

inline int SafeFloorToInt(double value) { return SafeTruncateToInt(std::floor(value)); }
inline int SafeCeilToInt(double value) { return SafeTruncateToInt(std::ceil(value)); }
// Halves go to the even neighbour.
inline int SafeRoundToInt(double value) { return SafeTruncateToInt(std::nearbyint(value)); }

inline int Saturate(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, MinInt, MaxInt)); }
inline int SafeAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }
inline int SafeSubtract(int a, int b) { return Saturate(std::int64_t{a} - b); }
inline int SafeMultiply(int a, int b) { return Saturate(std::int64_t{a} * b); }

// A share of nothing is 0.
inline float Share(float amount, float whole) {
  const float share = whole == 0 ? 0 : amount / whole;
  return std::isfinite(share) ? share : 0;
}

// Equal to within a millionth of the larger.
inline bool Approximately(float a, float b) {
  constexpr float Relative = 1e-6f;
  constexpr float Absolute = 8 * std::numeric_limits<float>::denorm_min();
  return std::abs(a - b) < std::max(Relative * std::max(std::abs(a), std::abs(b)), Absolute);
}

}  // namespace halcyon
