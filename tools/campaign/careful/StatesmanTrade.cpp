#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "Statesman.h"
#include "StatesmanDesk.h"
#include "economy/StatSystem.h"
#include "events/GameEventSystem.h"
#include "scenarios/civic/TradeQuests.h"
#include "world/DiplomacySystem.h"
#include "world/TradeOrders.h"
#include "world/views/diplomacy/DiplomacyMenu.h"

namespace halcyon::campaign {
namespace {

constexpr int GoodsCount = StatIds::Goods.size();
// A route earns ships only if what they bring is worth this much more than what they take.
constexpr float LeastShipWorth = 1.1f;
// The share of a stat's growth that ships may carry off, or of the gold's growth that they may spend.
constexpr float TradedShare = 0.5f;
// The treasury must carry the purchases of the routes for so many turns.
constexpr float TreasuryTurns = 10;
constexpr std::array<std::string_view, 3> Debts{"Credit", "RobPeople", "RobElite"};
// A city of merchants holds gold dearer than goods.
constexpr float MerchantsGold = 1.5f;
// What the market asks for a person and for a soldier, in gold.
constexpr float PersonPrice = 6;
constexpr float SoldierPrice = 10;
// Goods that a running quest wants bought by trade are worth this much more.
constexpr float QuestGoods = 2;
// The quests that count what the routes bring of a stat.
struct TradeQuest {
  std::string_view Event;
  std::string_view Stat;
};
constexpr std::array<TradeQuest, 2> TradeQuests{
    {{"TradeRace", StatIds::Production}, {"RiskyInvestments", StatIds::Culture}}};
// People are bought only while the city has room for them, short of its last tenth.
constexpr float PopulationRoom = 0.9f;
// A purchase waits for the full discount unless it costs no more than so many turns of income.
constexpr float PurchaseTurnsOfIncome = 3;
// A city that isn't a buyer spends at most this share of its spare gold on a city.
constexpr float CasualPurchaseShare = 0.3f;
// A trader is kept back for a purchase that the gold will reach within so many turns.
constexpr float PurchaseHorizon = 8;

const Stat& GoodsAt(int index) { return Stats().FindContext(StatIds::Goods[index % GoodsCount])->Model(); }
TradeType SideAt(int index) { return index < GoodsCount ? TradeType::Buy : TradeType::Sell; }

// The player's own price of a unit of a stat: gold, production and culture are worth what they cost, or more while a
// quest asks for them; people and soldiers what the market asks for them, but only while there is room for them.
// Neither is ever sold.
float Value(std::string_view stat, TradeType side, const Plan& plan) {
  constexpr float Priceless = std::numeric_limits<float>::infinity();
  if (stat == StatIds::Gold) return plan.Way == Manner::Buying ? MerchantsGold : 1;
  if (stat == StatIds::Population) {
    if (side == TradeType::Sell) return Priceless;
    const StatContext& people = Stats().Population();
    return people.CurValue.Value() < static_cast<float>(people.MaxValue.Value()) * PopulationRoom ? PersonPrice : 0;
  }
  if (stat == StatIds::Army) {
    if (side == TradeType::Sell) return Priceless;
    const StatContext& army = Stats().Army();
    const float room = std::min(plan.ArmyWanted, static_cast<float>(army.MaxValue.Value()));
    return army.CurValue.Value() < room ? SoldierPrice : 0;
  }
  const auto asks = [&](const TradeQuest& quest) { return quest.Stat == stat && Running(quest.Event); };
  return side == TradeType::Buy && std::ranges::any_of(TradeQuests, asks) ? QuestGoods : 1;
}

// What the card promises for one ship, weighed: goods brought over gold taken, or gold brought over goods taken.
float Worth(CityContext& city, int offer, const Plan& plan) {
  const Stat& goods = GoodsAt(offer);
  const TradeType side = SideAt(offer);
  const float brought = Diplomacy().GetTradeCostPerShip(city, goods, side);
  const float taken = TradeOrders(city).CargoPerShip();
  if (!(brought > 0) || !(taken > 0) || !std::isfinite(brought)) return 0;
  const float gold = Value(StatIds::Gold, side, plan);
  if (side == TradeType::Buy) return Value(goods.Id, side, plan) * brought / (gold * taken);
  return gold * brought / (Value(goods.Id, side, plan) * taken);
}

int BestOffer(CityContext& city, const Plan& plan) {
  int best = 0;
  for (int offer = 1; offer < 2 * GoodsCount; ++offer) {
    if (Worth(city, offer, plan) > Worth(city, best, plan)) best = offer;
  }
  return best;
}

int RunningOffer(const CityContext& city) {
  const auto goods = std::ranges::find(StatIds::Goods, city.TradeStatId) - StatIds::Goods.begin();
  return static_cast<int>(goods) % GoodsCount + (city.TradeType == TradeType::Sell ? GoodsCount : 0);
}

float Income() { return std::max(0.0f, Stats().Gold().Growth.Value()); }

// The gold that a quest of the city asks it to hold, as the quest's window tells.
float GoldHeldForQuest() {
  if (!Running("LuxuryLife")) return 0;
  const auto* quest = dynamic_cast<const LuxuryLife*>(EventSystem().FindEventModel("LuxuryLife"));
  return quest ? static_cast<float>(quest->TargetGold) : 0;
}

struct Purchase {
  CityContext* City = nullptr;
  float Price = 0;
};

// The quest for Rome asks for the city itself, which no alliance gives.
bool AskedFor(const CityContext& city) { return city.Model().Id == "rome" && Running("RestoreOfRome"); }

// The city that the traders would buy first, and what it asks, whether or not the gold reaches it yet. A city that a
// quest asks for comes before any other.
Purchase Cheapest(DiplomacyMenu& menu) {
  Purchase cheapest;
  for (CityContext* city : Independents(menu)) {
    if ((city->IsAlly && !AskedFor(*city)) || city->BuyLevel.Value() > 0) continue;
    if (AskedFor(*city)) return {city, TradeOrders(*city).CityBuyOutCost()};
    const float price = TradeOrders(*city).CityBuyOutCost();
    if (!cheapest.City || price < cheapest.Price) cheapest = {city, price};
  }
  return cheapest;
}

}  // namespace

void Statesman::Buy(Table& table, DiplomacyMenu& menu) {
  while (Game().Traders.Value() > 0) {
    const Purchase purchase = Cheapest(menu);
    if (!purchase.City) return;
    const float spare = std::max(0.0f, SpareGold() - GoldHeldForQuest());
    const TradeOrders orders(*purchase.City);
    const bool cheap = purchase.Price <= Income() * PurchaseTurnsOfIncome;
    const bool discounted = orders.BuyOutDiscount() >= TradeOrders::MaxBuyOutDiscount || !orders.HasRoute();
    const bool buyer = _plan.Way == Manner::Buying;
    const bool worth = AskedFor(*purchase.City) ||
                       (buyer ? cheap || discounted : cheap && purchase.Price <= spare * CasualPurchaseShare);
    if (purchase.Price > spare || !worth) return;
    if (!Turn(table, menu, *purchase.City, *menu.tradeButton())) return;
    if (!Order(table, *menu.trade()->buyCity()->button())) return;
  }
}

void Statesman::Trade(Table& table, DiplomacyMenu& menu) {
  // A buyer keeps a trader for the purchase that its gold nearly reaches.
  int kept = 0;
  if (_plan.Way == Manner::Buying) {
    const Purchase next = Cheapest(menu);
    if (next.City && next.Price <= SpareGold() + Income() * PurchaseHorizon) kept = 1;
  }

  std::vector<CityContext*> partners;
  for (CityContext* city : ShownCities(menu)) {
    if (!TradeOrders(*city).HasRoute() && TradeOrders(*city).CanTrade()) partners.push_back(city);
  }
  std::ranges::sort(partners, std::ranges::greater{},
                    [this](CityContext* city) { return Worth(*city, BestOffer(*city, _plan), _plan); });
  for (CityContext* city : partners) {
    if (Game().Traders.Value() <= kept) return;
    const int offer = BestOffer(*city, _plan);
    if (!Turn(table, menu, *city, *menu.tradeButton())) continue;
    StatChoiceView& targets = *menu.trade()->targets();
    if (targets.Chosen() != offer) table.Press(*targets.toggles()->At(offer).toggle());
    if (targets.Chosen() == offer) Order(table, *menu.trade()->trade()->button());
  }

  // Traders to spare make the busiest route dearer, and the city a little warmer.
  while (Game().Traders.Value() > kept) {
    CityContext* busiest = nullptr;
    for (CityContext* city : ShownCities(menu)) {
      if (!TradeOrders(*city).CanImproveTrade() || city->UsedFleet <= 0) continue;
      if (!busiest || city->UsedFleet > busiest->UsedFleet) busiest = city;
    }
    if (!busiest || !Turn(table, menu, *busiest, *menu.tradeButton())) return;
    if (!Order(table, *menu.trade()->improve()->button())) return;
  }
}

void Statesman::LoadFleet(Table& table, DiplomacyMenu& menu) {
  std::vector<CityContext*> cities;
  std::vector<Route> routes;
  // The gold's budget first, then one for each of the goods; each counts what the routes already carry as its own.
  std::vector<float> budgets(1 + GoodsCount, 0);
  budgets[0] = Stats().Gold().Growth.Value();
  for (int i = 0; i < GoodsCount; ++i) budgets[1 + i] = Stats().FindContext(StatIds::Goods[i])->Growth.Value();
  for (CityContext* city : ShownCities(menu)) {
    if (!TradeOrders(*city).HasRoute()) continue;
    const int offer = RunningOffer(*city);
    const bool buys = city->TradeType == TradeType::Buy;
    const int budget = buys ? 0 : 1 + offer % GoodsCount;
    const float cargo = TradeOrders(*city).CargoPerShip();
    budgets[budget] += static_cast<float>(city->UsedFleet) * cargo;
    cities.push_back(city);
    routes.push_back({Worth(*city, offer, _plan), city->UsedFleetMax, budget, cargo});
  }
  if (routes.empty()) return;
  for (float& budget : budgets) budget *= TradedShare;
  // Gold in the treasury for so many turns of purchases, and none while a debt eats into the growth.
  const bool indebted = std::ranges::any_of(Debts, Running);
  budgets[0] = indebted ? 0 : std::min(budgets[0], Stats().Gold().CurValue.Value() / TreasuryTurns);

  const int fleet = SafeFloorToInt(Stats().Fleet().CurValue.Value());
  const std::vector<int> loads = ShipsFor(routes, fleet, budgets, LeastShipWorth);
  // Ships come off the routes that lose them before they go to those that gain.
  std::vector<std::size_t> order(cities.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, {}, [&](std::size_t i) { return loads[i] - cities[i]->UsedFleet; });
  for (const std::size_t i : order) {
    if (loads[i] == cities[i]->UsedFleet || !Turn(table, menu, *cities[i], *menu.tradeButton())) continue;
    table.Pull(*menu.trade()->fleet(), static_cast<float>(loads[i]));
  }
}

}  // namespace halcyon::campaign
