/*
 * Carries out the player's trade orders for one city: opening, improving and cancelling a route,
 * assigning ships, and buying the city. Each order checks its own conditions and otherwise does
 * nothing, then pays, changes the city, has the bonuses recomputed and refreshes the views.
 * Traders and ships come from pools shared by all cities.
 */
#include "world/TradeOrders.h"

#include "economy/StatSystem.h"
#include "ports/IScenario.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

constexpr float FleetLostToCancel = 0.1f;
constexpr float BuyingGreeceFactor = 0.5f;

// Opening a route and improving one both cost a trader and both raise the game's own trade level.
void BeforeTrade() {
  Game().Traders.Add(-1);
  ++Game().TradeLevel;
}

void RecalculateTrade() {
  Stats().UpdateTradeBonuses();
  Stats().CalculateAllStats();
}

// Owning the city that gave the insult is revenge enough.
void SettleRevenge(const CityContext& city) {
  if (!Scenario().IsEventStarted("Revenge") || Blackboard().InsultCityId != city.Model().Id) return;
  Blackboard().PlayerRevengeAttackSucceeded = true;
  Scenario().EndEvent("Revenge");
}

}  // namespace

bool TradeOrders::HasPopulationForTrade() {
  return Home().Id == "corinth" || Stats().Population().CurValue.Value() >= GameState::MINIMUM_POP_FOR_TRADE;
}

bool TradeOrders::CanTrade() const {
  // An existing route stands in for a free trader, so it can still be cancelled when none are
  // left.
  return _city.Explored.Value() && (Game().Traders.Value() > 0 || HasRoute()) && !_city.IsEnemy() &&
         _city.RelationToPlayer >= RelationForTrade && HasPopulationForTrade();
}

void TradeOrders::OpenTrade(TradeType tradeType, const Stat& goods) {
  if (HasRoute() || !CanTrade()) return;
  BeforeTrade();
  // Type and goods must be in place before StartCityTrade, which is handed nothing but the city.
  _city.TradeType = tradeType;
  _city.TradeStatId = goods.Id;
  Diplomacy().StartCityTrade(_city);
  Refresh();

  for (const char* quest : {"RiskyInvestments", "TradePartners"}) Scenario().TryCompleteEvent(quest, false);
  // The flag is set only once every independent city has a route, so the event is queued a single
  // time.
  if (Diplomacy().TradeWithAll() && !std::exchange(Blackboard().TradeEventBonusAchieved, true)) {
    Scenario().ShowEventInQueue("TradeEventBonus");
  }
}

int TradeOrders::GetTradeCancelCost() {
  // A tenth of the fleet, but at least one ship: 34 ships cost 3, and 3 ships still cost 1.
  return std::max(1, SafeRoundToInt(Stats().Fleet().CurValue.Value() * FleetLostToCancel));
}

void TradeOrders::CancelTrade() {
  if (!HasRoute() || !CanTrade()) return;
  // Must come while the route exists, since AssignFleet does nothing without one.
  AssignFleet(0);
  // StopCityTrade returns another trader if the route was improved, so such a route gives back two
  // and a plain one gives back one.
  Game().Traders.Add(1);
  Diplomacy().StopCityTrade(_city, false);
  Stats().AddFleet(-static_cast<float>(GetTradeCancelCost()));
  Refresh();
}

float TradeOrders::CargoPerShip() const { return GameState::GOOD_QUANT_PER_SHIP * _city.TradeCostModifier; }

int TradeOrders::FreeShips() {
  return std::max(0, SafeSubtract(SafeFloorToInt(Stats().Fleet().CurValue.Value()), Game().UsedFleet.Value()));
}

void TradeOrders::AssignFleet(int ships) {
  if (!HasRoute()) return;
  // Ships already on this route count as available to it. With a maximum of 10, 4 in use and 3
  // free, a request for 9 ends at 7, and a negative one at 0.
  const int most = std::min(_city.UsedFleetMax, SafeAdd(_city.UsedFleet, FreeShips()));
  Stats().AddCityUsedFleet(_city, std::max(0, std::min(ships, most)) - _city.UsedFleet);
  RecalculateTrade();
  Refresh();
  for (const char* quest : {"UsefulConnections", "TradeRace"}) Scenario().TryCompleteEvent(quest, false);
}

bool TradeOrders::CanImproveTrade() const {
  return CanSendTrader() && HasRoute() && _city.TradeLevel.Value() < MaxTradeLevel;
}

void TradeOrders::ImproveTrade() {
  if (!CanImproveTrade()) return;
  BeforeTrade();
  _city.TradeLevel.Add(1);
  RecalculateTrade();
  Stats().UpdateCityStats(_city);
  Stats().UpdateAllStatViews();
  Diplomacy().ImproveRelations(_city, RelationsFromImproveTrade);
  Refresh();
  Scenario().TryCompleteEvent("RiskyInvestments", false);
}

float TradeOrders::BuyOutDiscount() const {
  return std::min(MaxBuyOutDiscount, BuyCityModifier * static_cast<float>(_city.TurnsOfActiveTrade.Value()));
}

// A base cost of 1000 with a discount of 0.2 comes to 800, and to 400 during the event.
float TradeOrders::CityBuyOutCost() const {
  const float cost = static_cast<float>(_city.Model().BaseBuyOutCost) * (1 - BuyOutDiscount());
  return Scenario().IsEventStarted("BuyingGreece") ? cost * BuyingGreeceFactor : cost;
}

bool TradeOrders::CanBuyCity() const {
  return CanSendTrader() && Stats().Gold().CurValue.Value() >= CityBuyOutCost() && _city.BuyLevel.Value() <= 0 &&
         !_city.IsColony();
}

void TradeOrders::BuyCity() {
  if (!CanBuyCity()) return;
  _city.BuyLevel.Add(1);
  Stats().AddGold(-CityBuyOutCost());
  // Taken directly and not through BeforeTrade, so that a purchase doesn't raise the game's trade
  // level.
  Game().Traders.Add(-1);

  // The city is marked as conquered before it is offered as a colony, and the powers and stats are
  // recomputed after both.
  _city.ConquerLevel.SetValue(DiplomacySystem::ConqueredLevel);
  ++Game().ConquredCities;
  Diplomacy().TryConquerAsColony(_city);
  Scenario().ShowEventInQueue("BoughtPolis");

  Diplomacy().UpdateArmyPowers();
  Stats().CalculateAllStats();
  Stats().UpdateAllStatViews();
  Refresh();
  Scenario().OnCityConquered();
  SettleRevenge(_city);
}

bool TradeOrders::CanSendTrader() const { return _city.Explored.Value() && Game().Traders.Value() > 0; }

void TradeOrders::Refresh() {
  Diplomacy().UpdateStatIcons();
  _city.NotifySubscribers();
}

}  // namespace halcyon
