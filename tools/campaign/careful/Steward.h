#pragma once

#include "Plan.h"
#include "Table.h"

namespace halcyon::campaign {

// Runs the city itself: who works where, what is researched, and what is built.
class Steward {
 public:
  explicit Steward(Plan& plan) : _plan(plan) {}

  // The whole of the steward's turn: research, building, and the workers.
  void Manage(Table& table);
  // Shares the people among the districts: enough farmers to grow, soldiers as the plan wants, the rest where they
  // add most.
  void Staff(Table& table);

 private:
  void Research(Table& table);
  void Build(Table& table);

  Plan& _plan;
  // The last building that was affordable waited for the gold to keep it up.
  bool _goldShort = false;
};

}  // namespace halcyon::campaign
