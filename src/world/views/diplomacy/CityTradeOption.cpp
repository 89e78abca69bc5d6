/*
 * Runs the trade tab: choosing goods, opening or cancelling a route, setting its ships, improving
 * it and buying the city. One index in the target list holds both the goods and the direction, and
 * ChosenGoods and ChosenType take it apart again. UpdateState first brings that index in line with
 * a running route, then refreshes the four parts that read it or the city. The rules and changes
 * themselves lie in TradeOrders; this code words them and passes on clicks.
 */
#include "world/views/diplomacy/CityTradeOption.h"

#include <fmt/format.h>

#include "economy/StatSystem.h"
#include "services/Colored.h"
#include "services/IconTags.h"
#include "world/DiplomacySystem.h"
#include "world/TradeOrders.h"
#include "world/views/CityTexts.h"

namespace halcyon {
namespace {

constexpr int GoodsCount = StatIds::Goods.size();
// In percent: what a city's plenty and its want do to a price, and what each improvement does.
constexpr int FavouredPrice = 30;
constexpr int GainPerLevel = 10;

bool HasTrader() { return Game().Traders.Value() > 0; }

std::string GetBaseCondition() {
  std::string trader = "[stat_trader] " + Colored(ColorWord(HasTrader()), "-1");
  if (TradeOrders::HasPopulationForTrade()) return trader;
  // The population is named only when it falls short, which is why its colour is always that of a
  // failed condition.
  return trader + ", [stat_popl] " + Colored(ColorWord(false), Number(GameState::MINIMUM_POP_FOR_TRADE));
}

std::string PlentyAndWant(const City& city) {
  return LocalizationSystem::ReplaceTags(
      fmt::format("<color=#991919>{}</color><color=#348608> {} -{}% </color><color=#991919>{}</color><color=#348608> "
                  "{} +{}%</color>",
                  Text("diplomacy_trade_deal_3"), ToIconTag(city.ToSell->Id), FavouredPrice,
                  Text("diplomacy_trade_deal_5"), ToIconTag(city.ToBuy->Id), FavouredPrice));
}

// The icons of what a ship brings home and of what it takes out.
std::pair<std::string, std::string> Cargoes(TradeType type, const Stat& goods) {
  // A purchase brings goods and takes gold; a sale is the reverse.
  if (type == TradeType::Buy) return {ToIconTag(goods.Id), ToIconTag(StatIds::Gold)};
  return {ToIconTag(StatIds::Gold), ToIconTag(goods.Id)};
}

}  // namespace

CityTradeOption::CityTradeOption(Node* parent) : CityTab(parent) {
  // The goods are listed twice, first to buy and then to sell. With four goods, index 5 is the
  // second one, for sale.
  for (int i = 0; i < 2 * GoodsCount; ++i) _targets.Add(StatIds::Goods[i % GoodsCount]);
  _targets.OnChosen = [this] { UpdateTrade(); };
  _fleet.OnValueChanged = [this](float ships) {
    TradeOrders(City()).AssignFleet(SafeFloorToInt(ships));
    // AssignFleet may settle on fewer ships than asked, so the slider and totals are read back
    // from the city.
    UpdateFleet();
  };
  Wire(_trade, [this] { Trade(); });
  Wire(_improve, [this] { TradeOrders(City()).ImproveTrade(); });
  Wire(_buyCity, [this] { TradeOrders(City()).BuyCity(); });
}

void CityTradeOption::Initialize() {
  // The exchange stores the present city's id and returns the former one. A new city starts at the
  // first target, while the same city keeps its choice.
  if (std::exchange(_chosenFor, City().ModelId) != City().ModelId) _targets.Choose(0);
}

void CityTradeOption::UpdateState() {
  const CityContext& city = City();
  if (city.TradeType != TradeType::None) {
    const auto goods = std::ranges::find(StatIds::Goods, city.TradeStatId) - StatIds::Goods.begin();
    // Packs the route into the list's index: with four goods, selling the third gives 2 + 4 = 6.
    // Goods not in the list would come out as GoodsCount, which the remainder turns into the first
    // entry. This has to happen before UpdateTrade and UpdateFleet, which read the choice.
    _targets.Choose(static_cast<int>(goods) % GoodsCount + (city.TradeType == TradeType::Sell ? GoodsCount : 0));
  }
  _targets.SetInteractable(city.Explored.Value());
  _tradeTitle.SetText(Text(city.IsEnemy() ? "diplomacy_trade_deal_2" : "diplomacy_trade_deal_1"));
  _haveLotText.SetText(PlentyAndWant(city.Model()));
  _tradeBuy.SetText(Text("diplomacy_trade_deal_9"));
  _tradeSell.SetText(Text("diplomacy_trade_deal_10"));
  UpdateTrade();
  UpdateFleet();
  UpdateImprove();
  UpdateBuyCity();
}

void CityTradeOption::UpdateTrade() {
  const TradeOrders orders(City());
  const auto [brought, taken] = Cargoes(ChosenType(), ChosenGoods());
  // This is the side that comes home; CargoPerShip below is the side that goes out.
  const float perShip = Diplomacy().GetTradeCostPerShip(City(), ChosenGoods(), ChosenType());
  const std::string reward =
      Text("diplomacy_trade_per_ship", fmt::format("{} <color=green>+{}</color> {} <color=red>-{}</color>", brought,
                                                   Number(perShip), taken, Number(orders.CargoPerShip())));
  if (orders.HasRoute()) {
    const bool hasShips = SafeRoundToInt(Stats().Fleet().CurValue.Value()) != 0;
    // With a fleet that rounds to zero, cancelling is shown as costing no ships.
    const std::string cost = fmt::format("-{}[stat_fleet]", hasShips ? TradeOrders::GetTradeCancelCost() : 0);
    // A running route turns the same card into its cancel button, so the conditions for opening
    // one are not listed.
    return Offer(_trade, orders.CanTrade(), reward, Colored(ColorWord(true), cost), "diplomacy_trade_deal_12");
  }
  const std::string condition =
      fmt::format("{}, [stat_relation] <color={}>{}+</color>", GetBaseCondition(),
                  ColorWord(City().RelationToPlayer >= TradeOrders::RelationForTrade), TradeOrders::RelationForTrade);
  Offer(_trade, orders.CanTrade(), reward, condition, "diplomacy_trade_deal_8");
}

void CityTradeOption::UpdateFleet() {
  CityContext& city = City();
  const bool hasRoute = city.TradeType != TradeType::None;
  // The target list and the slider take turns: goods can be picked only before a route opens,
  // ships only while it runs.
  _targets.SetActive(!hasRoute);
  _fleet.SetActive(hasRoute);
  _selectTarget.SetText(Text(hasRoute ? "diplomacy_trade_deal_11" : "diplomacy_trade_deal_7"));
  if (!hasRoute) return;

  const auto ships = static_cast<float>(city.UsedFleet);
  const auto [brought, taken] = Cargoes(city.TradeType, ChosenGoods());
  const float perShip = Diplomacy().GetTradeCostPerShip(city, ChosenGoods(), city.TradeType);
  // Both totals are the rate for one ship times the ships in use: 3 ships at 20 each show 60.
  _tradeDetails.SetText(Text("diplomacy_trade_deal_13", city.UsedFleet, city.UsedFleetMax, brought,
                             Number(perShip * ships), taken, Number(TradeOrders(city).CargoPerShip() * ships)));
  _fleet.SetRange(0, static_cast<float>(city.UsedFleetMax), /*wholeNumbers=*/true);
  // Setting the value silently keeps OnValueChanged from assigning the fleet again and calling
  // back into this method.
  _fleet.SetValueWithoutNotify(ships);
}

void CityTradeOption::UpdateImprove() {
  const TradeOrders orders(City());
  const int level = City().TradeLevel.Value();
  std::string reward = Text("diplomacy_trade_improve_2", GainPerLevel, TradeOrders::RelationsFromImproveTrade);
  // The total gain so far is added from the first level on: level 3 at 10 percent each reads 30.
  if (level > 0) reward += "\n" + Text("diplomacy_trade_improve_3", SafeMultiply(level, GainPerLevel));
  const std::string condition =
      level >= TradeOrders::MaxTradeLevel
          ? Text("diplomacy_trade_improve_7")
          : GetBaseCondition() + ", " + Text("diplomacy_trade_improve_6", ColorWord(orders.HasRoute()));
  Offer(_improve, orders.CanImproveTrade(), reward, condition, "diplomacy_trade_improve_1");
}

void CityTradeOption::UpdateBuyCity() {
  const TradeOrders orders(City());
  const float cost = orders.CityBuyOutCost();
  _buyTitle.SetText(Text("diplomacy_trade_buy_city_3"));
  // The discount is a fraction: 0.1 is shown as 10.
  Offer(_buyCity, orders.CanBuyCity(), Text("diplomacy_trade_buy_city_2", Number(orders.BuyOutDiscount() * 100)),
        Text("diplomacy_trade_buy_city_condition_1", ColorWord(HasTrader()), 1,
             ColorWord(Stats().Gold().CurValue.Value() >= cost), Number(-cost)),
        "diplomacy_trade_buy_city_1");
}

void CityTradeOption::Trade() {
  TradeOrders orders(City());
  // One button serves both orders, and the route's state at the click decides which is given.
  if (orders.HasRoute()) return orders.CancelTrade();
  orders.OpenTrade(ChosenType(), ChosenGoods());
}

TradeType CityTradeOption::ChosenType() const {
  // The first half of the list buys and the second half sells, matching the order in which the
  // constructor fills it.
  return _targets.Chosen() < GoodsCount ? TradeType::Buy : TradeType::Sell;
}

const Stat& CityTradeOption::ChosenGoods() const {
  // The remainder drops the direction, so with four goods both index 1 and index 5 lead to the
  // second one.
  return Stats().FindContext(StatIds::Goods[_targets.Chosen() % GoodsCount])->Model();
}

}  // namespace halcyon
