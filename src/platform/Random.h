#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>

namespace halcyon {

// Uniform draws that are the same on every machine for the same seed.
class Random {
 public:
  // Everything that decides the game draws here.
  static Random& Rules();
  // Clouds, idle motion, sounds and identities draw here, so that looking at the game never changes it.
  static Random& Decoration();

  Random();
  explicit Random(std::uint32_t seed) : _engine(seed) {}

  void Seed(std::uint32_t seed);
  // The next draws yield these fractions of their range before chance takes over again.
  void Script(std::initializer_list<float> fractions);

  // From 0 to 1, both included.
  float Value();
  float Range(float min, float max);
  // The upper bound is excluded; an empty range yields min.
  int Range(int min, int maxExclusive);

 private:
  std::mt19937 _engine;
  std::deque<float> _script;
};

}  // namespace halcyon
