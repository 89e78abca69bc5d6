/*
 * Recomputes the limits, growth and upkeep of the six stats from their modifier slots. Each
 * Calculate method serves two ends: a full run writes the final Growth, while a call with a term
 * returns that one tooltip figure as soon as it is known. Such a call has already rewritten Growth
 * up to that point, so a full run is needed before Growth is read as the net figure. Gold comes
 * last, since its upkeep depends on the army and the fleet.
 */
#include <algorithm>

#include "economy/Multiplier.h"
#include "economy/StatSystem.h"
#include "economy/TechSystem.h"
#include "ports/ITutorial.h"

// The order of the operations here decides how the floats round, and the scenario's numbers were set by it.
namespace halcyon {
namespace {

using enum StatModifierType;

constexpr float SuperCraftBonus = 300'000;
constexpr float PhilosopherStoneBonus = 50'000;

float EmpireBonus(float bonus) { return Game().HasBizantiaBonus.Value() ? bonus : 0; }
float PopulationBonus() {
  return Game().PopulationGrowthRawBonus.Value() + EmpireBonus(StatSystem::EmpirePopulationBonus);
}
float FoodEaten(const StatContext& population) { return population.CurValue.Value() * Game().Consumption(); }
float TradeIncome(const StatContext& stat) { return stat[FromTrade] * Game().GoldFromTradeModifier.Value(); }

int Limit(const ContextProperty<float>& modifier, const ContextProperty<int>& raw) {
  // A modifier of 1.5 on a raw limit of 25 gives 37.5, so 37.
  return SafeFloorToInt(modifier.Value() * static_cast<float>(raw.Value()));
}

float BankInterest(const StatContext& gold) {
  const float bank = Game().BankModifier.Value();
  // The modifier includes the stock itself: 1.25 on 200 gold yields 50. A debt bears no interest.
  return bank > 1 && gold.CurValue.Value() > 0 ? gold.CurValue.Value() * (bank - 1) : 0;
}

float MonumentIncome() {
  const auto& incomes = GameState::ATHENS_MONUMENT_GOLD;
  // Levels beyond the table earn its last entry; level 1 reads index 0.
  const int level = std::min<int>(Game().AthensMonumentLevel.Value(), incomes.size());
  return level > 0 ? static_cast<float>(incomes[level - 1]) : 0;
}

// Relies on the declaration order of StatTerm: a term inserted between Locations and Total would
// count as a source too.
bool IsSource(StatTerm term) { return term >= StatTerm::Locations && term <= StatTerm::Total; }

// Sums the sources of population, production or culture into its Growth. Returns the source asked for, else the total.
float SumSources(StatContext& stat, StatTerm term, float locations, float bonus) {
  if (term == StatTerm::Locations) return locations;
  const Multiplier multiplier(stat);
  // Set and not added, so each run starts afresh; the later sources are added on top.
  stat.Growth.SetValue(multiplier.Scale(locations));

  const float colony = stat[FromColony];
  stat.Growth.Add(multiplier.Scale(colony));
  if (term == StatTerm::Colony) return colony;

  const float trade = TradeIncome(stat);
  stat.Growth.Add(multiplier.Scale(trade));
  if (term == StatTerm::Trade) return trade;

  if (term == StatTerm::Bonus) return bonus;
  // The bonus is multiplied even when negative, unlike what goes through Scale. With a multiplier
  // of 1.5, locations 10, colony 4, trade -2 and bonus 3, Growth becomes 15 + 6 - 2 + 4.5 = 23.5,
  // while the returned total is the plain 15.
  stat.Growth.Add(multiplier.Value() * bonus);
  return locations + colony + trade + bonus;
}

}  // namespace

void StatSystem::CalculateAllStats() {
  CalculatePopulation();
  CalculateProduction();
  CalculateCulture();
  CalculateFleet();
  CalculateArmy();
  // Fleet and army clamp their current values in their own runs, and upkeep is charged on those
  // values.
  CalculateGold();
}

float StatSystem::Calculate(const Stat& stat, StatTerm term) {
  // Compares addresses, so only the model held by the context matches; a copy of it would give 0.
  if (&stat == &Population().Model()) return CalculatePopulation(term);
  if (&stat == &Production().Model()) return CalculateProduction(term);
  if (&stat == &Culture().Model()) return CalculateCulture(term);
  if (&stat == &Fleet().Model()) return CalculateFleet(term);
  if (&stat == &Army().Model()) return CalculateArmy(term);
  if (&stat == &Gold().Model()) return CalculateGold(term);
  return 0;
}

float StatSystem::CalculatePopulation(StatTerm term) {
  StatContext& population = Population();
  population.MaxValue.SetValue(Limit(Game().PopulationMaxModifier, Game().PopulationRawMax));

  const float food = population[FromLocationFields] + population[FromLocationHarbor];
  const float sum = SumSources(population, term, food, PopulationBonus());
  // From here on only costs and multiplier shares are left, so every source term has been
  // answered.
  if (IsSource(term)) return sum;

  const float eaten = FoodEaten(population);
  population.Growth.Add(-eaten);
  if (term == StatTerm::Consumption) return eaten;

  population.Growth.Add(-population[FromTradeCost]);
  if (term == StatTerm::TradeCost) return population[FromTradeCost];
  if (const auto share = ShareOf(term, population, sum, {.OfEvents = EmpireBonus(StatSystem::EmpirePopulationBonus)})) {
    // The raw growth bonus belongs to the events line as well. With a sum of 20, an events slot of
    // 0.25, a raw bonus of 3 and no empire, the line shows 5 + 3 = 8.
    return term == StatTerm::Events ? Game().PopulationGrowthRawBonus.Value() + *share : *share;
  }

  // Compared as floats: a limit that no float can hold would leave a surplus after every cut, and recurse for ever.
  // A limit that an event has taken below nothing empties the city, and no further.
  const float limit = std::max(static_cast<float>(population.MaxValue.Value()), 0.0f);
  // Fractions are tolerated: 100.6 people under a limit of 100 stay, while 101.2 are cut by 1.2.
  if (limit < std::floor(population.CurValue.Value())) AddPopulation(limit - population.CurValue.Value());
  Tutorial().UpdatePopulationReminders();
  return 0;
}

// The same sum as in CalculatePopulation, for a given yield of fields and harbor but without
// writing anything. The two have to be changed together.
float StatSystem::CalculatePopulationGrowth(float fieldsAndHarborGrow) const {
  const StatContext& population = Population();
  const Multiplier multiplier(population);
  return multiplier.Scale(fieldsAndHarborGrow) + multiplier.Scale(population[FromColony]) +
         multiplier.Scale(TradeIncome(population)) + multiplier.Value() * PopulationBonus() - FoodEaten(population) -
         population[FromTradeCost];
}

float StatSystem::CalculateProduction(StatTerm term) {
  StatContext& production = Production();
  const float locations =
      production[FromLocationCenter] + production[FromLocationProduction] + production[FromLocationGold];
  const FlatBonus bonus{Game().IsSuperCraftReached.Value() ? SuperCraftBonus : 0,
                        EmpireBonus(StatSystem::EmpireWealthBonus)};
  const float sum = SumSources(production, term, locations, bonus.OfDefaults + bonus.OfEvents);
  // Stored before the early return, so asking for a single source updates it as well, but with
  // that source's figure in place of the total.
  Game().ProductionRawGrowth.SetOrigin(sum);
  if (IsSource(term)) return sum;

  production.Growth.Add(-production[FromTradeCost]);
  // A full run asks for no share and returns 0; its result is in Growth.
  return ShareOf(term, production, sum, bonus).value_or(0);
}

float StatSystem::CalculateCulture(StatTerm term) {
  StatContext& culture = Culture();
  const float locations = culture[FromLocationCenter] + culture[FromLocationCulture] + culture[FromLocationGold] +
                          culture[FromLocationProduction];
  const FlatBonus bonus{Techs().IsResearched("philosopher_stone_1") ? PhilosopherStoneBonus : 0,
                        EmpireBonus(StatSystem::EmpireWealthBonus)};
  const float sum = SumSources(culture, term, locations, bonus.OfDefaults + bonus.OfEvents);
  if (IsSource(term)) return sum;

  culture.Growth.Add(-culture[FromTradeCost]);
  return ShareOf(term, culture, sum, bonus).value_or(0);
}

float StatSystem::CalculateFleet(StatTerm term) {
  GameContext& game = Game();
  StatContext& fleet = Fleet();
  fleet.MaxValue.SetValue(Limit(game.FleetMaxModifier, game.FleetRawMax));

  const float harbor = fleet[FromLocationHarbor];
  if (term == StatTerm::Locations || term == StatTerm::Total) return harbor;
  // Both terms have a case in ShareOf, so the optional holds a value.
  if (term == StatTerm::Defaults || term == StatTerm::Events) return *ShareOf(term, fleet, harbor);
  // The fleet's multiplier leaves out the exploring slot that the other stats include.
  fleet.Growth.SetValue(Multiplier(fleet[FromDefaults] + fleet[FromEvents]).Scale(harbor));

  // Only whole ships are wrecked: 20 ships at a rate of 0.125 give 2.5, so 2.
  const float wrecked = std::floor(fleet.CurValue.Value() * game.FleetConsumption.Value());
  game.FleetConsumptionTotal.SetValue(wrecked);
  fleet.Growth.Add(-wrecked);
  if (term == StatTerm::Consumption) return wrecked;

  fleet.CurValue.SetValue(std::max(fleet.CurValue.Value(), 0.0f));
  // Ships in use can't outnumber those owned, so this follows the clamping of the current value.
  game.UsedFleet.SetValue(std::min(game.UsedFleet.Value(), SafeFloorToInt(fleet.CurValue.Value())));
  return 0;
}

float StatSystem::CalculateArmy(StatTerm term) {
  const GameContext& game = Game();
  StatContext& army = Army();
  // The colony bonus is added after the modifier and isn't multiplied: 100 * 1.5 + 20 = 170.
  army.MaxValue.SetValue(
      SafeFloorToInt(game.ArmyMaxRaw.Value() * game.ArmyMaxModifier.Value() + game.ArmyMaxBonusFromColony.Value()));
  // The lower bound is applied last, so a negative limit leaves an army of 0.
  army.CurValue.SetValue(std::max(std::min(army.CurValue.Value(), static_cast<float>(army.MaxValue.Value())), 0.0f));

  const Multiplier multiplier(army);
  const float barracks = army[FromLocationArmy];
  if (term == StatTerm::Locations) return barracks;
  army.Growth.SetValue(multiplier.Scale(barracks));

  if (term == StatTerm::Colony) return army[FromColony];
  army.Growth.Add(multiplier.Scale(army[FromColony]));

  if (term == StatTerm::Trade) return army[FromTrade];
  army.Growth.Add(multiplier.Scale(army[FromTrade]));

  // A negative bonus counts as no volunteers; it doesn't drive soldiers away.
  const auto volunteers = static_cast<float>(std::max(game.FreeArmyBonus.Value(), 0));
  army.Growth.Add(multiplier.Scale(volunteers));
  army.Growth.Add(-army[FromTradeCost]);
  if (term == StatTerm::TradeCost) return army[FromTradeCost];

  const float total = barracks + army[FromColony] + army[FromTrade] + volunteers;
  return term == StatTerm::Total ? total : ShareOf(term, army, total).value_or(0);
}

float StatSystem::CalculateGold(StatTerm term) {
  StatContext& gold = Gold();
  const float taxes = (gold[FromLocationCenter] + gold[FromLocationGold] + gold[FromLocationHarbor] +
                       gold[FromLocationProduction] + gold[FromLocationCulture]) *
                      gold[FromTaxes];
  Game().GoldTaxGrowth.SetValue(taxes);
  if (term == StatTerm::Locations) return taxes;
  const Multiplier multiplier(gold);
  gold.Growth.SetValue(multiplier.Scale(taxes));

  const float trade = TradeIncome(gold);
  if (term == StatTerm::Trade) return trade;
  // Income is multiplied but a trade loss isn't: with a multiplier of 2, a trade of 15 adds 30 and
  // one of -15 takes 15.
  gold.Growth.Add(gold[FromTrade] > 0 ? trade * multiplier.Value() : trade);

  if (term == StatTerm::Colony) return gold[FromColony];
  gold.Growth.Add(multiplier.Scale(gold[FromColony]));

  const float empire = EmpireBonus(StatSystem::EmpireWealthBonus);
  const float interest = BankInterest(gold);
  const float monument = MonumentIncome();
  const float bonus = empire + interest + monument;
  const float total = taxes + trade + gold[FromColony] + bonus;
  if (term == StatTerm::Bonus) return bonus;
  if (term == StatTerm::Total) return total;
  // Interest is shown under the defaults line, the empire and monument income under events.
  if (const auto share = ShareOf(term, gold, total, {interest, empire + monument})) return *share;
  gold.Growth.Add(multiplier.Value() * bonus);

  return ChargeUpkeep(term);
}

// Each total is stored before its term can return, so asking for a later term also refreshes the
// ones above it.
float StatSystem::ChargeUpkeep(StatTerm term) {
  GameContext& game = Game();
  const float army = game.ArmyUpkeepCostMod * (Army().CurValue.Value() * game.ArmyUpkeepModifier.Value());
  game.ArmyUpkeepTotal.SetValue(army);
  if (term == StatTerm::ArmyUpkeep) return army;

  const float fleet = Fleet().CurValue.Value() * game.FleetUpkeepModifier.Value();
  game.FleetUpkeepTotal.SetValue(fleet);
  if (term == StatTerm::FleetUpkeep) return fleet;

  const float buildings = game.ConstructionUpkeep.Value() * game.ConstructionUpkeepModifier.Value();
  game.ConstructionUpkeepTotal.SetValue(buildings);
  if (term == StatTerm::ConstructionUpkeep) return buildings;

  const float spent = buildings + fleet + army + Gold()[FromTradeCost];
  game.GoldConsumption.SetValue(spent);
  if (term == StatTerm::Consumption) return spent;

  // Upkeep is taken off unmultiplied. Buildings 20, fleet 5, army 10 and trade costs 3 make 38,
  // which turns a growth of 50 into 12.
  Gold().Growth.Add(-spent);
  return term == StatTerm::Growth ? Gold().Growth.Value() : 0;
}

}  // namespace halcyon
