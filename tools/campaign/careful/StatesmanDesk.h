#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "Plan.h"
#include "Table.h"

namespace halcyon {
class CityContext;
class DiplomacyMenu;
class TabButtonView;
}  // namespace halcyon

namespace halcyon::campaign {

// The cities whose cards the diplomacy menu shows, in the order of the cards.
std::vector<CityContext*> ShownCities(DiplomacyMenu& menu);

// The cities that the player may still win over: shown, explored and their own masters.
std::vector<CityContext*> Independents(DiplomacyMenu& menu);

// Presses the city's card and then the tab; false if either refuses, or if the menu went away meanwhile.
bool Turn(Table& table, DiplomacyMenu& menu, const CityContext& city, TabButtonView& tab);

// Presses a card's order and says whether the game took it.
bool Order(Table& table, Control& button);

// The icon of the running event, as the left edge of the screen shows it.
bool Running(std::string_view eventId);

// The city that the generals mean to take next, which the envoys leave alone; none for a city that doesn't conquer.
CityContext* WarTarget(DiplomacyMenu& menu, Manner way);

// How many envoys an alliance with a city of this relation takes, with a gift raising the relation as the function
// says; the alliance itself takes one more. None where gifts alone could never reach it.
int EnvoysToAlly(float relation, const std::function<float(float)>& giftGain);

// A trade route as the fleet's master weighs it.
struct Route {
  // What a ship brings home over what it takes out, both at the player's own prices.
  float Worth = 0;
  int MostShips = 0;
  // Which of the budgets its ships draw on, and how much of it each ship takes in a turn.
  int Budget = 0;
  float CostPerShip = 0;
};

// The ships for each route: the best routes first, each as full as the ships and its budget allow; none on a route
// worth less than the least.
std::vector<int> ShipsFor(std::span<const Route> routes, int ships, std::vector<float> budgets, float leastWorth);

}  // namespace halcyon::campaign
