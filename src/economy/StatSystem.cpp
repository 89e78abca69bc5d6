/*
 * Binds the home city's stats to their records, applies each turn's growth, and resets the stats
 * when play moves to the world map. Changes go through the adders or SetStatModifier, which
 * recalculate the stat they touch. Initialize has to run first, since the accessors dereference
 * the pointers that it fills.
 */
#include "economy/StatSystem.h"

#include <algorithm>

#include "state/Content.h"

namespace halcyon {
namespace {

// The world map opens with a grant for each turn that Greece has held out since the Scythians came.
constexpr int ProductionGrant = 350'000;
constexpr int CultureGrant = 350'000;
constexpr int GoldGrant = 500'000;
constexpr int CultureCityFleetGrant = 3000;
constexpr int TradeCityFleetGrant = 5000;
constexpr int ArmyGrant = 5000;

constexpr float CultureCityFleetShare = 0.5f;
constexpr float ArmyShare = 0.75f;
constexpr float WorldBankModifier = 1.01f;
constexpr int WorldScouts = 2;

}  // namespace

void StatSystem::Initialize() {
  GameSystem::Add(*this);
  BindContexts(Records().Stats);
  // These lookups need the contexts bound above. The accessors don't check for null, so the
  // records must include all six ids.
  _population = FindContext(StatIds::Population);
  _production = FindContext(StatIds::Production);
  _culture = FindContext(StatIds::Culture);
  _fleet = FindContext(StatIds::Fleet);
  _army = FindContext(StatIds::Army);
  _gold = FindContext(StatIds::Gold);
}

void StatSystem::Update() {
  // Each stat gains what the player was promised, though workers who starve in this very step change its growth.
  std::vector<float> growths;
  for (const StatContext& stat : _contexts) growths.push_back(stat.Growth.Value());
  // The index ties each growth to its stat, so both loops must walk _contexts in the same order.
  for (std::size_t i = 0; i < growths.size(); ++i) AddValue(_contexts[i].Model(), growths[i]);

  for (const SpecialStat kind : GetUnlockedSpecialStats()) {
    // The turn is counted before the check, so a training of 3 turns started from 0 yields its
    // specialist on the third update. Kinds that are not in the list keep the turns they have.
    Game().SpecialStatTurns[kind] = SafeAdd(Game().SpecialStatTurns[kind], 1);
    UpdateSpecialStatCount(kind);
  }
}

void StatSystem::SetStatModifier(const Stat& stat, StatModifierType modifier, float value) {
  StatContext* context = FindContext(stat.Id);
  if (!context) return;
  context->SetModifier(modifier, value);
  Calculate(stat);
}

void StatSystem::UpdateAllStatViews() {
  for (StatContext& stat : _contexts) stat.NotifySubscribers();
}

// Population is left as it is. Totals are cleared before the grants are added, so that the grants
// for production and gold can count towards the new totals.
void StatSystem::ResetStatsForWorld() {
  GameContext& game = Game();
  for (StatContext* stat : {_production, _culture, _gold, _fleet, _army}) stat->CurValue.SetValue(0);
  for (auto* total : {&game.ArmyTotal, &game.ProductionTotal, &game.GoldTotal}) total->SetValue(0);
  // Only lowers the modifier: 1.05 becomes 1.01, while 1.0 stays.
  game.BankModifier.SetValue(std::min(game.BankModifier.Value(), WorldBankModifier));

  // Zero if the map opens before the start turn, so no grant turns into a loss. Four turns give
  // 1'400'000 production and 2'000'000 gold.
  const int turns = std::max(0, SafeSubtract(game.Turn.Value(), GameState::SKIFS_START_TURN));
  const auto grant = [&](int perTurn) { return static_cast<float>(SafeMultiply(turns, perTurn)); };
  const auto limit = [](const StatContext& stat) { return static_cast<float>(stat.MaxValue.Value()); };

  AddProduction(grant(ProductionGrant));
  AddGold(grant(GoldGrant));
  AddCulture(grant(CultureGrant));
  if (Home().CityType == CityType::Culture) {
    // With a limit of 8000 and four turns, a Culture city gets 4000 ships, the smaller of 4000 and
    // 12'000. A Trade city would get the full 8000.
    AddFleet(std::min(limit(Fleet()) * CultureCityFleetShare, grant(CultureCityFleetGrant)));
  } else if (Home().CityType == CityType::Trade) {
    AddFleet(std::min(limit(Fleet()), grant(TradeCityFleetGrant)));
    Traders().Add(1);
  }
  AddArmy(std::min(limit(Army()) * ArmyShare, grant(ArmyGrant)));
  Scouts().SetOrigin(SafeAdd(Scouts().Value(), WorldScouts));
}

}  // namespace halcyon
