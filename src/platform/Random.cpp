/*
 * Draws numbers from a Mersenne Twister, unless scripted fractions are queued, which are used up
 * first. Both ranges are built on Value, so a script steers them as well. The two shared sources
 * are separate objects, so draws from one never shift the other's sequence.
 */
#include "platform/Random.h"

#include <algorithm>

namespace halcyon {
namespace {

constexpr int FloatBits = 24;
constexpr int DrawBits = 32;

}  // namespace

Random& Random::Rules() {
  static Random source;
  return source;
}

Random& Random::Decoration() {
  static Random source;
  return source;
}

Random::Random() : _engine(std::random_device()()) {}

void Random::Seed(std::uint32_t seed) {
  _engine.seed(seed);
  _script.clear();
}

void Random::Script(std::initializer_list<float> fractions) { _script.insert(_script.end(), fractions); }

float Random::Value() {
  if (_script.empty()) {
    // The top 24 bits fit a float exactly; dividing by 2^24 - 1 makes the largest draw exactly 1.
    return static_cast<float>(_engine() >> (DrawBits - FloatBits)) / static_cast<float>((1 << FloatBits) - 1);
  }
  const float fraction = _script.front();
  _script.pop_front();
  return fraction;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // In 64 bits, because the distance between two ints can overflow an int.
  const std::int64_t span = std::int64_t{maxExclusive} - min;
  const auto offset = static_cast<std::int64_t>(double{Value()} * static_cast<double>(span));
  // For 0 to 6, a value of 0.5 gives 3, while 1 gives 6 and is cut to 5.
  return static_cast<int>(min + std::min(offset, span - 1));
}

}  // namespace halcyon
