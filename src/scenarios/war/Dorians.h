#pragma once

#include "scenarios/EventPatterns.h"

// The first trial: the Dorian invasion, and what follows a victory or a defeat.
namespace halcyon {

// A friend of peace after the victory: culture grows faster.
class Peacemaker final : public TimedBonus {
 public:
  float CultureGrowth = 0.4f;

  HALCYON_TUNING(CultureGrowth)

 private:
  StatContext& Target() const override { return Stats().Culture(); }
  float Amount() const override { return CultureGrowth; }
  EventText Describe() const override {
    return {GoodNews("event_29_title"), Text("event_29_descr", Percent(CultureGrowth), TurnsLeft())};
  }
};

}  // namespace halcyon
