/*
 * Holds the changing state of one city besides the player's own: its standing, trade route, size,
 * growth and wars. The growth totals are worked out at each call from the stored growth and the
 * route's share, so there is no cached sum to refresh. The questions about its standing build on
 * one another, from being unlocked up to being an ally or an enemy. Amounts kept in a
 * ContextProperty are tied to this context, whereas the plain fields are bare values.
 */
#pragma once

#include <string>

#include "core/ContextProperty.h"
#include "state/Enums.h"
#include "state/SavedFields.h"
#include "state/WorldRecords.h"

namespace halcyon {

// One of the other cities of the opened map.
class CityContext : public ModelContext<City> {
 public:
  using ModelContext::ModelContext;

  StatCategory TradeStatCategory() const;

  // With a growth of 1 and a trade value of -0.5 the total is 0.5. Each total has to name the
  // category that matches its growth, for nothing checks the pair.
  float PopulationGrowthTotal() const { return WithTrade(PopulationGrowth, StatCategory::Population); }
  float ProductionGrowthTotal() const { return WithTrade(ProductionGrowth, StatCategory::Production); }
  float CultureGrowthTotal() const { return WithTrade(CultureGrowth, StatCategory::Culture); }
  float ArmyGrowthTotal() const { return WithTrade(ArmyGrowth, StatCategory::Army); }
  float GoldGrowthTotal() const { return WithTrade(GoldGrowth, StatCategory::Gold); }

  // Takes in colonies too, which the next test leaves out.
  bool IsActiveAiCity() const { return Unlocked.Value() && Status != CityStatus::None; }
  bool IsActiveIndependent() const { return Unlocked.Value() && Status == CityStatus::Independent; }
  // IsAlly and AtWar count only while the city is independent. A flag left set on a colony reads
  // as false through these two, so ask them and not the fields.
  bool InAlliance() const { return IsActiveIndependent() && IsAlly; }
  bool IsEnemy() const { return IsActiveIndependent() && AtWar; }
  // Unlike the tests above, this one doesn't look at Unlocked.
  bool IsColony() const { return Status == CityStatus::Colony; }
  bool EnabledForDiplomacy() const { return IsActiveIndependent() && Explored.Value(); }

  CityStatus Status = CityStatus::None;

  // The player's trade route.
  halcyon::TradeType TradeType = halcyon::TradeType::None;
  // Has to be one of the ids that TradeStatCategory compares with; any other logs an error and
  // counts as gold.
  std::string TradeStatId = "army";
  bool ChangeTrade = false;
  ContextProperty<int> TradeLevel{this};
  ContextProperty<float> BuyCostModifier{this, 1};
  ContextProperty<float> SellCostModifier{this, 1};
  int UsedFleet = 0;
  int UsedFleetMax = 0;
  float TradeCostModifier = 1;

  ContextProperty<bool> Unlocked{this};  // it has appeared
  ContextProperty<bool> Explored{this};
  ContextProperty<bool> Enabled{this};  // it takes part in the diplomacy menu

  // Its size and growth.
  ContextProperty<float> Population{this};
  ContextProperty<float> PopulationGrowth{this, 1};
  bool IsDoubleHelp = false;
  ContextProperty<float> Army{this};
  ContextProperty<float> ArmyGrowth{this, 0.2f};
  ContextProperty<float> ArmyGrowthModifier{this, 1};
  ContextProperty<float> ProductionGrowth{this, 3};
  ContextProperty<float> CultureGrowth{this, 3};
  ContextProperty<float> GoldGrowth{this, 3};

  ContextProperty<int> TurnsOfActiveTrade{this};
  // Starts a little above the middle. The range isn't enforced here, so whoever changes the value
  // has to keep it.
  float RelationToPlayer = 5.2f;  // 0 to 10
  bool IsRelationGrowth = false;
  ContextProperty<int> ColonyLevel{this};

  Per<StatCategory, float> StatPenalty{};           // left by the player's raids
  // A 1 for each of the five categories. A category added later needs its own 1 here and in
  // RaidStatModifier, since a missing initialiser becomes 0 and not 1.
  Per<StatCategory, float> Rates{{1, 1, 1, 1, 1}};  // the size class of each amount
  // Added after negative growth has been raised to 0.
  Per<StatCategory, float> TradeStatValue{};        // what the route moves in a turn
  Per<StatCategory, float> RaidStatModifier{{1, 1, 1, 1, 1}};
  float RaidModifier = 1;
  bool DecreaseRelationsFromRaid = true;

  CityType ColonyType = CityType::None;

  // War and union.
  ContextProperty<int> ConquerLifetime{this};
  ContextProperty<int> ConquerLevel{this};
  ContextProperty<int> WarTurns{this};
  ContextProperty<int> BuyLevel{this};
  bool IsAlly = false;
  bool AtWar = false;

  // An effect that is locked is neither applied nor reverted.
  bool AtWarBonusLocked = false;
  bool TradeBonusLocked = false;
  bool UnionBonusLocked = false;

  // A new field has to be entered here too, whether plain or a ContextProperty.
  HALCYON_SAVED(Status, TradeType, TradeStatId, ChangeTrade, TradeLevel, BuyCostModifier, SellCostModifier, UsedFleet,
                UsedFleetMax, TradeCostModifier, Unlocked, Explored, Enabled, Population, PopulationGrowth,
                IsDoubleHelp, Army, ArmyGrowth, ArmyGrowthModifier, ProductionGrowth, CultureGrowth, GoldGrowth,
                TurnsOfActiveTrade, RelationToPlayer, IsRelationGrowth, ColonyLevel, StatPenalty, Rates, TradeStatValue,
                RaidStatModifier, RaidModifier, DecreaseRelationsFromRaid, ColonyType, ConquerLifetime, ConquerLevel,
                WarTurns, BuyLevel, IsAlly, AtWar, AtWarBonusLocked, TradeBonusLocked, UnionBonusLocked)

 private:
  float WithTrade(const ContextProperty<float>& growth, StatCategory category) const;
};

}  // namespace halcyon
