/*
 * Turns an effect key into a change of the game's figures. The Actions table pairs each key with a
 * handler and, for some, a recalculation; FindAction looks the row up and the caller runs the
 * handler before the recalculation. Most handlers multiply the effect's figure by the sign and add
 * it, so a call with -1 takes off what +1 put on, while those that leave the sign unnamed ignore
 * it. The handlers dereference the stat and the city they look up, so the effect has to be checked
 * beforehand.
 */
#include "economy/EffectActions.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "economy/LocationSystem.h"
#include "economy/StatSystem.h"
#include "ports/IScenario.h"
#include "ports/IWorld.h"
#include "state/EffectScaling.h"

namespace halcyon {
namespace {

// The food effect counts in rations: what one inhabitant eats at the start.
constexpr float Ration = 0.07f;

// Woods must stay last, because DistrictsButWoods is cut from this list by dropping the final
// entry.
constexpr std::array StaffedDistricts{LocationIds::Fields, LocationIds::Harbor,   LocationIds::Quarry,
                                      LocationIds::Temple, LocationIds::Barracks, LocationIds::Market,
                                      LocationIds::Woods};
constexpr auto DistrictsButWoods = std::span(StaffedDistricts).first(StaffedDistricts.size() - 1);

// A value of 0.2 becomes 0.2 when applied and -0.2 when reverted.
float Value(const Effect& effect, int sign) { return effect.Value * static_cast<float>(sign); }
int Amount(const Effect& effect, int sign) { return SafeMultiply(CorrectedAmount(effect), sign); }
StatContext& StatOf(const Effect& effect) { return *Stats().FindContext(effect.StatId); }
CityContext& CityOf(const Effect& effect) { return *FindCityOf(effect); }

// The wildcard expands to the list passed in, but a district named outright is returned even when
// that list lacks it. The views point into the effect, so the result must not outlive it.
std::vector<std::string_view> DistrictsOf(const Effect& effect, std::span<const std::string_view> all) {
  if (effect.LocationId == Effect::AllLocations) return {all.begin(), all.end()};
  return {effect.LocationId};
}

// The two overloads let the same templates below feed plain floats and observable properties.
void Add(float& figure, float value) { figure += value; }
void Add(ContextProperty<float>& figure, float value) { figure.Add(value); }

// The polis as a whole.

template <auto Figure>
void AddToGame(const Effect& effect, int sign) {
  // Figure is a pointer to a member, so a new additive modifier needs only a row in Actions and no
  // handler of its own.
  Add(Game().*Figure, Value(effect, sign));
}

template <TradeSide Side>
void AddArmyFromTrade(const Effect& effect, int sign) {
  Game().ArmyFromTradeMod[Side] += Value(effect, sign);
}

void AddPopulationLimit(const Effect& effect, int sign) { Game().PopulationRawMax.Add(Amount(effect, sign)); }
void AddFreeArmy(const Effect& effect, int sign) { Game().FreeArmyBonus.Add(Amount(effect, sign)); }
// An effect of 2 rations raises consumption by 2 * 0.07 = 0.14.
void AddRations(const Effect& effect, int sign) { Game().FoodConsumption.Add(Value(effect, sign) * Ration); }

// Whatever stat isn't the fleet lands on the army's modifier.
void AddLimitModifier(const Effect& effect, int sign) {
  (effect.StatId == StatIds::Fleet ? Game().FleetMaxModifier : Game().ArmyMaxModifier).Add(Value(effect, sign));
}

// Overwrites instead of adding: a second grant of the same kind replaces the turns of the first,
// and a single revert ends the grant whoever gave it. An Amount of 5 sets both the turns and the
// life time to 5, and reverting sets both to 0.
void SetFreeSpecialist(const Effect& effect, int sign) {
  const auto kind = effect.IndexAs<FreeSpecialist>();
  const bool granted = sign == 1;
  Game().FreeStat[kind] = granted;
  Game().FreeStatTurns[kind] = Game().FreeStatLifeTimes[kind] = granted ? effect.Amount : 0;
}

void AddTrainingTurns(const Effect& effect, int) {
  int& turns = Game().SpecialStatTurnsMods[effect.IndexAs<SpecialStat>()];
  turns = SafeAdd(turns, effect.Amount);
}

void UnlockSpecialist(const Effect& effect, int) { Game().SpecialStatLocked[effect.IndexAs<SpecialStat>()] = false; }
void MakeArmyProfessional(const Effect&, int) { Game().ArmyType = ArmyType::Pro; }
// Three monument keys share this one level, so building two of them gives level 2. Its row has no
// recalculation, so the income that MonumentIncome reads from the level shows up at the next
// CalculateGold.
void RaiseMonument(const Effect&, int) { Game().AthensMonumentLevel.Add(1); }
void RunLycurgusLaws(const Effect&, int) { Scenario().RunEventInQueue("LycurgusLaws"); }

// Stats.

void AddToSlot(const StatContext& stat, const Effect& effect, int sign) {
  // SetStatModifier takes the new figure and not a difference, so the current one is read first: a
  // slot at 1.5 with an effect of 0.25 is set to 1.75.
  const auto slot = effect.IndexAs<StatModifierType>();
  Stats().SetStatModifier(stat.Model(), slot, stat[slot] + Value(effect, sign));
}

void AddModifier(const Effect& effect, int sign) { AddToSlot(StatOf(effect), effect, sign); }

// The effect's own StatId plays no part here.
void AddModifierToAll(const Effect& effect, int sign) {
  for (const std::string_view id : StatIds::All) AddToSlot(*Stats().FindContext(id), effect, sign);
}

void AddValue(const Effect& effect, int sign) {
  const float value = Value(effect, sign);
  // The limit moves before the value does. CalculatePopulation and CalculateArmy cut the current
  // figure down to the limit, so a gain added first could be lost to the old one. The flag matters
  // for population and army only; on another stat it changes nothing.
  if (effect.RaisesLimit && effect.StatId == StatIds::Population) Stats().AddPopulationMax(SafeFloorToInt(value));
  if (effect.RaisesLimit && effect.StatId == StatIds::Army) Stats().AddArmyMax(value);
  Stats().AddValue(StatOf(effect).Model(), value);
}

void AddArmyLimit(const Effect& effect, int sign) { Stats().AddArmyMax(static_cast<float>(Amount(effect, sign))); }
void AddFleetLimit(const Effect& effect, int sign) { Stats().AddFleetMax(Amount(effect, sign)); }

// Districts.

void UnlockDistrict(const Effect& effect, int) { Locations().UnlockLocation(effect.LocationId); }

void AddCapacity(const Effect& effect, int sign) {
  for (const auto id : DistrictsOf(effect, StaffedDistricts)) Locations().AddCapacity(id, Amount(effect, sign));
}

// Woods is left out only when the effect addresses all districts; an effect that names Woods
// itself still reaches it.
void AddCapacityModifier(const Effect& effect, int sign) {
  for (const auto id : DistrictsOf(effect, DistrictsButWoods)) {
    Locations().AddPopulationLimitModifier(id, Value(effect, sign));
  }
}

// Unlike the capacity handlers, this one and AddEfficiency don't expand the wildcard, so the
// effect has to name a single district.
void AddProductivity(const Effect& effect, int sign) {
  Locations().AddProductivity(effect.LocationId, StatOf(effect).Model(), Value(effect, sign));
}

void AddEfficiency(const Effect& effect, int sign) {
  Locations().AddEfficiency(effect.LocationId, StatOf(effect).Model(), Value(effect, sign));
}

// Other cities.

template <auto Figure>
void AddToCity(const Effect& effect, int sign) {
  Add(CityOf(effect).*Figure, Value(effect, sign));
}

// The flag is set, not counted: one revert clears it even if two effects had switched it on.
template <bool CityContext::*Flag>
void SetCityFlag(const Effect& effect, int sign) {
  CityOf(effect).*Flag = sign > 0;
}

void AddTradeBonus(const Effect& effect, int sign) {
  const auto side = effect.IndexAs<TradeType>();
  // None stands for both sides: 0.1 then goes to the buying and the selling modifier alike, where
  // Buy would change only the first.
  const bool both = side == TradeType::None;
  if (both || side == TradeType::Buy) CityOf(effect).BuyCostModifier.Add(Value(effect, sign));
  if (both || side == TradeType::Sell) CityOf(effect).SellCostModifier.Add(Value(effect, sign));
}

// The raid formulas multiply by this figure, per category of loot, so it changes what a raid on
// this one city yields.
void AddLootModifier(const Effect& effect, int sign) {
  CityOf(effect).RaidStatModifier[effect.IndexAs<StatCategory>()] += Value(effect, sign);
}

void ForgiveRaids(const Effect& effect, int) { CityOf(effect).DecreaseRelationsFromRaid = false; }
// Reaches every city through the world, so the effect needs no CityId.
void AddRelations(const Effect& effect, int sign) { World().ImproveRelationsToAll(Value(effect, sign)); }

// Recomputations.

void Population() { Stats().CalculatePopulation(); }
void Gold() { Stats().CalculateGold(); }
void Alliance() { World().UpdateAlliancePower(); }

// A trade modifier touches several stats at once, since population, production, culture, army and
// gold all read a trade slot. The bonuses are refreshed before the stats that add them up.
void Trade() {
  Stats().UpdateTradeBonuses();
  Stats().CalculateAllStats();
}

using Key = EffectKey;

// A row without a third entry has a null Recompute, which callers must test for.
// AddLimitModifierToStat is such a row: the new maximum appears when CalculateFleet or
// CalculateArmy next runs. Keys may share a handler, but a key listed twice would only ever use
// its first row.
constexpr EffectAction Actions[] = {
    {Key::AddPopulationLimit, AddPopulationLimit, Population},
    {Key::ModifyPopulationLimit, AddToGame<&GameContext::PopulationMaxModifier>, Population},
    {Key::AddLimitModifierToStat, AddLimitModifier},
    {Key::ModifyPlayerWarPower, AddToGame<&GameContext::PlayerWarPowerModifier>, Alliance},
    {Key::AddFreeArmyBonus, AddFreeArmy},
    {Key::AddArmyUpkeepModifier, AddToGame<&GameContext::ArmyUpkeepModifier>, Gold},
    {Key::AddFleetUpkeepModifier, AddToGame<&GameContext::FleetUpkeepModifier>, Gold},
    {Key::AddGoldFromTradeModifier, AddToGame<&GameContext::GoldFromTradeModifier>, Trade},
    {Key::AddGoldFromBuyMod, AddToGame<&GameContext::GoldFromBuyModifier>, Trade},
    {Key::AddGoldFromSellMod, AddToGame<&GameContext::GoldFromSellModifier>, Trade},
    {Key::AddArmyFromBuyMod, AddArmyFromTrade<TradeSide::Buy>, Trade},
    {Key::AddArmyFromSellMod, AddArmyFromTrade<TradeSide::Sell>, Trade},
    {Key::AddBankModifier, AddToGame<&GameContext::BankModifier>, Gold},
    {Key::AddAllianceDefenseModifier, AddToGame<&GameContext::PlayerDefenseModifier>},
    {Key::AddAllianceAttackModifier, AddToGame<&GameContext::PlayerAttackModifier>},
    {Key::AddConstructionCostModifier, AddToGame<&GameContext::ConstructionCostModifier>},
    {Key::AddConstructionUpkeepModifier, AddToGame<&GameContext::ConstructionUpkeepModifier>, Gold},
    {Key::AddResearchCostModifier, AddToGame<&GameContext::ResearchCostModifier>},
    {Key::AddFoodConsumptionMod, AddRations},
    {Key::AddAllianceHelpArmyMod, AddToGame<&GameContext::AllianceHelpArmyMod>},
    {Key::OratoryChatOption, AddToGame<&GameContext::ImproveRelationChatBonus>},
    {Key::OratoryCultureOption, AddToGame<&GameContext::ImproveRelationCultureMod>},
    {Key::AddRaidTotalMod, AddToGame<&GameContext::RaidTotal>},
    {Key::AddSpecialistCostMod, AddToGame<&GameContext::HireSpecialistCostMod>},
    {Key::AddRelationDecreaseFromTradeMod, AddToGame<&GameContext::RelationDecreaseFromTradeMod>},
    {Key::AddColonyBonus, AddToGame<&GameContext::ColonyBonus>},
    {Key::AskForHelpMod, AddToGame<&GameContext::AskForHelpBonus>},
    {Key::AddFreeStatEveryTurns, SetFreeSpecialist},
    {Key::SpecialStatTurnMod, AddTrainingTurns},
    {Key::UnlockSpecialStat, UnlockSpecialist},
    {Key::UnlockProArmy, MakeArmyProfessional},
    {Key::AthensMonument, RaiseMonument},
    {Key::AphroditeMonument, RaiseMonument},
    {Key::AresMonument, RaiseMonument},
    {Key::LycurgusLaws, RunLycurgusLaws},

    {Key::AddModifierToStat, AddModifier},
    {Key::AddModifierToStatAll, AddModifierToAll},
    {Key::AddValueToStat, AddValue},
    {Key::AddValueToStatFromRaid, AddValue},
    {Key::AddArmyLimit, AddArmyLimit},
    {Key::AddFleetLimit, AddFleetLimit},

    {Key::UnlockLocation, UnlockDistrict},
    {Key::AddCapacityToLocation, AddCapacity},
    {Key::AddMaxPopulationModifierToLocation, AddCapacityModifier},
    {Key::AddProductivityToLocation, AddProductivity},
    {Key::AddEfficiencyToLocation, AddEfficiency},

    {Key::AddCityTradeBonus, AddTradeBonus},
    {Key::AddCityTradeCostModifier, AddToCity<&CityContext::TradeCostModifier>},
    {Key::AddCityRaidModifier, AddToCity<&CityContext::RaidModifier>},
    {Key::AddCityRaidStatModifier, AddLootModifier},
    {Key::EnableCityRelationsGrowth, SetCityFlag<&CityContext::IsRelationGrowth>},
    {Key::EnableCityDoubleHelp, SetCityFlag<&CityContext::IsDoubleHelp>},
    {Key::DontChangeRelationsFromRaid, ForgiveRaids},
    {Key::AddRelationToAll, AddRelations},
    {Key::AddRelationToAllFromRaid, AddRelations},
};

}  // namespace

// Searches from the top and compares with std::end, because a miss yields the end of the table and
// not null.
const EffectAction* FindAction(EffectKey key) {
  const auto* action = std::ranges::find(Actions, key, &EffectAction::Key);
  return action == std::end(Actions) ? nullptr : action;
}

CityContext* FindCityOf(const Effect& effect) {
  return State().Cities.Find([&](const CityContext& city) { return city.Model().Id == effect.CityId; });
}

}  // namespace halcyon
