#include <algorithm>
#include <iterator>

#include "Statesman.h"
#include "StatesmanDesk.h"
#include "economy/StatSystem.h"
#include "world/EnvoyOrders.h"
#include "world/TradeOrders.h"
#include "world/views/diplomacy/DiplomacyMenu.h"

namespace halcyon::campaign {
namespace {

// Below this a neighbour is only a few turns of neglect from war.
constexpr float KeptAbove = 2.4f;
// An alliance is courted only if its fee lies within the gold to spare and so many turns of income.
constexpr float AllianceHorizon = 10;
// A buyer leaves to its traders a city that its gold will reach within so many turns.
constexpr float PurchaseHorizon = 8;
// An alliance that takes no more envoys than this is sought before the cold are warmed.
constexpr int EnvoysForANearAlliance = 2;
// Envoys kept for the cities still to come, before any is sent to ask for help.
constexpr int EnvoysKept = 3;

float Income() { return std::max(0.0f, Stats().Gold().Growth.Value()); }

bool Welcomes(CityContext& city) { return EnvoyOrders(city).Refusal() == EnvoyRefusal::None; }

int EnvoysNeeded(CityContext& city) {
  const float gain = EnvoyOrders(city).GiftRelation();
  return EnvoysToAlly(city.RelationToPlayer, [gain](float) { return gain; });
}

}  // namespace

void Statesman::Court(Table& table, DiplomacyMenu& menu) {
  const CityContext* target = WarTarget(menu, _plan.Way);
  const auto send = [&](CityContext& city, CityOptionView* (CityChatsOption::*card)()) {
    return Turn(table, menu, city, *menu.chatButton()) && Order(table, *(menu.chat()->*card)()->button());
  };
  // A gift or an exchange of culture, whichever warms the city more; the exchange when they are equal, for its
  // culture. The gold kept back is what the fee will want beyond the coming turns' income.
  const auto kindness = [&](CityContext& city, float keptBack) {
    const EnvoyOrders orders(city);
    const float spare = SpareGold() - keptBack;
    const bool culture = orders.CanChangeCulture() && static_cast<float>(orders.CultureCost()) <= spare;
    const bool gift = orders.CanSendGift() && static_cast<float>(orders.GiftCost()) <= spare;
    if (culture && (!gift || orders.CultureRelation() >= orders.GiftRelation())) {
      return send(city, &CityChatsOption::changeCulture);
    }
    return gift && send(city, &CityChatsOption::gifts);
  };
  // An alliance when the relation allows it; its envoy waits for the fee rather than spend itself on a gift.
  const auto approach = [&](CityContext& city) {
    const EnvoyOrders orders(city);
    const auto fee = static_cast<float>(orders.AllianceCost());
    if (city.RelationToPlayer < static_cast<float>(EnvoyOrders::RelationForAlliance)) {
      return kindness(city, std::max(0.0f, fee - Income() * AllianceHorizon));
    }
    return orders.CanAlly() && fee <= SpareGold() && send(city, &CityChatsOption::alliance);
  };

  for (bool sent = true; sent && Game().Envoys.Value() > 0;) {
    std::vector<CityContext*> courted;
    for (CityContext* city : Independents(menu)) {
      if (!city->IsAlly && city != target && Welcomes(*city)) courted.push_back(city);
    }
    // The coldest, who would soon turn to war.
    std::vector<CityContext*> cold;
    std::ranges::copy_if(courted, std::back_inserter(cold),
                         [](const CityContext* city) { return city->RelationToPlayer < KeptAbove; });
    std::ranges::sort(cold, {}, &CityContext::RelationToPlayer);
    // The nearest to an alliance whose fee the gold will reach; a buyer leaves alone what it will buy.
    std::erase_if(courted, [&](CityContext* city) {
      const float fee = static_cast<float>(EnvoyOrders(*city).AllianceCost());
      const bool bought = _plan.Way == Manner::Buying &&
                          TradeOrders(*city).CityBuyOutCost() <= SpareGold() + Income() * PurchaseHorizon;
      return bought || EnvoysNeeded(*city) < 0 || fee > SpareGold() + Income() * AllianceHorizon;
    });
    std::ranges::sort(courted, {}, [](CityContext* city) {
      return std::pair(EnvoysNeeded(*city), EnvoyOrders(*city).AllianceCost());
    });

    // An ally never cools, so an alliance within reach comes before keeping the peace; peace before a far one.
    CityContext* nearest = courted.empty() ? nullptr : courted.front();
    sent = nearest && EnvoysNeeded(*nearest) <= EnvoysForANearAlliance && approach(*nearest);
    for (auto city = cold.begin(); !sent && city != cold.end(); ++city) sent = kindness(**city, 0);
    if (!sent && nearest) sent = approach(*nearest);
  }

  // Envoys beyond those kept for cities to come ask the warmest friends for what they make.
  for (bool sent = true; sent && Game().Envoys.Value() > EnvoysKept;) {
    const std::vector<CityContext*> cities = Independents(menu);
    const auto friendly =
        std::ranges::find_if(cities, [](CityContext* city) { return EnvoyOrders(*city).CanAskForHelp(); });
    sent = friendly != cities.end() && send(**friendly, &CityChatsOption::askForHelp);
  }
}

}  // namespace halcyon::campaign
