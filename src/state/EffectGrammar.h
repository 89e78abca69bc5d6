/*
 * Lists the keys that an effect's text may start with and the kinds of parameter that follow each,
 * in order. Effect::Parse finds the rule by its name, takes the EffectKey from it and reads the
 * entries after the key one by one as the kinds say. A kind decides both the check that an entry
 * must pass and the field of Effect that it fills, so a new key whose parameters fit the existing
 * kinds needs only its EffectKey and a rule here to be parsed.
 */
#pragma once

#include <array>
#include <string_view>

#include "state/EffectKey.h"

namespace halcyon::EffectGrammar {

// The kinds of parameter, under the field of Effect that each fills. A whole one may be written "40.0" or "4e1".
enum class Parameter {
  // Must stay first: a rule that names fewer than three parameters has the rest of its array
  // zero-initialized, and zero has to mean that nothing more is read.
  End,
  // Value
  Value,
  // Amount
  Amount,
  // Parsed as a double and then checked for a fraction: "40.0" passes here, while Amount refuses
  // it.
  WholeAmount,
  // From 1 to the number of entries in GameState::ATHENS_MONUMENT_GOLD, whichever monument it is
  // for; 1 if left out.
  MonumentLevel,  // optional
  // Index
  ModifierSlot,
  Specialist,
  // Has the same range as Specialist, 0 to 4, but "2.0" is accepted too.
  WholeSpecialist,
  // Numbered by FreeSpecialist, not by SpecialStat: 1 is the General here but the Envoy for
  // Specialist.
  FreeSlot,
  Category,
  TradeKind,
  // StatId
  AnyStat,
  Force,  // the fleet or the army
  // LocationId
  District,
  // Takes any text as it is, while District refuses "all".
  Districts,  // one, or "all"
  // CityId
  OtherCity,
  // SourceId
  SourceTag,  // optional
  // RaisesLimit
  MaxFlag,  // optional
};

struct Rule {
  // Compared whole and case-sensitively with the first entry of the text.
  std::string_view Name;
  EffectKey Key;
  // A list of more than three wouldn't compile until the array grows.
  std::array<Parameter, 3> Parameters;
};

using enum EffectKey;
using enum Parameter;

// The kinds stand in the order of the entries: "add_free_stat_every_turns=2=10" sets Index to 2,
// the Envoy, and Amount to 10. Since entries are matched by position, an optional kind has to come
// last, and MonumentLevel has to come first for its default to apply. No rule holds two kinds that
// fill the same field, as the second would overwrite the first. Both enumerations are brought into
// this one scope, so no name may occur in both.
inline constexpr Rule Rules[] = {
    {"add_population_limit", AddPopulationLimit, {WholeAmount, SourceTag}},
    {"modify_population_limit", ModifyPopulationLimit, {Value}},
    {"add_limit_modifier_to_stat", AddLimitModifierToStat, {Force, Value}},
    {"modify_player_war_power", ModifyPlayerWarPower, {Value}},
    {"add_free_army_bonus", AddFreeArmyBonus, {Amount}},
    {"add_army_upkeep_modifier", AddArmyUpkeepModifier, {Value}},
    {"add_fleet_upkeep_modifier", AddFleetUpkeepModifier, {Value}},
    {"add_gold_from_trade_modifier", AddGoldFromTradeModifier, {Value}},
    {"add_gold_from_buy_mod", AddGoldFromBuyMod, {Value}},
    {"add_gold_from_sell_mod", AddGoldFromSellMod, {Value}},
    {"add_army_from_buy_mod", AddArmyFromBuyMod, {Value}},
    {"add_army_from_sell_mod", AddArmyFromSellMod, {Value}},
    {"add_bank_modifier", AddBankModifier, {Value}},
    {"add_alliance_defense_modifier", AddAllianceDefenseModifier, {Value}},
    {"add_alliance_attack_modifier", AddAllianceAttackModifier, {Value}},
    {"add_construction_cost_modifier", AddConstructionCostModifier, {Value}},
    {"add_construction_upkeep_modifier", AddConstructionUpkeepModifier, {Value}},
    {"add_research_cost_modifier", AddResearchCostModifier, {Value}},
    {"add_food_consumption_mod", AddFoodConsumptionMod, {Value}},
    {"add_alliance_help_army_mod", AddAllianceHelpArmyMod, {Value}},
    {"oratory_chat_option", OratoryChatOption, {Value}},
    {"oratory_culture_option", OratoryCultureOption, {Value}},
    {"add_raid_total_mod", AddRaidTotalMod, {Value}},
    {"add_specialist_cost_mod", AddSpecialistCostMod, {Value}},
    {"add_relation_decrease_from_trade_mod", AddRelationDecreaseFromTradeMod, {Value}},
    {"add_colony_bonus", AddColonyBonus, {Value}},
    {"ask_for_help_mod", AskForHelpMod, {Value}},
    {"add_free_stat_every_turns", AddFreeStatEveryTurns, {FreeSlot, Amount}},
    {"special_stat_turn_mod", SpecialStatTurnMod, {WholeSpecialist, WholeAmount}},
    {"unlock_special_stat", UnlockSpecialStat, {Specialist}},
    {"unlock_pro_army", UnlockProArmy, {}},
    {"athens_monument", AthensMonument, {MonumentLevel}},
    {"aphrodite_monument", AphroditeMonument, {MonumentLevel}},
    {"ares_monument", AresMonument, {MonumentLevel}},
    {"add_modifier_to_stat", AddModifierToStat, {AnyStat, ModifierSlot, Value}},
    {"add_modifier_to_stat_all", AddModifierToStatAll, {ModifierSlot, Value}},
    {"add_value_to_stat", AddValueToStat, {AnyStat, Value, MaxFlag}},
    {"add_value_to_stat_from_raid", AddValueToStatFromRaid, {AnyStat, Value, MaxFlag}},
    {"add_army_limit", AddArmyLimit, {WholeAmount, SourceTag}},
    {"add_fleet_limit", AddFleetLimit, {WholeAmount}},
    {"unlock_location", UnlockLocation, {District}},
    {"add_capacity_to_location", AddCapacityToLocation, {Districts, WholeAmount, SourceTag}},
    {"add_max_population_modifier_to_location", AddMaxPopulationModifierToLocation, {Districts, Value}},
    {"add_productivity_to_location", AddProductivityToLocation, {District, AnyStat, Value}},
    {"add_efficiency_to_location", AddEfficiencyToLocation, {District, AnyStat, Value}},
    {"add_city_trade_bonus", AddCityTradeBonus, {OtherCity, TradeKind, Value}},
    {"add_city_trade_cost_modifier", AddCityTradeCostModifier, {OtherCity, Value}},
    {"add_city_raid_modifier", AddCityRaidModifier, {OtherCity, Value}},
    {"add_city_raid_stat_modifier", AddCityRaidStatModifier, {OtherCity, Category, Value}},
    {"enable_city_relations_growth", EnableCityRelationsGrowth, {OtherCity}},
    {"enable_city_double_help", EnableCityDoubleHelp, {OtherCity}},
    {"dont_change_relations_from_raid", DontChangeRelationsFromRaid, {OtherCity}},
    {"add_relation_to_all", AddRelationToAll, {Value}},
    {"add_relation_to_all_from_raid", AddRelationToAllFromRaid, {Value}},
    {"lycurgus_laws", LycurgusLaws, {}},
    {"philosopher_stone", PhilosopherStone, {}},
};

}  // namespace halcyon::EffectGrammar
