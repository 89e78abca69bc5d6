/*
 * Applies three lasting bonuses from within ShowEffect itself, so building the window is what
 * changes the game.
 */
#include "scenarios/civic/Milestones.h"

#include "economy/LocationSystem.h"

namespace halcyon {

EventWindow NewCityLevel::ShowEffect() const {
  Locations().AddPopulationLimitModifierToAllLocations(Bonus);
  return {GoodNews("event_73_title"), Text("event_73_descr", Bonus * 100)};
}

EventWindow NewLevelResearch::ShowEffect() const {
  ContextProperty<float>& cost = Game().ResearchCostModifier;
  // With the default 0.1, a modifier of 1 becomes 0.9 and the window reports 10.
  cost.SetValue(cost.Value() - ResearhCostMod);
  return {GoodNews("event_74_title"), Text("event_74_descr", ResearhCostMod * 100)};
}

EventWindow TradeEventBonus::ShowEffect() const {
  ContextProperty<float>& trade = Game().GoldFromTradeModifier;
  trade.SetValue(trade.Value() + Bonus);
  // Gold is recalculated here because the new trade factor has to reach the stat.
  Stats().CalculateGold();
  return {GoodNews("event_75_title"), Text("event_75_descr", Bonus * 100)};
}

}  // namespace halcyon
