#pragma once

#include <cstdint>

#include "Counsel.h"
#include "Plan.h"
#include "Players.h"
#include "Statesman.h"
#include "Steward.h"

namespace halcyon::campaign {

// Plays as a thoughtful person would, through the controls and with only what the screens show: it feeds the city,
// buys what pays, explores, settles, trades, courts or conquers in its city's manner, saves up for each trial and
// weighs each card. It never sees a draw before it is made.
//
// A turn has three parts, in this order: counsel looks at what is coming and sets the reserves; the steward staffs the
// districts and spends culture and production; the statesman deals with the map and the other cities. Counsel also
// answers every window that opens, whoever's press opened it.
class CarefulPlayer final : public Player {
 public:
  explicit CarefulPlayer(std::uint32_t seed);

  Control& Answer(std::span<Control* const> controls) override;
  void PlayTurn(Table& table) override;

 private:
  Plan _plan;
  Counsel _counsel{_plan};
  Steward _steward{_plan};
  Statesman _statesman{_plan};
};

}  // namespace halcyon::campaign
