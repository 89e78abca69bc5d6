#pragma once

#include "Plan.h"
#include "Table.h"

namespace halcyon::campaign {

// Deals with the world beyond the walls: scouts and settlers on the map, envoys, traders and generals with the other
// cities, each in the city's manner, and the hiring of the specialists that this asks for.
class Statesman {
 public:
  explicit Statesman(Plan& plan) : _plan(plan) {}

  void Deal(Table& table);

 private:
  Plan& _plan;
};

}  // namespace halcyon::campaign
