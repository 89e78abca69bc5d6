/*
 * Holds the goals, temporary bonuses and rewards of the trade quests. Where a quest has a bonus,
 * RunEffect adds it and EndEffect takes it back before paying the reward; CanFinish only tests the
 * goal. EndEffect also starts the next quest by name, which links StartupCapital,
 * UsefulConnections, FirstPurchases, CommercialFleet, LuxuryLife and BuyingGreece in that order,
 * while RiskyInvestments starts nothing. The amount taken back must equal the amount added, or a
 * remainder would stay on the stat.
 */
#include "scenarios/civic/TradeQuests.h"

#include "core/Numbers.h"
#include "economy/ConstructionSystem.h"
#include "economy/TechSystem.h"
#include "world/DiplomacySystem.h"

namespace halcyon {

// StartupCapital

void StartupCapital::RunEffect() const { AddBonus(Stats().Gold(), GoldModifier, false); }

bool StartupCapital::CanFinish() const { return Stats().Gold().CurValue.Value() >= static_cast<float>(TargetGold); }

void StartupCapital::EndEffect() const {
  AddBonus(Stats().Gold(), -GoldModifier, false);
  Game().Traders.SetValue(SafeAdd(Game().Traders.Value(), RewardTraders));
  // If the technology isn't found, this part of the reward is skipped and the chain still goes on.
  if (TechContext* tech = Techs().FindContext(RewardTech)) Techs().ResearchTech(*tech, false);
  Start("UsefulConnections");
}

std::string StartupCapital::Describe() const {
  return Text("event_descr_StartupCapital", Percent(GoldModifier), TargetGold, RewardTraders);
}

std::string StartupCapital::Result() const { return Text("event_result_StartupCapital", TargetGold, RewardTraders); }

// UsefulConnections

void UsefulConnections::RunEffect() const { AddBonus(Stats().Fleet(), FleetModifier, false); }

// Adds up the ships in use at active AI cities that have some kind of trade. Six at one city and
// four at another meet the default target of 10.
bool UsefulConnections::CanFinish() const {
  int ships = 0;
  for (const CityContext& city : State().Cities) {
    if (city.IsActiveAiCity() && city.TradeType != TradeType::None) ships = SafeAdd(ships, city.UsedFleet);
  }
  return ships >= TargetUsedFleet;
}

void UsefulConnections::EndEffect() const {
  AddBonus(Stats().Fleet(), -FleetModifier, false);
  // The limit is raised before the people are added, so that the newcomers have room.
  Stats().AddPopulationMax(RewardPopulation);
  Stats().AddCulture(static_cast<float>(RewardCulture));
  Stats().AddPopulation(static_cast<float>(RewardPopulation));
  Start("FirstPurchases");
}

std::string UsefulConnections::Describe() const {
  return Text("event_descr_UsefulConnections", Percent(FleetModifier), TargetUsedFleet, RewardCulture,
              RewardPopulation);
}

std::string UsefulConnections::Result() const {
  return Text("event_result_UsefulConnections", TargetUsedFleet, RewardCulture, RewardPopulation);
}

// FirstPurchases

void FirstPurchases::RunEffect() const { AddBonus(Stats().Culture(), CultModifier); }

// Allies don't count: only cities taken or bought.
bool FirstPurchases::CanFinish() const { return Game().ConquredCities >= TargetAllies; }

void FirstPurchases::EndEffect() const {
  AddBonus(Stats().Culture(), -CultModifier);
  // Room for 150 more ships comes first, then the 20 ships that are to fill part of it.
  Stats().AddFleetMax(RewardFleetMax);
  Stats().AddFleet(static_cast<float>(RewardFleet));
  Start("CommercialFleet");
}

std::string FirstPurchases::Describe() const {
  return Text("event_descr_FirstPurchases", Percent(CultModifier), TargetAllies, RewardFleet, RewardFleetMax);
}

std::string FirstPurchases::Result() const {
  return Text("event_result_FirstPurchases", TargetAllies, RewardFleet, RewardFleetMax);
}

// CommercialFleet

void CommercialFleet::RunEffect() const { AddBonus(Stats().Production(), Bonus); }

// Tests the present size of the fleet, so ships owned before the quest opened count towards the
// 500.
bool CommercialFleet::CanFinish() const { return Stats().Fleet().CurValue.Value() >= static_cast<float>(TargetFleet); }

void CommercialFleet::EndEffect() const {
  AddBonus(Stats().Production(), -Bonus, false);
  PayFleetToFit(static_cast<float>(RewardFleet));
  PayArmyToFit(static_cast<float>(RewardArmy));
  // Production is recalculated only once the bonus is off and the fleet and army have been paid.
  Stats().CalculateProduction();
  Start("LuxuryLife");
}

std::string CommercialFleet::Describe() const {
  return Text("event_descr_CommercialFleet", Percent(Bonus), Number(static_cast<float>(TargetFleet)),
              Number(static_cast<float>(RewardFleet)), Number(static_cast<float>(RewardArmy)));
}

// The result is worded before the reward is paid, with the fleet that met the goal.
std::string CommercialFleet::Result() const {
  return Text("event_result_CommercialFleet", Number(Stats().Fleet().CurValue.Value()),
              Number(static_cast<float>(RewardFleet)), Number(static_cast<float>(RewardArmy)));
}

// LuxuryLife

// The other stats count trade by the new factor from their own next recalculation.
void LuxuryLife::RunEffect() const {
  Game().GoldFromTradeModifier.Add(Bonus);
  Stats().CalculateGold();
}

// The building and the gold are both needed at the same check. The gold is a threshold and not a
// price: EndEffect doesn't subtract it.
bool LuxuryLife::CanFinish() const {
  return Constructions().IsConstructionBuilded("dicterion_1") &&
         Stats().Gold().CurValue.Value() >= static_cast<float>(TargetGold);
}

void LuxuryLife::EndEffect() const {
  TakeBack(Game().GoldFromTradeModifier, Bonus);
  Stats().AddProduction(static_cast<float>(RewardProd), true);
  Stats().AddCulture(static_cast<float>(RewardCult));
  // Brings gold in line with the trade factor, which no longer holds the quest's bonus.
  Stats().CalculateGold();
  Start("BuyingGreece");
}

std::string LuxuryLife::Describe() const {
  return Text("event_descr_LuxuryLife", Percent(Bonus), Number(static_cast<float>(TargetGold)),
              Number(static_cast<float>(RewardProd)), Number(static_cast<float>(RewardCult)));
}

std::string LuxuryLife::Result() const {
  return Text("event_result_LuxuryLife", Number(static_cast<float>(TargetGold)), Number(static_cast<float>(RewardProd)),
              Number(static_cast<float>(RewardCult)));
}

// BuyingGreece

bool BuyingGreece::CanFinish() const {
  // The conditions have to hold together in one check. The united cities and the unlocked cities
  // are each measured against Targets, so ten united are not enough while fewer than ten are
  // unlocked.
  return OnTheMapOfGreece() && United() >= Targets && Diplomacy().GetUnlockedCitiesCount() >= Targets &&
         ScythiansDecided();
}

// RiskyInvestments

void RiskyInvestments::RunEffect() const { AddBonus(Stats().Fleet(), FleetModifier); }

bool RiskyInvestments::CanFinish() const {
  // The goal is culture from trade after the trade factor, the same factor that LuxuryLife and
  // TradeEventBonus raise. A share of 800000 at a factor of 1.25 reaches the default 1000000.
  return Stats().Culture()[StatModifierType::FromTrade] * Game().GoldFromTradeModifier.Value() >=
         static_cast<float>(TargetTrade);
}

void RiskyInvestments::EndEffect() const {
  // The fleet bonus goes before the people are paid, and no further quest is started from here.
  AddBonus(Stats().Fleet(), -FleetModifier);
  PayPopulationBeyondLimit(Reward);
}

std::string RiskyInvestments::Describe() const {
  return Text("event_descr_RiskyInvestments", Percent(FleetModifier), Number(static_cast<float>(TargetTrade)),
              Number(static_cast<float>(Reward)));
}

std::string RiskyInvestments::Result() const {
  return Text("event_result_RiskyInvestments", Number(static_cast<float>(TargetTrade)),
              Number(static_cast<float>(Reward)));
}

}  // namespace halcyon
