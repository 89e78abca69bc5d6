/*
 * Keeps the scenario's loose facts in one flat set of values, so that one event can write what a
 * later one reads. The fields are plain: assigning one runs no other code, and no rule between two
 * fields is enforced here. Cities and regions are held by id and have to be looked up again at
 * each use. The start values are those of a new game, and the list at the end names each field for
 * saving.
 */
#pragma once

#include <array>
#include <string>

#include "core/Context.h"
#include "state/Enums.h"
#include "state/SavedFields.h"

namespace halcyon {

// What the scenario's events leave for one another, across turns and saves. No view watches it.
class BlackboardContext : public Context {
 public:
  // The Christians.
  int ChristianStage = 0;
  // Spelled differently from its neighbours, as is the next field, so a search for Christian
  // misses both.
  float CristianPercent = 0;  // their share of the polis
  float CristianPenalty = 0;
  float ChristianRiotDebuff = 0;
  float ChristianRiotChance = 0;
  int ChristianHeretics = 0;
  int ChristianDown = 0;
  int ChristianUp = 0;

  PersianTactic PersianTactics = PersianTactic::None;
  // The start value 0 is therefore no trial's number, and an index into a zero-based list is one
  // less.
  int TrialIndex = 0;  // the trial to report, counted from 1

  // An id and not a reference: it may outlast the object it names, so the reader has to cope with
  // a failed lookup.
  std::string CreateColonyCityId;
  std::string CreateColonyRegionId;
  int TradeRaceTurn = 0;
  int RomeLegionsArmyHelp = 0;
  int RomeLegionsDiplomacy = 0;

  // Attacks by the player, and on the player.
  std::string PlayerCityAttackId;
  // The two directions are kept in different types: an enumeration here, a plain int in
  // EnemyAttackType.
  AttackType PlayerCityAttackType = AttackType::None;
  float PlayerCityAttackReward = 0;
  std::string PlayerCityAttackRewardText;
  int EnemyAttackType = 0;
  float EnemyAttackReward = 0;
  std::string EnemyAttackFromCityId;
  bool EnemyAttackAborted = false;

  // Turns left of what civilisation points bought.
  int CivPointsResourceBonusLifeTime = 0;
  int CivPointsPeopleBonusLifeTime = 0;
  // Nothing in this class counts these down; the code that ends a turn has to.
  int CivPointsExpLimitsLifeTime = 0;

  std::string InvestmentColonyId;
  int InvsetmentColonyPopulation = 0;
  int RomeBattleType = 0;

  // Credits.
  float GoldCreditDefault = 0;
  float GoldCreditPeople = 0;
  float GoldCreditElite = 0;

  // The early invasions.
  int DorianShield = 0;
  float DorianArmy = 0;
  float DorianPower = 0;
  float DorianArmyMod = 0;
  int RiseOfRomePayment = 0;
  int MarchEastwardChances = 0;
  float RandomRaidReward = 0;
  int PersianShield = 0;
  float PersianArmy = 0;
  float PersianPower = 0;
  float PersianArmyMod = 0;

  // The Scythian tribes and the Huns. The first figure of a people is its army.
  std::array<float, 5> Dacians{};
  // Laid out like the Dacians: index 0 is the army, and the last valid index is 4.
  std::array<float, 5> Ostrogoths{};
  std::array<float, 5> Sarmatians{};
  // A slot that has not been written reads 0.
  std::array<int, 3> TargetScythianTribes{};
  float ScythiansBribe = 0;
  int ScythiansAttackType = 0;
  std::array<float, 5> Hunns{};
  int HunnsAttackType = 0;
  // Four figures against the five in Hunns, so one loop bound does not serve for both arrays.
  std::array<float, 4> HunnsModifiers{};
  // Starts at 1 and not at 0: after two increments it reads 3.
  int HunnsBribesSent = 1;
  int HunnsBribeArmy = 0;
  float HunnnsBribePower = 0;
  float HunnsKilledPeople = 0;

  bool IsRomeFailed = false;
  bool RomeRestored = false;

  // The plague.
  int CurPlagueLevel = 0;
  // No setter ties this to CurPlagueLevel, so code that changes one has to look after the other
  // itself.
  int MinPlagueLevel = 0;
  int PlagueEvacuated = 0;
  float PlagueDebuff = 0;
  int PlagueLevelGrowth = 0;

  // The Arabs.
  int ArabicRaidDelay = 0;
  int ArabicRaidChance = 0;
  std::array<float, 3> ArabicRaid{};
  std::array<float, 3> ArabicTotal{};
  int ArabicAttackType = 0;

  // A turn number to compare with the current turn, not a countdown like the LifeTime fields.
  int MigrationTurn = 1;  // of the next one
  int MigrationDelay = 10;
  int MigrationSize = 0;

  // The way to world domination.
  int Domination = 0;
  int DominationLifeTime = 0;
  int WorldDomination = 0;
  // Listed for saving with the rest, so a new default here is meant for new games, while a saved
  // one carries its own maximum.
  int WorldDominationMax = 100;
  std::array<bool, 4> WorldBonuses{};
  std::array<int, 3> ConquerWorldCost{};

  // Quests and rewards.
  std::array<bool, 4> LycurgusLaws{};
  bool TradeEventBonusAchieved = false;
  bool ExploreEventBonusAchieved = false;
  bool IsMetropolis = false;
  // Five figures here and six in the next array; neither size is checked when they are indexed
  // with [].
  std::array<int, 5> RequestCreditGold{};
  std::array<int, 6> SlavesHunt{};

  // Diplomatic incidents.
  std::string DiplomacyCultureChangeCityId;
  std::string InsultCityId;
  bool PlayerRevengeAttackSucceeded = false;
  std::array<std::string, 4> DiplomacyMarriageCities{};

  // The names are listed by hand. A field added above has to be added here as well, or it falls
  // back to its start value after loading.
  HALCYON_SAVED(ChristianStage, CristianPercent, CristianPenalty, ChristianRiotDebuff, ChristianRiotChance,
                ChristianHeretics, ChristianDown, ChristianUp, PersianTactics, TrialIndex, CreateColonyCityId,
                CreateColonyRegionId, TradeRaceTurn, RomeLegionsArmyHelp, RomeLegionsDiplomacy, PlayerCityAttackId,
                PlayerCityAttackType, PlayerCityAttackReward, PlayerCityAttackRewardText, EnemyAttackType,
                EnemyAttackReward, EnemyAttackFromCityId, EnemyAttackAborted, CivPointsResourceBonusLifeTime,
                CivPointsPeopleBonusLifeTime, CivPointsExpLimitsLifeTime, InvestmentColonyId,
                InvsetmentColonyPopulation, RomeBattleType, GoldCreditDefault, GoldCreditPeople, GoldCreditElite,
                DorianShield, DorianArmy, DorianPower, DorianArmyMod, RiseOfRomePayment, MarchEastwardChances,
                RandomRaidReward, PersianShield, PersianArmy, PersianPower, PersianArmyMod, Dacians, Ostrogoths,
                Sarmatians, TargetScythianTribes, ScythiansBribe, ScythiansAttackType, Hunns, HunnsAttackType,
                HunnsModifiers, HunnsBribesSent, HunnsBribeArmy, HunnnsBribePower, HunnsKilledPeople, IsRomeFailed,
                RomeRestored, CurPlagueLevel, MinPlagueLevel, PlagueEvacuated, PlagueDebuff, PlagueLevelGrowth,
                ArabicRaidDelay, ArabicRaidChance, ArabicRaid, ArabicTotal, ArabicAttackType, MigrationTurn,
                MigrationDelay, MigrationSize, Domination, DominationLifeTime, WorldDomination, WorldDominationMax,
                WorldBonuses, ConquerWorldCost, LycurgusLaws, TradeEventBonusAchieved, ExploreEventBonusAchieved,
                IsMetropolis, RequestCreditGold, SlavesHunt, DiplomacyCultureChangeCityId, InsultCityId,
                PlayerRevengeAttackSucceeded, DiplomacyMarriageCities)
};

}  // namespace halcyon
