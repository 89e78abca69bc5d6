/*
 * Writes numbers as short display texts. A value whose rounded size reaches a thousand is divided
 * by the largest unit it fills and followed by that unit's localized word; smaller ones go through
 * SmallNumber. For scaled values, ReplaceNumber leaves surplus digits to the formatting, while
 * ReplaceNumberTruncated cuts them off first.
 */
#include <cmath>

#include "services/LocalizationSystem.h"

namespace halcyon {
namespace {

struct Magnitude {
  float Unit;
  const char* Key;
};

constexpr Magnitude Magnitudes[] = {{1e9f, "common_billion"}, {1e6f, "common_million"}, {1e3f, "common_thousands"}};
// From here up to a million the digits are many enough without a decimal.
constexpr float WholeThousands = 100'000;
constexpr float WholeUnits = 100;
constexpr float Tenths = 10;
constexpr float Hundredths = 100;

float Size(float value) { return std::nearbyint(std::abs(value)); }

const Magnitude* MagnitudeOf(float value) {
  // The first match wins, so the units must run from large to small. Rounding comes first: 999.6
  // counts as 1000 and takes the thousands' word.
  for (const Magnitude& magnitude : Magnitudes) {
    if (Size(value) >= magnitude.Unit) return &magnitude;
  }
  return nullptr;
}

std::string SmallNumber(float value, std::string_view pattern) {
  if (value >= WholeUnits) return FormatArgument(std::floor(value)).ToString();
  return FormatArgument(LocalizationSystem::TruncateNumber(value, Hundredths)).ToString(pattern);
}

}  // namespace

std::string LocalizationSystem::ReplaceNumber(float input) const {
  const Magnitude* magnitude = MagnitudeOf(input);
  if (!magnitude) return SmallNumber(input, "0.#");

  float scaled = input / magnitude->Unit;
  if (magnitude->Unit < WholeThousands && Size(input) >= WholeThousands) scaled = std::nearbyint(scaled);
  return FormatArgument(scaled).ToString("0.#") + Get(magnitude->Key);
}

std::string LocalizationSystem::ReplaceNumberTruncated(float input) const {
  const Magnitude* magnitude = MagnitudeOf(input);
  if (!magnitude) return SmallNumber(input, "0.##");
  return FormatArgument(TruncateNumber(input / magnitude->Unit, Tenths)).ToString("0.#") + Get(magnitude->Key);
}

double LocalizationSystem::TruncateNumber(float input, float precision) {
  // Precision is a power of ten, not a digit count: 1.29 at 10 becomes 12 and then 1.2, and -1.29
  // becomes -1.2.
  return static_cast<double>(std::trunc(input * precision)) / precision;
}

std::string LocalizationSystem::ToModifier(float value) const { return (value >= 0 ? "+" : "") + ReplaceNumber(value); }

}  // namespace halcyon
