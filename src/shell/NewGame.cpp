/*
 * Fills a fresh game with start values that depend on the home city's type and the difficulty.
 * InitializeNewGame runs the helpers in a fixed order: base values first, then the additions and
 * replacements that build on them, then the opening of the Center and the head start of the late
 * cities. The helpers share the global services, chiefly Stats, so moving one can make it
 * overwrite or miss another's work. The scenario's events come last and find the finished state.
 */
#include "shell/NewGame.h"

#include "economy/ConstructionSystem.h"
#include "economy/EffectSystem.h"
#include "economy/LocationSystem.h"
#include "economy/StatSystem.h"
#include "economy/TechSystem.h"
#include "ports/IScenario.h"
#include "shell/Calendar.h"
#include "world/DiplomacySystem.h"
#include "world/RegionSystem.h"

namespace halcyon {
namespace {

using enum StatModifierType;

constexpr int SPARTA_TURN_NUM_START = 25;
constexpr int CORINTH_TURN_NUM_START = 25;

// The pointers lead into the current StatSystem and are fetched anew on each call, not kept.
std::array<StatContext*, 6> AllStats() {
  StatSystem& stats = Stats();
  return {&stats.Population(), &stats.Production(), &stats.Culture(), &stats.Fleet(), &stats.Army(), &stats.Gold()};
}

// Adds to what the slot already holds, whereas SetModifier replaces it. A slot's base value must
// therefore be set before it is raised.
void Raise(StatContext& stat, StatModifierType slot, float amount) { stat.SetModifier(slot, stat[slot] + amount); }

void SetCalendar(GameContext& game, CityType type) {
  // War and Trade cities enter at turn 25, the others at turn 1. ToYear makes these 2050 - 30 * 25
  // = 1300 and 3100 - 100 * 1 = 3000, on the part of the calendar that counts down.
  const int turn = type == CityType::War ? SPARTA_TURN_NUM_START : type == CityType::Trade ? CORINTH_TURN_NUM_START : 1;
  game.WinTurns = {280, 290, 295, 300, 301};
  game.Turn.SetOrigin(turn);
  game.Year.SetOrigin(ToYear(turn));
  game.OpenedMapId.SetOrigin(OpenedMap::Greece);
}

void SetBaseStats(GameContext& game, CityType type) {
  StatSystem& stats = Stats();
  // Holds for Culture and Mega cities; SetStartStock replaces this number and the limit below for
  // Trade and War.
  stats.Population().CurValue.SetOrigin(8);
  game.PopulationRawMax.SetValue(12);
  game.PopulationMaxModifier.SetOrigin(type == CityType::Mega ? 1.2f : 1.0f);

  // The base of 1 that ApplyDifficulty later shifts. Run after it, this line would wipe out the
  // difficulty.
  for (StatContext* stat : AllStats()) stat->SetModifier(FromDefaults, 1);
  for (StatContext* unlimited : {&stats.Production(), &stats.Culture(), &stats.Gold()}) {
    // The largest int serves as no limit. Population, fleet and army are left out here.
    unlimited->MaxValue.SetValue(MaxInt);
  }
  stats.Gold().SetModifier(FromTaxes, 1);
  game.FleetConsumption.SetValue(0.06f);
  game.ArmyType = ArmyType::Militia;
}

// What the land round the city gives, until the first scout returns.
void AddHomelandBonuses(CityType type) {
  const auto add = [](float population, float production, float culture, float gold) {
    Raise(Stats().Population(), FromExploring, population);
    Raise(Stats().Production(), FromExploring, production);
    Raise(Stats().Culture(), FromExploring, culture);
    Raise(Stats().Gold(), FromExploring, gold);
  };
  // The arguments are population, production, culture and gold. A Mega city matches none of the
  // three lines and gets no bonus.
  if (type == CityType::Culture) add(0, 0.02f, 0.02f, 0);
  if (type == CityType::Trade) add(0.02f, 0.02f, 0.04f, 0);
  if (type == CityType::War) add(0.02f, 0.02f, 0.06f, 0.02f);
}

void SetSpecialists(GameContext& game) {
  constexpr int FirstLevel = 1;
  for (auto* level :
       {&game.SettlersLevel, &game.ScoutsLevel, &game.TradersLevel, &game.GeneralsLevel, &game.EnvoysLevel}) {
    level->SetOrigin(FirstLevel);
  }
  // The points start at the cost of the first level, which Stats works out, so a change to the
  // cost formulas carries over to new games.
  game.SettlersPoints.SetOrigin(Stats().GetSettlersCost(FirstLevel));
  game.ScoutsPoints.SetOrigin(Stats().GetScoutsCost(FirstLevel));
  game.TradersPoints.SetOrigin(Stats().GetTradersCost(FirstLevel));
  game.GeneralsPoints.SetOrigin(Stats().GetGeneralsCost(FirstLevel));
  game.EnvoysPoints.SetOrigin(Stats().GetEnvoysCost(FirstLevel));
  game.SpecialStatLocked[SpecialStat::General] = true;
  game.SpecialStatLocked[SpecialStat::Trader] = true;

  game.ExploringCapitalBonus.SetOrigin(5);
  game.ExploringColonyBonus.SetOrigin(20);
  game.ExploringCapitalPenaltyFromColony.SetOrigin(0.66f);
}

// The late cities stay empty until their head start has made room for their people.
void SetStartStock(GameContext& game, CityType type) {
  const auto stock = [&](int populationLimit, float gold) {
    Stats().Population().CurValue.SetOrigin(0);
    game.PopulationRawMax.SetValue(populationLimit);
    Stats().Gold().CurValue.SetValue(gold);
  };
  // Must follow SetBaseStats, whose population of 8 and limit of 12 it replaces. A Trade city gets
  // a limit of 10 and 200 gold.
  if (type == CityType::Trade) stock(10, 200);
  if (type == CityType::War) {
    stock(30, 100);
    Stats().AddArmyMax(40);
    Stats().AddArmy(0);
  }
}

void ApplyDifficulty(DifficultyLevel difficulty) {
  constexpr Per<DifficultyLevel, float> Bonus{{0.1f, 0.0f, -0.03f}};
  // On top of the base of 1, the three difficulties give 1.1, 1 and 0.97 for all six stats alike.
  for (StatContext* stat : AllStats()) Raise(*stat, FromDefaults, Bonus[difficulty]);
}

void OpenCenter(CityType type) {
  Locations().UnlockLocation(LocationIds::Center);
  Locations().Center().SetStatProductivity(Stats().Culture().Model(), 0.25f);
  // The result of FindContext is used without a test, so the Temple must be among the locations by
  // now.
  if (type == CityType::War)
    Locations().FindContext(LocationIds::Temple)->SetStatProductivity(Stats().Gold().Model(), 1);
  // Reads the population as it stands at this step: 8 for Culture and Mega cities, 0 for Trade and
  // War, whose people arrive in GiveHeadStart.
  Locations().SetPopulation(LocationIds::Center, SafeFloorToInt(Stats().Population().CurValue.Value()));
}

void Learn(std::initializer_list<std::string_view> techIds) {
  for (const std::string_view id : techIds) Techs().ResearchTech(id, /*forCost=*/false);
}

void GiveHeadStart(GameContext& game, CityType type) {
  // This level, these points and the first crops go to all city types; the branches below add to
  // them.
  game.ResearchLevel.SetOrigin(1);
  game.ResearchPoints.SetOrigin(1);
  Learn({"crops_1"});

  if (type == CityType::War) {
    Learn({"clay_1", "water_service_1", "crafting_1", "mining_1", "breeding_1", "training_1"});
    Constructions().BuildConstruction("houses_1", /*forCost=*/false);
    Locations().AddCapacity(LocationIds::Quarry, 20);
    Locations().AddCapacity(LocationIds::Barracks, 40);
    // Comes after the houses and the added capacities, since SetStartStock left a limit of 30 and
    // these are 70 people.
    Stats().AddPopulation(70);
  } else if (type == CityType::Trade) {
    Learn({"clay_1", "crafting_1", "trading_1", "seamanship_1", "farming_1"});
    Constructions().BuildConstruction("houses_1", /*forCost=*/false);
    Locations().AddCapacity(LocationIds::Fields, 28);
    Stats().AddPopulation(40);
    Stats().AddFleet(1);
    game.Traders.SetValue(1);
  }
}

}  // namespace

void InitializeNewGame() {
  GameContext& game = Game();
  const CityType type = Home().CityType;

  SetCalendar(game, type);
  SetBaseStats(game, type);
  AddHomelandBonuses(type);
  SetSpecialists(game);
  // Has to stand between SetBaseStats, which it partly overrides, and OpenCenter, which reads the
  // population.
  SetStartStock(game, type);
  game.HungerLimit.SetOrigin(5);
  ApplyDifficulty(game.Difficulty);
  OpenCenter(type);
  Diplomacy().SetupNewGame();
  Regions().SetupNewGame();
  GiveHeadStart(game, type);
  Effects().ApplyEffects(game.SelectedParadigm->Effects, +1);
  // Follows the last direct change to stats and effects above, and precedes the scenario's events.
  Stats().CalculateAllStats();
  Scenario().RunNewGameEvents();
}

}  // namespace halcyon
