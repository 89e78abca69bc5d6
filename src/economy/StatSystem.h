#pragma once

#include <string_view>
#include <vector>

#include "core/ContextSystem.h"
#include "economy/StatTerm.h"
#include "state/GameState.h"

namespace halcyon {

// What an enemy who is not beaten off takes from the city.
enum class LossType { None, Population, Production, Culture, AllWealth };

// Owns the six stats of the home city, and computes what the other cities make and what they give it.
// Each group of operations names the file that holds it.
class StatSystem final : public ContextSystem<StatContext> {
 public:
  // What the eastern empire adds to the growth of each turn: people, and each of production, culture and gold.
  static constexpr float EmpirePopulationBonus = 10'000;
  static constexpr float EmpireWealthBonus = 300'000;

  StatSystem() : ContextSystem(State().Stats) {}

  void Initialize() override;
  // A turn's growth of the stats and the specialists.
  void Update() override;

  StatContext& Population() const { return *_population; }
  StatContext& Production() const { return *_production; }
  StatContext& Culture() const { return *_culture; }
  StatContext& Fleet() const { return *_fleet; }
  StatContext& Army() const { return *_army; }
  StatContext& Gold() const { return *_gold; }

  // Writes the slot and recalculates the stat.
  void SetStatModifier(const Stat& stat, StatModifierType modifier, float value);
  void UpdateAllStatViews();
  void ResetStatsForWorld();

  // Recalculation.cpp: slots and figures become Growth and MaxValue.
  void CalculateAllStats();
  float Calculate(const Stat& stat, StatTerm term = StatTerm::None);
  float CalculatePopulation(StatTerm term = StatTerm::None);
  float CalculateProduction(StatTerm term = StatTerm::None);
  float CalculateCulture(StatTerm term = StatTerm::None);
  float CalculateFleet(StatTerm term = StatTerm::None);
  float CalculateArmy(StatTerm term = StatTerm::None);
  float CalculateGold(StatTerm term = StatTerm::None);
  // The growth that so much food would give. Changes nothing.
  float CalculatePopulationGrowth(float fieldsAndHarborGrow) const;

  // Adders.cpp: each leaves its stat recalculated.
  void AddValue(const Stat& stat, float value);
  // A loss takes workers with it, and below one inhabitant the game.
  void AddPopulation(float value);
  void AddProduction(float value, bool toTotal = true);
  void AddCulture(float value);
  void AddFleet(float value);
  void AddArmy(float value);
  void AddGold(float value, bool toTotal = true);
  void AddPopulationMax(int value);
  void AddFleetMax(int value);
  // The limit's modifier is applied once more to the whole limit; the scenario's numbers count on it.
  void AddArmyMax(float value);
  void KillArmy(int toKillAmount);
  // Those who work in no district that the player staffs.
  int FreePopulation() const;
  void UpdateCenterPopulation();

  // Specialists.cpp
  ContextProperty<int>& Scouts() const { return Game().Scouts; }
  ContextProperty<int>& Envoys() const { return Game().Envoys; }
  ContextProperty<int>& Generals() const { return Game().Generals; }
  ContextProperty<int>& Traders() const { return Game().Traders; }
  ContextProperty<int>& Settlers() const { return Game().Settlers; }
  ContextProperty<int>& GetSpecialist(SpecialStat kind) const;
  // By the Id of its record, or nothing.
  ContextProperty<int>* GetSpecialist(std::string_view modelId) const;
  // The kinds in training this turn.
  std::vector<SpecialStat> GetUnlockedSpecialStats() const;
  // Turns a finished training into a specialist.
  void UpdateSpecialStatCount(SpecialStat kind);
  void UpdateSpecialsStatsCount();
  // The points that a level takes.
  int GetScoutsCost(int level) const;
  int GetEnvoysCost(int level) const;
  int GetGeneralsCost(int level) const;
  int GetTradersCost(int level) const;
  int GetSettlersCost(int level) const;

  // CityGrowth.cpp: the other cities and the colonies.
  void UpdateCityStats(CityContext& ctx);
  void UpdateCityPopulation(CityContext& ctx);
  void UpdateCityProduction(CityContext& ctx);
  void UpdateCityCulture(CityContext& ctx);
  void UpdateCityArmy(CityContext& ctx);
  void UpdateCityGold(CityContext& ctx);
  float EvaluateCityStatGrowth(const CityContext& ctx, const Stat& stat, float population) const;
  int GetNewCityPopulation() const;
  // Rebuilds FromColony, which counts from the next recalculation.
  void UpdateColonyStatModifiers();

  // SizeClasses.cpp: a rate is a class from 1 to 99.
  static int GetPopulationRate(float population);
  static int GetProductionRate(float production);
  static int GetCultureRate(float culture);
  static int GetArmyRate(float army);
  static int GetGoldRate(float gold);
  static int GetPopulationByRate(int rate);
  static void UpdateCityRates(CityContext& ctx);

  // TradeFleet.cpp
  ContextProperty<int>& UsedFleet() const { return Game().UsedFleet; }
  // Rebuilds FromTrade and FromTradeCost, which count from the next recalculation, and takes lost ships off the routes.
  void UpdateTradeBonuses();
  // Fits a route to what its city can supply or pay for.
  void UpdateCityMaxFleet(CityContext& ctx);
  void AddCityUsedFleet(CityContext& ctx, int value);

  // Raids.cpp
  float GetRewardFromRaid(const CityContext& ctx, const Stat& stat) const;
  void ApplyBattleCasualties(LossType attackType, float casualties);
  void ApplyBattleCasualties();

 private:
  // The second half of CalculateGold.
  float ChargeUpkeep(StatTerm term);
  // Returns how many of them no district could give.
  int KillWorkers(int amount);
  void ApplyRoute(CityContext& ctx);
  void KillFleet(int toKill, int all);
  void KillCityFleet(CityContext& ctx, int amount);

  StatContext* _population = nullptr;
  StatContext* _production = nullptr;
  StatContext* _culture = nullptr;
  StatContext* _fleet = nullptr;
  StatContext* _army = nullptr;
  StatContext* _gold = nullptr;
};

inline StatSystem& Stats() { return GameSystem::Require<StatSystem>(); }

}  // namespace halcyon
