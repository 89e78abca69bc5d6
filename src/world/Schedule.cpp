/*
 * Brings the independent cities into the game by turn, according to one table for Greece and one
 * for the world. SetupNewGame admits the rows marked AtStart, UnlockNewCities those of the current
 * turn, and UnlockWorldCities catches up on the rows already past when the world map opens late.
 * All three go through Admit, which unlocks a city and then lays the row's own values over the
 * result.
 */
#include <optional>

#include "economy/StatSystem.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

using enum CityType;

// How an independent city enters the game. What isn't given stays as the unlock leaves it.
struct Arrival {
  std::string_view CityId;
  int Population = 0;
  std::optional<float> Army;
  std::optional<float> Relation;
  bool Explored = false;
  // It is unlocked with so few people, whose growth it shows until that is next computed.
  std::optional<int> Founders;
};

struct GreekArrival {
  int Turn;
  // The row holds only if the home city is of one of these types.
  std::vector<CityType> Homes;
  Arrival City;
};

struct WorldArrival {
  int Turn;
  Arrival City;
  // In place of all that, if the world map opens after its turn.
  int LatePopulation = 0;
};

// Not a real turn, so the same lookup serves the start of a game.
constexpr int AtStart = -1;
constexpr bool Met = true;
constexpr bool Unmet = false;

// clang-format off
const GreekArrival Greece[] = {
    // turn    home                    city       people   army  relation
    {AtStart, {Culture, Mega},       {"sparta",       10,     {}, 6}},
    {AtStart, {Culture, Mega},       {"knossos",      15,     {}, 7}},
    {AtStart, {War},                 {"athens",      300,    150, 6,  Met,   10}},
    {AtStart, {War},                 {"knossos",     120,     50, 7,  Unmet, 15}},
    {AtStart, {War},                 {"larissa",     130,     80, 6,  Unmet, 10}},
    {AtStart, {War},                 {"messina",      40,     {}, {}, Met}},
    {AtStart, {Trade},               {"athens",      200,    100, 6,  Met,   10}},
    {AtStart, {Trade},               {"knossos",     120,     60, 8,  Unmet, 15}},
    {AtStart, {Trade},               {"larissa",     130,    100, 6,  Met,   10}},
    {AtStart, {Trade},               {"sparta",      150,    200, 5,  Met,   10}},
    {15,      {Culture, Mega},       {"corinth",      40}},
    {30,      {Culture, Trade},      {"larissa",     130}},
    {45,      {Culture, War, Trade}, {"pella",      1000,    600}},
    {60,      {Culture},             {"rhodes",     4000}},
    {60,      {War, Trade},          {"rhodes",     2000}},
    {80,      {Culture},             {"ephesus",  15'000}},
    {80,      {War, Trade},          {"ephesus",  10'000}},
    {89,      {Culture, War, Trade}, {"sardis",   40'000}},
    {120,     {Culture},             {"troy",    120'000}},
    {120,     {War, Trade},          {"troy",     80'000, 50'000}},
    {130,     {Culture},             {"miletus", 200'000}},
    {130,     {War, Trade},          {"miletus", 120'000, 70'000}},
};

const WorldArrival KnownWorld[] = {
    // turn                               city        people        army  relation     late
    {AtStart,                            {"rome",      500'000,    250'000, {}, Unmet, 10}},
    {AtStart,                            {"cologne",   300'000,    120'000, {}, Unmet, 10}},
    {AtStart,                            {"paris",     400'000,    150'000, {}, Unmet, 10}},
    {180,                                {"antioch",   600'000,         {}, 8},   600'000},
    {GameState::HUNS_START_TURN,         {"attila",  1'000'000,         {}, 4}, 1'000'000},
    {160,                                {"london",    600'000,    200'000, 7},   600'000},
    {GameState::MECCA_FOUNDATION_TURN,   {"mecca",   3'000'000, 10'000'000},    1'400'000},
    {GameState::CORDOBA_FOUNDATION_TURN, {"cordoba", 1'200'000},                1'000'000},
    {GameState::BAGHDAD_FOUNDATION_TURN, {"baghdad", 1'200'000},                1'000'000},
    {GameState::CAIRO_FOUNDATION_TURN,   {"cairo",   1'200'000},                1'000'000},
};
// clang-format on

// A late world map finds the powers larger, and cooler.
constexpr int LateGrowthFromTurn = 160;
// Counted from LateGrowthFromTurn: a map opened on turn 170 adds 70,000 people to each late city.
constexpr int LateGrowthPerTurn = 7000;
constexpr int LateCoolingFromTurn = 132;
constexpr float MaxLateCooling = 2.5f;
constexpr float RelationToUnitedGreece = 5;

// Unlocking must come first, because the values given in the row replace those that it sets.
// Athens for a War home is unlocked with 10 people and then set to 300.
void Admit(const Arrival& arrival) {
  CityContext& city = Diplomacy().RequireCity(arrival.CityId);
  // Corinth meets Larissa twice, and may own it by the second time.
  if (city.IsColony()) return;

  Diplomacy().UnlockCity(city, CityStatus::Independent, arrival.Founders.value_or(arrival.Population));
  // Written directly, so no war or alliance follows from it here.
  if (arrival.Relation) city.RelationToPlayer = *arrival.Relation;
  if (arrival.Founders) city.Population.SetValue(static_cast<float>(arrival.Population));
  if (arrival.Army) city.Army.SetValue(*arrival.Army);
  if (arrival.Explored) city.Explored.SetValue(true);
}

// The turn must match exactly, so a turn for which this isn't called loses its cities. The home's
// type matters only on the Greek map: a Mega home gets Sparta and Knossos at the start, Corinth on
// turn 15, and no one later.
void AdmitCitiesOf(int turn) {
  if (Game().IsWorldOpened()) {
    for (const WorldArrival& entry : KnownWorld) {
      if (entry.Turn == turn) Admit(entry.City);
    }
  } else {
    for (const GreekArrival& entry : Greece) {
      if (entry.Turn == turn && std::ranges::count(entry.Homes, Home().CityType) > 0) Admit(entry.City);
    }
  }
}

}  // namespace

void DiplomacySystem::SetupNewGame() {
  // The home city has no row for its own unlocking, so it is done here. The powers and bonuses
  // below are computed once the first cities are in.
  RequireCity(Home().Id).Unlocked.SetOrigin(true);
  AdmitCitiesOf(AtStart);
  UpdateCoalitionPower();
  Stats().UpdateColonyStatModifiers();
  Stats().UpdateTradeBonuses();
}

void DiplomacySystem::UnlockNewCities() { AdmitCitiesOf(Game().Turn.Value()); }

void DiplomacySystem::UnlockWorldCities() {
  const int turn = Game().Turn.Value();
  // Before turn 160 the difference is negative and counts as 0, so nobody arrives smaller than the
  // table says.
  const int growth = SafeMultiply(LateGrowthPerTurn, std::max(0, turn - LateGrowthFromTurn));
  for (const WorldArrival& entry : KnownWorld) {
    // Only the Id and a population are passed on, so the row's army and relation don't apply. On
    // turn 180 London arrives with 600,000 + 20 * 7000 = 740,000. Rows of later turns are left to
    // UnlockNewCities, and AtStart is excluded by name because -1 would pass as an earlier turn.
    if (entry.Turn != AtStart && entry.Turn <= turn) Admit({entry.City.CityId, SafeAdd(entry.LatePopulation, growth)});
  }

  if (turn <= LateCoolingFromTurn) return;
  // Ten turns past the limit, on turn 142, the cooling is ten times the yearly-independent base
  // rate, and it never exceeds MaxLateCooling. It comes after the arrivals so that they can be
  // cooled too.
  const float cooling = GameState::RELATION_DECREASE_RATE * static_cast<float>(turn - LateCoolingFromTurn);
  ImproveRelationsToAll(-std::min(MaxLateCooling, cooling));
}

void DiplomacySystem::GreeceUnionCheck() {
  for (const WorldArrival& entry : KnownWorld) {
    // Sets the relation outright, whether it was better or worse, and without going through
    // AddCityRelationToPlayer. A city that isn't found is passed over.
    if (CityContext* city = FindCityContext(entry.City.CityId)) city->RelationToPlayer = RelationToUnitedGreece;
  }
}

}  // namespace halcyon
