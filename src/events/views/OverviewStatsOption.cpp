/*
 * Builds a table of the six stats, with a row for each source or cost and a column for each stat.
 * Show first recalculates everything, then asks StatSystem for one term at a time and formats the
 * answers as coloured cells. Row joins the cells into one rich text line, which goes to one label.
 * Because those single-term queries disturb the growth values, Show recalculates once more before
 * the panel becomes visible.
 */
#include "events/views/OverviewStatsOption.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "economy/StatSystem.h"
#include "services/Colored.h"
#include "services/LocalizationSystem.h"

namespace halcyon {
namespace {

using enum StatModifierType;

// Population, production, culture, fleet, army, gold.
using Cells = std::array<std::string, 6>;
constexpr std::string_view Dash = "<color=red>-</color>";

std::string N(float value) { return Texts().ReplaceNumber(value); }
std::string M(float value) { return Texts().ToModifier(value); }

// Zero takes the same colour as a gain.
std::string Signed(float value, std::string_view text) { return Colored(ColorWord(value >= 0), text); }
std::string Part(std::string_view color, std::string_view text, int percent) {
  return fmt::format("<color={}>{} ({}%)</color>", color, text, percent);
}
// A factor as whole per cent, from its exact value: a modifier of 0.29 is 28 %, not the 29 that a float makes of it.
int PercentOf(float factor, double hundred = 100) { return SafeFloorToInt(static_cast<double>(factor) * hundred); }

// Rows that concern only some stats start from this, so a column that is not filled in later shows
// a dash.
Cells Dashes() {
  Cells cells;
  cells.fill(std::string(Dash));
  return cells;
}

std::string Row(std::string_view key, const Cells& cells) {
  // The first cell has no position of its own and stands where the localized line puts it; the
  // others follow at steps of 14 per cent, from 32 to 88. Tags are replaced last, so that those in
  // the line and in the cells are both handled.
  const std::string joined = cells[0] + "<pos=32%>" + cells[1] + "<pos=46%>" + cells[2] + "<pos=60%>" + cells[3] +
                             "<pos=74%>" + cells[4] + "<pos=88%>" + cells[5];
  return LocalizationSystem::ReplaceTags(Text(key, joined));
}

}  // namespace

OverviewStatsOption::OverviewStatsOption(Node* parent) : Node(parent) {
  SetActive(false);
  for (int i = 0; i < RowCount; ++i) _items.Add();
}

void OverviewStatsOption::Show() {
  StatSystem& stats = Stats();
  const GameContext& game = Game();
  // The order here is the order of the columns, and the bare indices below rely on it: 3 is always
  // the fleet and 4 the army.
  const std::array<StatContext*, 6> all{&stats.Population(), &stats.Production(), &stats.Culture(),
                                        &stats.Fleet(),      &stats.Army(),       &stats.Gold()};
  const StatContext& population = *all[0];
  const StatContext& culture = *all[2];
  const StatContext& fleet = *all[3];
  const StatContext& army = *all[4];
  const StatContext& gold = *all[5];
  // A growth may lag behind what it stands on (new soldiers are not yet paid in the gold's): the table shows what the
  // coming turn brings, as the counters do.
  stats.CalculateAllStats();
  std::array<std::string, RowCount> rows;
  rows[0] = LocalizationSystem::ReplaceTags(Text("overview_stats_item_0"));

  Cells current;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const float value = all[i]->CurValue.Value();
    // Population is green whatever its value; the other stats are coloured by their sign.
    current[i] = i == 0 ? Colored("green", N(value)) : Signed(value, N(value));
  }
  rows[1] = Row("overview_stats_item_1", current);

  Cells maxima = Dashes();
  const auto maximum = [](const StatContext& stat, float modifier) {
    // The modifier is a whole factor here, so 1.25 is shown as 125 %.
    return Part("green", N(static_cast<float>(stat.MaxValue.Value())), PercentOf(modifier));
  };
  maxima[0] = maximum(population, game.PopulationMaxModifier.Value());
  maxima[3] = maximum(fleet, game.FleetMaxModifier.Value());
  maxima[4] = maximum(army, game.ArmyMaxModifier.Value());
  rows[2] = Row("overview_stats_item_2", maxima);

  Cells growth;
  // Growth has to be read before the first query for a single StatTerm below, since those queries
  // leave it half summed.
  for (std::size_t i = 0; i < all.size(); ++i) growth[i] = Signed(all[i]->Growth.Value(), M(all[i]->Growth.Value()));
  rows[3] = Row("overview_stats_item_3", growth);

  Cells districts;
  const std::array<float, 5> fromDistricts{
      stats.CalculatePopulation(StatTerm::Locations), stats.CalculateProduction(StatTerm::Locations),
      stats.CalculateCulture(StatTerm::Locations), stats.CalculateFleet(StatTerm::Locations),
      stats.CalculateArmy(StatTerm::Locations)};
  for (std::size_t i = 0; i < fromDistricts.size(); ++i) districts[i] = Signed(fromDistricts[i], M(fromDistricts[i]));
  const float taxes = stats.CalculateGold(StatTerm::Locations);
  // Only gold shows a percentage in this row, taken from its tax factor; the colour still follows
  // the amount.
  districts[5] = Part(ColorWord(taxes >= 0), M(taxes), PercentOf(gold[FromTaxes]));
  rows[4] = Row("overview_stats_item_4", districts);

  Cells colonies = Dashes();
  const std::array<float, 3> fromColonies{stats.CalculatePopulation(StatTerm::Colony),
                                          stats.CalculateProduction(StatTerm::Colony),
                                          stats.CalculateCulture(StatTerm::Colony)};
  for (std::size_t i = 0; i < fromColonies.size(); ++i) colonies[i] = Signed(fromColonies[i], M(fromColonies[i]));
  // The fleet column keeps its dash, while army and gold are green without a look at their sign.
  colonies[4] = Colored("green", M(stats.CalculateArmy(StatTerm::Colony)));
  colonies[5] = Colored("green", M(stats.CalculateGold(StatTerm::Colony)));
  rows[5] = Row("overview_stats_item_5", colonies);

  Cells trade = Dashes();
  const float tradeFactor = game.GoldFromTradeModifier.Value();
  const int tradePercent = PercentOf(tradeFactor);
  // The cell shows what is left after the cost of trade, but the caller decides the colour through
  // paid.
  const auto traded = [&](float value, float cost, bool paid) {
    return Part(ColorWord(paid), M(value - cost), tradePercent);
  };
  const float populationTrade = stats.CalculatePopulation(StatTerm::Trade);
  trade[0] =
      traded(populationTrade, population[FromTradeCost], population[FromTradeCost] <= populationTrade * tradeFactor);
  // Each value is paired with its column. Column 3 is absent, so the fleet keeps its dash.
  const std::array<std::pair<std::size_t, float>, 4> others{{{1, stats.CalculateProduction(StatTerm::Trade)},
                                                             {2, stats.CalculateCulture(StatTerm::Trade)},
                                                             {4, stats.CalculateArmy(StatTerm::Trade)},
                                                             {5, stats.CalculateGold(StatTerm::Trade)}}};
  for (const auto& [i, value] : others) {
    const float cost = (*all[i])[FromTradeCost];
    trade[i] = traded(value, cost, value >= cost);
  }
  rows[6] = Row("overview_stats_item_6", trade);

  Cells events;
  const std::array<float, 6> fromEvents{
      stats.CalculatePopulation(StatTerm::Events), stats.CalculateProduction(StatTerm::Events),
      stats.CalculateCulture(StatTerm::Events),    stats.CalculateFleet(StatTerm::Events),
      stats.CalculateArmy(StatTerm::Events),       stats.CalculateGold(StatTerm::Events)};
  for (std::size_t i = 0; i < all.size(); ++i) {
    const float modifier = (*all[i])[FromEvents];
    // The event modifier is an offset from the usual, hence the added 1: 0.25 reads 125 % and
    // -0.25 reads 75 %. The colour follows the modifier and not the amount beside it.
    events[i] = Part(ColorWord(modifier >= 0), M(fromEvents[i]), PercentOf(modifier + 1));
  }
  rows[7] = Row("overview_stats_item_7", events);

  Cells defaults;
  const std::array<float, 6> fromDefaults{
      stats.CalculatePopulation(StatTerm::Defaults), stats.CalculateProduction(StatTerm::Defaults),
      stats.CalculateCulture(StatTerm::Defaults),    stats.CalculateFleet(StatTerm::Defaults),
      stats.CalculateArmy(StatTerm::Defaults),       stats.CalculateGold(StatTerm::Defaults)};
  for (std::size_t i = 0; i < all.size(); ++i) {
    const float modifier = (*all[i])[FromDefaults];
    // Only people and learning are held back by a rate below the usual.
    const bool judged = i == 0 || i == 2;
    defaults[i] =
        Part(ColorWord(!judged || modifier >= 1), M(fromDefaults[i]), PercentOf(modifier, i == 2 ? 100.001 : 100));
  }
  rows[8] = Row("overview_stats_item_8", defaults);

  Cells exploring = Dashes();
  const auto explored = [](float value, float modifier) { return Part("green", M(value), PercentOf(modifier + 1)); };
  const float cultureTotal = stats.CalculateCulture(StatTerm::Total);
  const float goldTotal = stats.CalculateGold(StatTerm::Total);
  exploring[0] = explored(stats.CalculatePopulation(StatTerm::Exploring), population[FromExploring]);
  exploring[1] = explored(stats.CalculateProduction(StatTerm::Exploring), (*all[1])[FromExploring]);
  // Culture and gold take their exploring share from the total: with a total of 200 and a modifier
  // of 0.25, 200 * 1.25 - 200 gives 50, shown beside 125 %.
  exploring[2] = explored(cultureTotal * (culture[FromExploring] + 1) - cultureTotal, culture[FromExploring]);
  exploring[4] = explored(stats.CalculateArmy(StatTerm::Exploring), army[FromExploring]);
  exploring[5] = explored(goldTotal * (gold[FromExploring] + 1) - goldTotal, gold[FromExploring]);
  rows[9] = Row("overview_stats_item_9", exploring);

  Cells food = Dashes();
  constexpr double UsualFood = 0.07;
  // The term is negated to show as a loss. The percentage measures consumption against the usual
  // rate, so 0.14 against 0.07 reads 200 %.
  food[0] = Part("red", M(-stats.CalculatePopulation(StatTerm::Consumption)),
                 SafeFloorToInt(static_cast<double>(game.Consumption()) / UsualFood * 100));
  rows[10] = Row("overview_stats_item_10", food);

  Cells shipsLost = Dashes();
  // The fleet's term is passed on with its own sign, unlike the food above.
  shipsLost[3] = Colored("red", M(stats.CalculateFleet(StatTerm::Consumption)));
  rows[11] = Row("overview_stats_item_11", shipsLost);

  // Each upkeep stands under what it is paid for: soldiers, ships, and the gold of the buildings.
  Cells armyUpkeep = Dashes();
  armyUpkeep[4] = Part("red", M(-stats.CalculateGold(StatTerm::ArmyUpkeep)),
                       PercentOf(game.ArmyUpkeepModifier.Value() * game.ArmyUpkeepCostMod));
  rows[12] = Row("overview_stats_item_12", armyUpkeep);
  Cells fleetUpkeep = Dashes();
  fleetUpkeep[3] =
      Part("red", M(-stats.CalculateGold(StatTerm::FleetUpkeep)), PercentOf(game.FleetUpkeepModifier.Value()));
  rows[13] = Row("overview_stats_item_13", fleetUpkeep);
  Cells buildingUpkeep = Dashes();
  buildingUpkeep[5] = Part("red", M(-stats.CalculateGold(StatTerm::ConstructionUpkeep)),
                           PercentOf(game.ConstructionUpkeepModifier.Value()));
  rows[14] = Row("overview_stats_item_14", buildingUpkeep);

  // The constructor made RowCount labels, so each row has one. The strings are moved out, and rows
  // must not be read after this loop.
  for (int i = 0; i < RowCount; ++i) _items.At(i).SetText(std::move(rows[i]));
  // The queries left every growth half summed.
  stats.CalculateAllStats();
  SetActive(true);
}

}  // namespace halcyon
