/*
 * Names the changes that an effect can make; a text reaches one through its spelling in
 * EffectGrammar::Rules, so the numeric values play no part in reading it.
 */
#pragma once

namespace halcyon {

// What an effect does. EffectGrammar.h gives each key's spelling and parameters.
enum class EffectKey {
  // The value an Effect starts with. No rule has it, so a text with an unknown key keeps it and
  // IsValid is false.
  Unsupported,

  // The polis as a whole.
  AddPopulationLimit,
  ModifyPopulationLimit,
  // Takes only the fleet or the army as its stat.
  AddLimitModifierToStat,
  ModifyPlayerWarPower,
  AddFreeArmyBonus,
  AddArmyUpkeepModifier,
  AddFleetUpkeepModifier,
  AddGoldFromTradeModifier,
  AddGoldFromBuyMod,
  AddGoldFromSellMod,
  AddArmyFromBuyMod,
  AddArmyFromSellMod,
  AddBankModifier,
  AddAllianceDefenseModifier,
  AddAllianceAttackModifier,
  AddConstructionCostModifier,
  AddConstructionUpkeepModifier,
  AddResearchCostModifier,
  AddFoodConsumptionMod,
  AddAllianceHelpArmyMod,
  OratoryChatOption,
  OratoryCultureOption,
  AddRaidTotalMod,
  AddSpecialistCostMod,
  AddRelationDecreaseFromTradeMod,
  AddColonyBonus,
  AskForHelpMod,
  AddFreeStatEveryTurns,
  SpecialStatTurnMod,
  UnlockSpecialStat,
  UnlockProArmy,
  AthensMonument,
  AphroditeMonument,
  AresMonument,

  // Stats.
  AddModifierToStat,
  // Takes no stat id, unlike AddModifierToStat.
  AddModifierToStatAll,
  AddValueToStat,
  AddValueToStatFromRaid,
  AddArmyLimit,
  AddFleetLimit,

  // Districts.
  UnlockLocation,
  AddCapacityToLocation,
  AddMaxPopulationModifierToLocation,
  // Needs a single district: "all" is refused here, though the two keys above accept it.
  AddProductivityToLocation,
  AddEfficiencyToLocation,

  // Other cities.
  AddCityTradeBonus,
  AddCityTradeCostModifier,
  AddCityRaidModifier,
  AddCityRaidStatModifier,
  EnableCityRelationsGrowth,
  EnableCityDoubleHelp,
  DontChangeRelationsFromRaid,
  AddRelationToAll,
  AddRelationToAllFromRaid,

  // The scenario.
  LycurgusLaws,
  PhilosopherStone,
};

}  // namespace halcyon
