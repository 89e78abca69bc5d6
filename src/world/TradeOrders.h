#pragma once

#include "state/GameState.h"

namespace halcyon {

// What a trader can do in one city. Made on the spot and never kept: TradeOrders(city).ImproveTrade().
// An order whose conditions don't hold does nothing.
class TradeOrders {
 public:
  static constexpr int RelationForTrade = 2;
  static constexpr int MaxTradeLevel = 5;
  static constexpr float RelationsFromImproveTrade = 0.5f;
  // Off the price of the city, for each turn of trade.
  static constexpr float BuyCityModifier = 0.02f;
  static constexpr float MaxBuyOutDiscount = 0.6f;

  explicit TradeOrders(CityContext& city) : _city(city) {}

  bool HasRoute() const { return _city.TradeType != TradeType::None; }
  static bool HasPopulationForTrade();
  // Whether a route can be opened or, while one runs, cancelled.
  bool CanTrade() const;
  void OpenTrade(TradeType tradeType, const Stat& goods);
  // In ships.
  static int GetTradeCancelCost();
  void CancelTrade();

  // What one ship takes to the city: goods in a sale, gold in a purchase.
  float CargoPerShip() const;
  static int FreeShips();
  // Puts as nearly this many ships on the route as it can take and as are free; the city's UsedFleet tells how many.
  void AssignFleet(int ships);

  bool CanImproveTrade() const;
  void ImproveTrade();

  float BuyOutDiscount() const;
  float CityBuyOutCost() const;
  bool CanBuyCity() const;
  void BuyCity();

 private:
  bool CanSendTrader() const;
  void Refresh();

  CityContext& _city;
};

}  // namespace halcyon
