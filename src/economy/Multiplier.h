#pragma once

#include <algorithm>
#include <optional>

#include "economy/StatTerm.h"
#include "state/Contexts.h"

namespace halcyon {

// The sum of a stat's base rate, its events and its explored regions, which multiplies all that it gains.
class Multiplier {
 public:
  explicit Multiplier(float sum) : _value(std::max(sum, 0.0f)) {}
  explicit Multiplier(const StatContext& stat)
      : Multiplier(stat[StatModifierType::FromDefaults] + stat[StatModifierType::FromEvents] +
                   stat[StatModifierType::FromExploring]) {}

  float Value() const { return _value; }
  // Losses are never multiplied.
  float Scale(float term) const { return term > 0 ? term * _value : term; }

 private:
  float _value;
};

// A stat's flat bonus, by the tooltip line that owns up to it.
struct FlatBonus {
  float OfDefaults = 0;
  float OfEvents = 0;
};

// What one slot of the multiplier makes of the stat's total; nothing for a term that is no such share.
inline std::optional<float> ShareOf(StatTerm term, const StatContext& stat, float total, FlatBonus bonus = {}) {
  using enum StatModifierType;
  const auto gain = [&](float factor) { return total * factor - total; };
  switch (term) {
    case StatTerm::Defaults: return bonus.OfDefaults + gain(stat[FromDefaults]);
    case StatTerm::Events: return bonus.OfEvents + gain(stat[FromEvents] + 1);
    case StatTerm::Exploring: return gain(stat[FromExploring] + 1);
    default: return std::nullopt;
  }
}

}  // namespace halcyon
