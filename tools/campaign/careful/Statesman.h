#pragma once

#include "Plan.h"
#include "Table.h"

namespace halcyon {
class DiplomacyMenu;
}  // namespace halcyon

namespace halcyon::campaign {

// Deals with the world beyond the walls: scouts and settlers on the map, envoys, traders and generals with the other
// cities, each in the city's manner, and the hiring of the specialists that this asks for.
//
// A turn: hire or retrain the specialists that the manner is short of; explore what the scouts can reach; found and
// enlarge colonies. Then, in the diplomacy menu, the envoys seal the alliance that is nearest, keep the coldest
// neighbours from war and court the next; the generals take the city that the army beats with room to spare; the
// traders buy the city whose price has fallen far enough, open the routes that pay, and the ships go where they
// bring most. Every city trades; Athens wins its neighbours mostly by alliance, Sparta by conquest, Corinth by gold.
class Statesman {
 public:
  explicit Statesman(Plan& plan) : _plan(plan) {}

  void Deal(Table& table);

 private:
  // StatesmanStaff.cpp
  void Hire(Table& table);

  // StatesmanMap.cpp
  void Explore(Table& table);
  void Settle(Table& table);

  // StatesmanTrade.cpp
  void Trade(Table& table, DiplomacyMenu& menu);
  void LoadFleet(Table& table, DiplomacyMenu& menu);
  void Buy(Table& table, DiplomacyMenu& menu);

  // StatesmanEnvoys.cpp
  void Court(Table& table, DiplomacyMenu& menu);

  // StatesmanWar.cpp
  void Conquer(Table& table, DiplomacyMenu& menu);

  // Gold that may be spent now: what lies above the reserve.
  float SpareGold() const;

  Plan& _plan;
};

}  // namespace halcyon::campaign
