/*
 * Runs one turn's dealings outside the city in a fixed order, and holds the helpers that the
 * envoy, trade and war steps share. Hiring, exploring and settling come first, and the turn stops
 * between them once the table is over. The remaining steps work in one opened diplomacy menu and
 * draw on the same gold above the plan's reserve, so an earlier step limits what a later one can
 * spend.
 */
#include "Statesman.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Hands.h"
#include "StatesmanDesk.h"
#include "economy/StatSystem.h"
#include "ports/IScenario.h"
#include "shell/views/HudView.h"
#include "world/EnvoyOrders.h"
#include "world/views/diplomacy/DiplomacyMenu.h"

namespace halcyon::campaign {

std::vector<CityContext*> ShownCities(DiplomacyMenu& menu) {
  std::vector<CityContext*> cities;
  for (CityCardView& card : menu.cards()->All()) {
    CityContext* city = card.GetContext();
    if (city && card.IsActive()) cities.push_back(city);
  }
  return cities;
}

std::vector<CityContext*> Independents(DiplomacyMenu& menu) {
  std::vector<CityContext*> cities = ShownCities(menu);
  std::erase_if(cities, [](const CityContext* city) { return !city->EnabledForDiplomacy(); });
  return cities;
}

bool Turn(Table& table, DiplomacyMenu& menu, const CityContext& city, TabButtonView& tab) {
  if (!menu.IsVisible()) return false;
  CityCardView* card = menu.FindCard(city.Model().Id);
  if (!card) return false;
  if (menu.SelectedCity() != &city && !table.Press(*card->button())) return false;
  // A tab already open takes no press, and a locked one refuses it.
  if (!tab.LooksPressed() && !table.Press(*tab.button())) return false;
  // The presses themselves may close the menu or change the selection, so the state is read again
  // afterwards.
  return menu.IsVisible() && menu.SelectedCity() == &city && !tab.Locked();
}

bool Order(Table& table, Control& button) { return button.AcceptsInput() && table.Press(button); }

bool Running(std::string_view eventId) { return Scenario().IsEventStarted(eventId); }

// The gain is asked anew at each relation reached. With 1.5 missing and a steady gain of 1, two
// gifts suffice and the result is 3; a relation already high enough gives 1.
int EnvoysToAlly(float relation, const std::function<float(float)>& giftGain) {
  constexpr int MostGifts = 20;
  int envoys = 0;
  while (relation < static_cast<float>(EnvoyOrders::RelationForAlliance)) {
    const float gain = giftGain(relation);
    if (gain <= 0 || ++envoys > MostGifts) return -1;
    relation += gain;
  }
  return envoys + 1;
}

std::vector<int> ShipsFor(std::span<const Route> routes, int ships, std::vector<float> budgets, float leastWorth) {
  std::vector<int> order(routes.size());
  std::iota(order.begin(), order.end(), 0);
  // Indices are sorted instead of routes, so that each load stays at its route's place in the
  // result.
  std::ranges::stable_sort(order, std::ranges::greater{}, [&](int i) { return routes[i].Worth; });
  std::vector<int> loads(routes.size(), 0);
  for (const int i : order) {
    const Route& route = routes[i];
    if (route.Worth < leastWorth || ships <= 0) break;
    int load = std::min(route.MostShips, ships);
    if (route.CostPerShip > 0) {
      float& budget = budgets.at(route.Budget);
      // With a budget of 7 and a cost of 2, three ships sail and 1 is left for later routes on
      // that budget.
      load = std::min(load, SafeFloorToInt(std::max(budget, 0.0f) / route.CostPerShip));
      budget -= static_cast<float>(load) * route.CostPerShip;
    }
    loads[i] = std::max(load, 0);
    ships -= loads[i];
  }
  return loads;
}

float Statesman::SpareGold() const { return std::max(0.0f, Stats().Gold().CurValue.Value() - _plan.GoldReserve); }

void Statesman::Deal(Table& table) {
  Hire(table);
  if (table.Over()) return;
  Explore(table);
  if (table.Over()) return;
  Settle(table);
  if (table.Over()) return;

  GameScene& scene = table.Scene();
  DiplomacyMenu& menu = *scene.diplomacyMenu();
  const OpenMenu open(table, *scene.hud()->showDiplomacy(), *menu.close());
  if (!open.Shown()) return;
  // The envoys' small gifts and fees come before the generals' battles, and both before the traders' purchases.
  Court(table, menu);
  Conquer(table, menu);
  Buy(table, menu);
  Trade(table, menu);
  // Comes last because only cities with a route get ships, and Trade may just have opened some.
  LoadFleet(table, menu);
}

}  // namespace halcyon::campaign
