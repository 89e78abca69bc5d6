#pragma once

#include <array>
#include <string>

#include "core/ContextProperty.h"
#include "state/Enums.h"
#include "state/HomeRecords.h"
#include "state/SavedFields.h"

namespace halcyon {

// The player's polis.
class GameContext : public ModelContext<GameModel> {
 public:
  using ModelContext::ModelContext;

  // The turns that one specialist of this kind takes.
  int GetSpecialStatTurns(SpecialStat stat) const;
  const Sprite& CityBanner() const;
  bool IsWorldOpened() const { return OpenedMapId.Value() == OpenedMap::World; }
  // The turn as the player counts it: from 1, even for the cities that enter history late.
  int TurnUnscaled() const;
  int TrialScore() const;
  int HireSpecialistCostWithEventsMod() const;
  // The food that one inhabitant eats.
  float Consumption() const;

  // The training of specialists.
  Per<SpecialStat, int> SpecialStatTurns{};  // spent on the next one
  Per<SpecialStat, int> SpecialStatTurnsMods{};
  Per<SpecialStat, bool> SpecialStatLocked{};

  // Tuning that effects and events change, and the choices made at the start.
  std::array<float, 6> StatGameTotal{};
  float ArmyUpkeepCost = 10;  // the price of the next cut in upkeep
  float ArmyUpkeepCostInc = 5;
  float ArmyUpkeepCostMod = 1;
  bool FinalRewardAchieved = false;
  int DiplomacyEventTurns = 10;            // since the last incident
  std::array<int, MedalCount> WinTurns{};  // each medal's last turn, best first
  DifficultyLevel Difficulty = DifficultyLevel::Normal;
  std::string RulerName;
  bool TutorialEnabled = false;
  int WinnerGloryEventStack = 0;
  bool IsLastEventNegative = false;
  float AskForHelpBonus = 1;
  float ColonyBonus = 0.2f;
  float ImproveRelationChatBonus = 0;
  float ImproveRelationCultureMod = 1;
  float AllianceHelpArmyMod = 0.2f;
  int HireSpecialistCost = 400;
  int HireSpecialistMod = 4;  // multiplies the price after each hire
  float HireSpecialistAlliesNetworkMod = 1;
  float HireSpecialistCostMod = 1;
  int OverPopulation = 500000;  // the population that starts the event
  float OverPopulationDebuff = 1;
  int CivPoints = 10;
  bool CivPointsUsed = false;

  Per<Trial, TrialOutcome> TrialStatus{};
  Per<Trial, bool> TrialReward{};

  const Paradigm* SelectedParadigm = nullptr;
  std::string SelectedParadigmId;

  // The stages that the city has reached, each raised once every line of its tree is past it.
  int ConstructionMinLevel = 0;
  int ResearchMinLevel = 0;

  // Raids and conquest.
  float RaidTotal = 1;
  int EventAttackType = 0;
  int EnemyAttackLifetime = 0;
  std::array<float, 4> EventAttackCasualties{};
  bool ConquerFromOneAttack = false;
  bool ConquerFromOneBuy = false;
  bool IsArabicDivided = false;
  bool IsRomeDivided = false;

  // Building and research.
  ContextProperty<int> CompletedConstructions{this};
  ContextProperty<int> CompletedResearches{this};
  ContextProperty<float> ConstructionCostModifier{this, 1};
  ContextProperty<float> CultureConstructionCostModifier{this, 1};
  ContextProperty<float> PopulationConstructionCostModifier{this, 1};
  ContextProperty<float> HousesConstructionCostModifier{this, 1};
  ContextProperty<int> ResearchLevel{this};
  ContextProperty<int> ResearchPoints{this};
  ContextProperty<float> ResearchCostModifier{this, 1};
  ContextProperty<int> AthensMonumentLevel{this};  // counts any city's monument

  // Specialists at hand, and their experience.
  ContextProperty<int> Traders{this};
  ContextProperty<int> TradersLevel{this};
  ContextProperty<int> TradersPoints{this};
  int TradeLevel = 1;
  ContextProperty<int> Generals{this};
  ContextProperty<int> GeneralsLevel{this};
  ContextProperty<int> GeneralsPoints{this};
  ContextProperty<int> Envoys{this};
  ContextProperty<int> EnvoysLevel{this};
  ContextProperty<int> EnvoysPoints{this};
  ContextProperty<int> UsedFleet{this};  // bound in trade routes
  ContextProperty<int> Settlers{this};
  ContextProperty<int> SettlersLevel{this};
  ContextProperty<int> SettlersPoints{this};
  ContextProperty<int> Scouts{this};
  ContextProperty<int> ScoutsLevel{this};
  ContextProperty<int> ScoutsPoints{this};

  // Population. A raw figure is the one before its modifier.
  ContextProperty<int> PopulationRawMax{this};
  ContextProperty<float> PopulationMaxModifier{this, 1};
  ContextProperty<float> PopulationGrowthRawBonus{this};
  ContextProperty<float> FoodConsumption{this, 0.07f};  // for each inhabitant
  ContextProperty<float> OvergrowthModifier{this};
  bool PlagueBlocked = false;
  ContextProperty<float> PlagueModifier{this};

  // Production, gold and trade.
  ContextProperty<float> ProductionTotal{this};
  ContextProperty<float> ProductionRawGrowth{this};
  ContextProperty<float> GoldTotal{this};
  ContextProperty<float> GoldTaxGrowth{this};
  ContextProperty<float> GoldFromTradeModifier{this, 1};
  float GoldFromBuyModifier = 1;
  float GoldFromSellModifier = 1;
  Per<TradeSide, float> ArmyFromTradeMod{{1, 1}};
  ContextProperty<float> BankModifier{this, 1};
  float RelationDecreaseFromTradeMod = 1;

  // Fleet and army.
  ContextProperty<int> FleetRawMax{this};
  ContextProperty<float> FleetMaxModifier{this, 1};
  ContextProperty<float> FleetConsumption{this};
  ContextProperty<float> FleetConsumptionTotal{this};
  ContextProperty<float> ArmyMaxModifier{this, 1};
  ContextProperty<float> ArmyMaxRaw{this};
  ContextProperty<float> ArmyMaxBonusFromColony{this};
  ContextProperty<int> FreeArmyBonus{this};
  ContextProperty<float> ArmyTotal{this};

  // Specialists that arrive for free: whether they do, how often, and the turns until the next.
  Per<FreeSpecialist, bool> FreeStat{};
  Per<FreeSpecialist, int> FreeStatTurns{};
  Per<FreeSpecialist, int> FreeStatLifeTimes{};

  // The strength of the player's alliance and of the hostile coalition.
  halcyon::ArmyType ArmyType = halcyon::ArmyType::None;
  ContextProperty<float> AllianceAttack{this};
  ContextProperty<float> AllianceDefense{this};
  ContextProperty<float> AllianceAttackArmy{this};
  ContextProperty<float> AllianceDefenseArmy{this};
  ContextProperty<float> AllianceAttackModifier{this, 1};
  ContextProperty<float> AllianceDefenseModifier{this, 1};
  ContextProperty<int> AllianceCityAmount{this};
  ContextProperty<int> CoalitionCityAmount{this};
  ContextProperty<float> CoalitionAttack{this};
  ContextProperty<float> CoalitionDefense{this};
  ContextProperty<float> CoalitionAttackArmy{this};
  ContextProperty<float> CoalitionDefenseArmy{this};
  ContextProperty<float> CoalitionAttackModifier{this, 1};
  ContextProperty<float> CoalitionDefenseModifier{this, 1};
  ContextProperty<float> PlayerWarPowerModifier{this, 1};
  ContextProperty<float> PlayerAttackModifier{this, 1};
  ContextProperty<float> PlayerDefenseModifier{this, 1};

  // What explored regions give.
  ContextProperty<int> ExploringCapitalBonus{this};
  ContextProperty<int> ExploringColonyBonus{this};
  ContextProperty<float> ExploringCapitalPenaltyFromColony{this};

  // The course of the game.
  ContextProperty<int> Turn{this};
  ContextProperty<int> Year{this};  // counts down to the new era, then up
  ContextProperty<int> PlayedTurns{this};
  ContextProperty<int> WinInTurn{this};
  ContextProperty<OpenedMap> OpenedMapId{this};
  ContextProperty<bool> IsBizantia{this};
  ContextProperty<bool> HasBizantiaBonus{this};
  ContextProperty<bool> IsSuperCraftReached{this};

  // Upkeep, in gold a turn.
  ContextProperty<float> ConstructionUpkeep{this};
  ContextProperty<float> ConstructionUpkeepModifier{this, 1};
  ContextProperty<float> ConstructionUpkeepTotal{this};
  ContextProperty<float> FleetUpkeep{this};
  ContextProperty<float> FleetUpkeepModifier{this, 1};
  ContextProperty<float> FleetUpkeepTotal{this};
  ContextProperty<float> ArmyUpkeep{this};
  ContextProperty<float> ArmyUpkeepModifier{this, 0.5f};
  ContextProperty<float> ArmyUpkeepTotal{this};
  ContextProperty<float> GoldConsumption{this};

  // Turns of famine so far, and how many of them start the crisis.
  ContextProperty<int> HungerLevel{this};
  ContextProperty<int> HungerLimit{this};

  int ConquredCities = 0;
  int IndependentCities = 0;
  int ColonyCities = 0;
  int WithoutSigesTurns = 0;  // since the last combat

  HALCYON_SAVED(SpecialStatTurns, SpecialStatTurnsMods, SpecialStatLocked, StatGameTotal, ArmyUpkeepCost,
                ArmyUpkeepCostInc, ArmyUpkeepCostMod, FinalRewardAchieved, DiplomacyEventTurns, WinTurns, Difficulty,
                RulerName, TutorialEnabled, WinnerGloryEventStack, IsLastEventNegative, AskForHelpBonus, ColonyBonus,
                ImproveRelationChatBonus, ImproveRelationCultureMod, AllianceHelpArmyMod, HireSpecialistCost,
                HireSpecialistMod, HireSpecialistAlliesNetworkMod, HireSpecialistCostMod, OverPopulation,
                OverPopulationDebuff, CivPoints, CivPointsUsed, TrialStatus, TrialReward, SelectedParadigm,
                SelectedParadigmId, ConstructionMinLevel, ResearchMinLevel, RaidTotal, EventAttackType,
                EnemyAttackLifetime, EventAttackCasualties, ConquerFromOneAttack, ConquerFromOneBuy, IsArabicDivided,
                IsRomeDivided, CompletedConstructions, CompletedResearches, ConstructionCostModifier,
                CultureConstructionCostModifier, PopulationConstructionCostModifier, HousesConstructionCostModifier,
                ResearchLevel, ResearchPoints, ResearchCostModifier, AthensMonumentLevel, Traders, TradersLevel,
                TradersPoints, TradeLevel, Generals, GeneralsLevel, GeneralsPoints, Envoys, EnvoysLevel, EnvoysPoints,
                UsedFleet, Settlers, SettlersLevel, SettlersPoints, Scouts, ScoutsLevel, ScoutsPoints, PopulationRawMax,
                PopulationMaxModifier, PopulationGrowthRawBonus, FoodConsumption, OvergrowthModifier, PlagueBlocked,
                PlagueModifier, ProductionTotal, ProductionRawGrowth, GoldTotal, GoldTaxGrowth, GoldFromTradeModifier,
                GoldFromBuyModifier, GoldFromSellModifier, ArmyFromTradeMod, BankModifier, RelationDecreaseFromTradeMod,
                FleetRawMax, FleetMaxModifier, FleetConsumption, FleetConsumptionTotal, ArmyMaxModifier, ArmyMaxRaw,
                ArmyMaxBonusFromColony, FreeArmyBonus, ArmyTotal, FreeStat, FreeStatTurns, FreeStatLifeTimes, ArmyType,
                AllianceAttack, AllianceDefense, AllianceAttackArmy, AllianceDefenseArmy, AllianceAttackModifier,
                AllianceDefenseModifier, AllianceCityAmount, CoalitionCityAmount, CoalitionAttack, CoalitionDefense,
                CoalitionAttackArmy, CoalitionDefenseArmy, CoalitionAttackModifier, CoalitionDefenseModifier,
                PlayerWarPowerModifier, PlayerAttackModifier, PlayerDefenseModifier, ExploringCapitalBonus,
                ExploringColonyBonus, ExploringCapitalPenaltyFromColony, Turn, Year, PlayedTurns, WinInTurn,
                OpenedMapId, IsBizantia, HasBizantiaBonus, IsSuperCraftReached, ConstructionUpkeep,
                ConstructionUpkeepModifier, ConstructionUpkeepTotal, FleetUpkeep, FleetUpkeepModifier, FleetUpkeepTotal,
                ArmyUpkeep, ArmyUpkeepModifier, ArmyUpkeepTotal, GoldConsumption, HungerLevel, HungerLimit,
                ConquredCities, IndependentCities, ColonyCities, WithoutSigesTurns)
};

}  // namespace halcyon
