#pragma once

#include <span>

#include "Plan.h"
#include "Table.h"

namespace halcyon::campaign {

// Reads the running events and the windows of the scenario: what each trial will ask, and which card of a window is
// worth its price.
class Counsel {
 public:
  explicit Counsel(Plan& plan) : _plan(plan) {}

  // Renews the plan's reserves from what the event icons and the overview show, and sets the army's pay.
  void Foresee(Table& table);
  // Which of an open window's controls to press; there is at least one.
  Control& Answer(std::span<Control* const> controls);

 private:
  Plan& _plan;
};

}  // namespace halcyon::campaign
