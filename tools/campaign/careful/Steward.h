#pragma once

#include <array>

#include "Plan.h"
#include "Table.h"

namespace halcyon::campaign {

// The stats that the districts beyond food and soldiers make, as the steward weighs its needs of them.
enum Need { ProductionNeed, CultureNeed, GoldNeed, NeedCount };
template <typename T>
using PerNeed = std::array<T, NeedCount>;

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
  // Whether the purchase that the steward would make last waited for each of them: the next building for its
  // production or for the gold to keep it up, the next research for its culture.
  PerNeed<bool> _short{};
};

}  // namespace halcyon::campaign
