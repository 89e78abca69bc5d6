/*
 * Opens and closes trade routes and sets their prices. GoldFromSale works out the gold for goods
 * sold and GoodsFromPurchase the goods for gold spent, both starting from BasePrice;
 * GetStatTradeCost picks between them and scales the result. A city has a route as long as its
 * TradeType isn't None, and StopCityTrade undoes all that a route holds.
 */
#include "economy/StatSystem.h"
#include "world/CityEffects.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

constexpr float PriceScale = 5;
constexpr float UnitsPerShip = 10;
// A city pays more for what it wants and asks less for what it has; a city of merchants does both with everything.
constexpr float Dear = 1.3f;
constexpr float Cheap = 0.7f;
constexpr float GainPerLevel = 0.1f;
constexpr float ArmySaleShare = 0.9f;

float BasePrice(const Stat& stat) {
  if (stat.Id == StatIds::Population) return 6;
  if (stat.Id == StatIds::Army) return 10;
  return stat.Id == StatIds::Culture || stat.Id == StatIds::Production ? 1 : 0;
}

float LevelGain(const CityContext& city) { return GainPerLevel * static_cast<float>(city.TradeLevel.Value()); }

// With all modifiers at 1, an army sold to a city at trade level 2 that neither wants it nor is of
// merchants brings 10 * 0.9 * 1.2 = 10.8, which GetStatTradeCost scales to 54.
float GoldFromSale(const CityContext& city, const Stat& stat) {
  const bool army = stat.Id == StatIds::Army;
  float price = BasePrice(stat);
  if (stat.Id == StatIds::Population) price *= 2;
  if (army) price *= ArmySaleShare;
  if (&stat == city.Model().ToBuy) price *= Dear;
  price *= 1 + LevelGain(city);
  if (city.Model().CityType == CityType::Trade) price *= Dear;
  price = price * Game().GoldFromTradeModifier.Value() * Game().GoldFromSellModifier;
  if (army) price *= Game().ArmyFromTradeMod[TradeSide::Sell];
  return price * city.SellCostModifier.Value();
}

// The price is a divisor here, so a lower one means more goods. Population from a city that sells
// it, at trade level 2, is priced 6 * 2 * 0.7 * 0.8 = 6.72.
float GoodsFromPurchase(const CityContext& city, const Stat& stat) {
  const bool army = stat.Id == StatIds::Army;
  float price = BasePrice(stat);
  if (army || stat.Id == StatIds::Population) price *= 2;
  if (&stat == city.Model().ToSell) price *= Cheap;
  // The trade level must stay below 10, where this factor reaches zero.
  price *= 1 - LevelGain(city);
  if (city.Model().CityType == CityType::Trade) price *= Cheap;
  const float goods =
      Share(Game().GoldFromTradeModifier.Value(), price) * Game().GoldFromBuyModifier * city.BuyCostModifier.Value();
  return army ? goods * Game().ArmyFromTradeMod[TradeSide::Buy] : goods;
}

bool HasRoute(const CityContext& city) { return city.Unlocked.Value() && city.TradeType != TradeType::None; }

}  // namespace

// The caller sets the type and the goods beforehand, as OpenTrade does. The route starts without
// ships.
void DiplomacySystem::StartCityTrade(CityContext& ctx) {
  CityEffects::OnRouteOpened(ctx);
  ctx.UsedFleet = 0;
  Stats().UpdateCityMaxFleet(ctx);
}

void DiplomacySystem::StopCityTrade(CityContext& ctx, bool dontReturnTraders) {
  if (ctx.TradeType == TradeType::None) return;

  // Called while the city still has its route; the fields are cleared only afterwards.
  CityEffects::OnRouteClosed(ctx);
  ctx.TradeType = TradeType::None;
  ctx.TradeStatValue = {};
  Stats().AddCityUsedFleet(ctx, -ctx.UsedFleet);
  ctx.UsedFleetMax = 0;
  Stats().UpdateCityStats(ctx);
  // One trader at most returns, however many the levels cost, and none from a route at level 0.
  if (!dontReturnTraders && ctx.TradeLevel.Value() > 0) Game().Traders.Add(1);

  Stats().UpdateTradeBonuses();
  Stats().CalculateAllStats();
}

void DiplomacySystem::StopAllTrades() {
  // The traders don't come back.
  for (CityContext& city : CitiesWhere(HasRoute)) StopCityTrade(city, true);
  Game().UsedFleet.SetValue(0);
}

float DiplomacySystem::GetStatTradeCost(const CityContext& ctx, const Stat& stat, TradeType tradeType) {
  if (tradeType == TradeType::Sell) return GoldFromSale(ctx, stat) * PriceScale;
  if (tradeType == TradeType::Buy) return GoodsFromPurchase(ctx, stat) * PriceScale;
  return BasePrice(stat) * PriceScale;
}

float DiplomacySystem::GetTradeCostPerShip(const CityContext& ctx, const Stat& stat, TradeType tradeType) const {
  return UnitsPerShip * GetStatTradeCost(ctx, stat, tradeType);
}

int DiplomacySystem::TradeRoutes() const { return CountCities(HasRoute); }

bool DiplomacySystem::TradeWithAll() const {
  // Also true when there is no independent city at all.
  return std::ranges::all_of(CitiesWhere(&CityContext::IsActiveIndependent), HasRoute);
}

}  // namespace halcyon
