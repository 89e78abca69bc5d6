/*
 * Sorts a city's figures into classes by searching ascending tables of thresholds, and turns a
 * class back into a population. The population table is written out; the army's is a share of it,
 * and the other three are interpolated between a few given numbers. The derived tables are filled
 * during static initialization, so a static initializer in another file may run before they hold
 * their values.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "economy/StatSystem.h"

namespace halcyon {
namespace {

// An amount is of the class whose threshold is the first above it.
using Thresholds = std::array<int, 98>;

// clang-format off
constexpr Thresholds PopulationThresholds{
         26,      38,      59,     104,     183,     323,     571,    1007,    1779,    3141,
       5546,    9792,   17289,   30526,   53898,   95167,  168032,  296689,  502325,  582969,
     676559,  785175,  911228,  984683, 1014626, 1045479, 1077270, 1110028, 1143782, 1178562,
    1203544, 1221720, 1240170, 1258898, 1277910, 1297208, 1316798, 1336684, 1356870, 1377361,
    1398162, 1419276, 1440710, 1462467, 1484552, 1506972, 1529729, 1552831, 1576281, 1600086,
    1624250, 1648778, 1673678, 1698953, 1724610, 1750654, 1777092, 1803929, 1831172, 1858825,
    1886897, 1915392, 1944317, 1968955, 1992711, 2016753, 2041085, 2065710, 2090633, 2115857,
    2141385, 2167220, 2193368, 2219831, 2246613, 2273719, 2301151, 2328914, 2357013, 2385450,
    2414231, 2443358, 2472838, 2502672, 2532867, 2563426, 2594354, 2625655, 2657333, 2689394,
    2721842, 2754681, 2787916, 2821552, 2855594, 2890047, 2924915, 2960205};
// clang-format on

// The classes at either end stand for these populations, not for their thresholds.
constexpr std::array SmallestPopulations{10, 25};
constexpr int LargestPopulation = 2'995'919;
constexpr int LargestRate = 100;

constexpr double SoldiersPerInhabitant = 0.2;

// A negative share would break the ascending order that RateOf searches by. At 0.2 the thresholds
// 26, 38 and 59 become 5, 8 and 12.
Thresholds ShareOfPopulation(double share) {
  Thresholds table;
  std::ranges::transform(PopulationThresholds, table.begin(), [&](int size) { return SafeRoundToInt(size * share); });
  return table;
}

// Rises by a constant factor between its given ends.
Thresholds Geometric(const std::array<int, 6>& first, const std::array<int, 3>& last) {
  Thresholds table;
  std::ranges::copy(first, table.begin());
  std::ranges::copy(last, table.end() - last.size());

  // With 98 entries, 6 given first and 3 last, 89 remain to fill. That makes 90 steps, since the
  // last step would land on last.front(), which is already in place. For production the factor is
  // about 1.128, so 148 is followed by about 167.
  const std::size_t steps = table.size() - first.size() - last.size() + 1;
  const double factor = std::pow(static_cast<double>(last.front()) / first.back(), 1.0 / steps);
  for (std::size_t step = 1; step < steps; ++step) {
    table[first.size() - 1 + step] = SafeRoundToInt(first.back() * std::pow(factor, step));
  }
  return table;
}

const Thresholds ArmyThresholds = ShareOfPopulation(SoldiersPerInhabitant);
const Thresholds ProductionThresholds = Geometric({8, 15, 29, 50, 86, 148}, {7'457'501, 7'608'000, 7'761'537});
const Thresholds CultureThresholds = Geometric({8, 16, 28, 61, 103, 174}, {12'169'085, 12'402'285, 12'639'953});
const Thresholds GoldThresholds = Geometric({8, 13, 23, 41, 73, 129}, {6'213'847, 6'332'925, 6'454'285});

// An amount equal to a threshold belongs to the next class: a population of 25 gives 1, and 26
// gives 2. Negative amounts give 1, and anything from the last threshold up gives 99.
int RateOf(float amount, const Thresholds& table) {
  return 1 + static_cast<int>(std::upper_bound(table.begin(), table.end(), amount) - table.begin());
}

}  // namespace

int StatSystem::GetPopulationRate(float population) { return RateOf(population, PopulationThresholds); }
int StatSystem::GetProductionRate(float production) { return RateOf(production, ProductionThresholds); }
int StatSystem::GetCultureRate(float culture) { return RateOf(culture, CultureThresholds); }
int StatSystem::GetArmyRate(float army) { return RateOf(army, ArmyThresholds); }
int StatSystem::GetGoldRate(float gold) { return RateOf(gold, GoldThresholds); }

int StatSystem::GetPopulationByRate(int rate) {
  if (rate < 1 || rate > LargestRate) return 0;
  // The range check comes first because a rate below 1 would wrap to a huge index here. Rate 3
  // reads index 2 and gives 59; rates 99 and 100 both lie past the table and give
  // LargestPopulation.
  const auto index = static_cast<std::size_t>(rate - 1);
  if (index < SmallestPopulations.size()) return SmallestPopulations[index];
  return index < PopulationThresholds.size() ? PopulationThresholds[index] : LargestPopulation;
}

// Population and army are classed by what the city has, the other three by their growth.
void StatSystem::UpdateCityRates(CityContext& ctx) {
  ctx.Rates[StatCategory::Population] = GetPopulationRate(ctx.Population.Value());
  ctx.Rates[StatCategory::Production] = GetProductionRate(ctx.ProductionGrowth.Value());
  ctx.Rates[StatCategory::Culture] = GetCultureRate(ctx.CultureGrowth.Value());
  ctx.Rates[StatCategory::Army] = GetArmyRate(ctx.Army.Value());
  ctx.Rates[StatCategory::Gold] = GetGoldRate(ctx.GoldGrowth.Value());
}

}  // namespace halcyon
