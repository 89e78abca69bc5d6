/*
 * Maps the traded stat's id to its category and adds the trade route's share to a city's own
 * growth.
 */
#include "state/CityContext.h"

#include <algorithm>

#include "platform/Log.h"

namespace halcyon {

StatCategory CityContext::TradeStatCategory() const {
  if (TradeStatId == StatIds::Population) return StatCategory::Population;
  if (TradeStatId == StatIds::Production) return StatCategory::Production;
  if (TradeStatId == StatIds::Army) return StatCategory::Army;
  if (TradeStatId == StatIds::Culture) return StatCategory::Culture;
  Log::Error("Invalid TradeStatId: " + TradeStatId);
  // An unknown id is logged and then read as gold.
  return StatCategory::Gold;
}

float CityContext::WithTrade(const ContextProperty<float>& growth, StatCategory category) const {
  // Only the city's own growth is raised to 0: -2 with a trade value of 3 gives 3, not 1, while a
  // negative trade value can still pull the total below 0.
  return std::max(growth.Value(), 0.0f) + TradeStatValue[category];
}

}  // namespace halcyon
