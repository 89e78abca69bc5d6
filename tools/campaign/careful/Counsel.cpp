#include "Counsel.h"

#include "Players.h"
#include "economy/StatSystem.h"

namespace halcyon::campaign {

void Counsel::Foresee(Table& /*table*/) { _plan.ArmyWanted = static_cast<float>(Stats().Army().MaxValue.Value()); }

Control& Counsel::Answer(std::span<Control* const> controls) {
  static IdlePlayer idle(0);
  return idle.Answer(controls);
}

}  // namespace halcyon::campaign
