#include <algorithm>
#include <cmath>
#include <optional>

#include "economy/StatSystem.h"
#include "ports/IWorld.h"

namespace halcyon {
namespace {

using enum StatModifierType;

bool IsTrading(const CityContext& city) { return city.IsActiveAiCity() && city.TradeType != TradeType::None; }

void AddToSlot(StatContext& stat, StatModifierType slot, float value) { stat.SetModifier(slot, stat[slot] + value); }

// A route for a stat that doesn't exist counts as one for gold, as its category does.
StatContext& TradedStat(const CityContext& city) {
  StatContext* stat = Stats().FindContext(city.TradeStatId);
  return stat ? *stat : Stats().Gold();
}

// What one ship brings home: the stat if the player buys, gold if the player sells.
float CargoPerShip(const CityContext& city) {
  const float cargo = World().GetTradeCostPerShip(city, TradedStat(city).Model(), city.TradeType);
  // A purchase divides by the price, which discounts can bring to zero.
  return std::isfinite(cargo) ? cargo : 0;
}

// How much of that cargo the city makes in a turn; nothing if that sets the route no limit.
std::optional<float> Supply(const CityContext& city) {
  if (city.TradeType == TradeType::None) return std::nullopt;
  if (city.TradeType == TradeType::Sell) return city.GoldGrowth.Value();
  switch (city.TradeStatCategory()) {
    case StatCategory::Population: return city.PopulationGrowth.Value();
    case StatCategory::Production: return city.ProductionGrowth.Value();
    case StatCategory::Culture: return city.CultureGrowth.Value();
    case StatCategory::Army: return city.ArmyGrowth.Value();
    default: return std::nullopt;
  }
}

int ShipsOnRoutes() {
  int ships = 0;
  for (const CityContext& city : State().Cities) {
    if (IsTrading(city)) ships = SafeAdd(ships, city.UsedFleet);
  }
  return ships;
}

}  // namespace

void StatSystem::UpdateTradeBonuses() {
  for (StatContext* stat : {_population, _production, _culture, _army, _gold}) {
    stat->SetModifier(FromTrade, 0);
    stat->SetModifier(FromTradeCost, 0);
  }
  if (Game().PlagueBlocked) return;

  for (CityContext& city : State().Cities) {
    if (IsTrading(city)) ApplyRoute(city);
  }
  const int all = ShipsOnRoutes();
  const int afloat = std::max(UsedFleet().Value(), 0);
  if (afloat < all) KillFleet(all - afloat, all);
}

void StatSystem::UpdateCityMaxFleet(CityContext& ctx) {
  if (const auto supply = Supply(ctx)) {
    const float ships = *supply / CargoPerShip(ctx);
    ctx.UsedFleetMax = std::isfinite(ships) ? std::max(1, SafeFloorToInt(ships)) : 1;
  }
  if (ctx.UsedFleet > ctx.UsedFleetMax) AddCityUsedFleet(ctx, ctx.UsedFleetMax - ctx.UsedFleet);
  ctx.NotifySubscribers();
}

void StatSystem::AddCityUsedFleet(CityContext& ctx, int value) {
  ctx.UsedFleet = SafeAdd(ctx.UsedFleet, value);
  UsedFleet().Add(value);
}

void StatSystem::ApplyRoute(CityContext& ctx) {
  const auto ships = static_cast<float>(ctx.UsedFleet);
  const float received = CargoPerShip(ctx) * ships;
  const float given = ctx.TradeCostModifier * GameState::GOOD_QUANT_PER_SHIP * ships;
  const bool buys = ctx.TradeType == TradeType::Buy;
  const float goodsIn = buys ? received : -given;
  const float goldOut = buys ? given : -received;

  AddToSlot(TradedStat(ctx), FromTrade, goodsIn);
  AddToSlot(Gold(), FromTradeCost, goldOut);
  ctx.TradeStatValue[ctx.TradeStatCategory()] = -goodsIn;
  ctx.TradeStatValue[StatCategory::Gold] = goldOut;
}

// Each route loses its share, and one ship at the least.
void StatSystem::KillFleet(int toKill, int all) {
  const float share = static_cast<float>(toKill) / static_cast<float>(all);
  for (CityContext& city : State().Cities) {
    if (!IsTrading(city) || city.UsedFleet <= 0) continue;
    KillCityFleet(city, std::clamp(SafeFloorToInt(share * static_cast<float>(city.UsedFleet)), 1, city.UsedFleet));
  }
  UsedFleet().SetOrigin(ShipsOnRoutes());
}

void StatSystem::KillCityFleet(CityContext& ctx, int amount) {
  ctx.UsedFleet -= amount;
  UpdateCityMaxFleet(ctx);
}

}  // namespace halcyon
