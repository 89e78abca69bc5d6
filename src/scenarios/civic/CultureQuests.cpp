/*
 * Runs the quests of a city of culture: RunEffect lends a bonus where the quest has one, CanFinish
 * tests the goal, and EndEffect takes the bonus back, pays the reward and may start the next quest
 * by name. UnionAttika leads to DiplomacyAge and then TradeRace, while ClassicAge leads to
 * UnionGreece. A bonus is undone by adding its negative, so RunEffect must come before EndEffect
 * and the tuned amount must stay the same between them. TradeRace also keeps the turn it began on
 * the blackboard.
 */
#include "scenarios/civic/CultureQuests.h"

#include <algorithm>

#include "core/Numbers.h"
#include "ports/ITutorial.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

// The tutorial's reminder to grow the city, which this quest takes over.
constexpr int GrowthReminder = 5;

// TradeRace's reward: the most at its start, less each turn, never below the least.
constexpr int TradeRaceBest = 200000;
constexpr int TradeRaceLossPerTurn = 4000;
constexpr int TradeRaceLeast = 20000;

}  // namespace

// UnionAttika

EventWindow UnionAttika::ShowEffect() const {
  Tutorial().HideReminder(GrowthReminder);
  return Quest::ShowEffect();
}

void UnionAttika::RunEffect() const { AddBonus(Stats().Population(), PopulationModifier, false); }

bool UnionAttika::CanFinish() const {
  return Stats().Population().CurValue.Value() >= static_cast<float>(TargetPopulation);
}

void UnionAttika::EndEffect() const {
  StatSystem& stats = Stats();
  AddBonus(stats.Population(), -PopulationModifier, false);
  stats.AddGold(static_cast<float>(RewardGold), true);
  // The limit goes up first, so the soldiers added next meet a limit already raised for them.
  stats.AddArmyMax(static_cast<float>(RewardArmy));
  stats.AddArmy(static_cast<float>(RewardArmy));
  // Called after the modifier is taken off, so the reckoning no longer counts the quest's bonus.
  stats.CalculatePopulation();
  Start("DiplomacyAge");
}

std::string UnionAttika::Describe() const {
  return Text("event_descr_67", Percent(PopulationModifier), TargetPopulation, RewardArmy, RewardGold);
}

std::string UnionAttika::Result() const { return Text("event_result_67", TargetPopulation, RewardArmy, RewardGold); }

// DiplomacyAge

void DiplomacyAge::RunEffect() const { AddBonus(Stats().Gold(), GoldModifier); }

bool DiplomacyAge::CanFinish() const { return Game().AllianceCityAmount.Value() >= TargetAllyCount; }

void DiplomacyAge::EndEffect() const {
  AddBonus(Stats().Gold(), -GoldModifier);
  PayArmyToFit(static_cast<float>(RewardArmy));
  Start("TradeRace");
}

std::string DiplomacyAge::Describe() const {
  return Text("event_68_descr", Percent(GoldModifier), TargetAllyCount, RewardArmy);
}

std::string DiplomacyAge::Result() const { return Text("event_68_result", TargetAllyCount, RewardArmy); }

// TradeRace

float TradeRace::Reward() const {
  // Turns since RunEffect stored the start. After 10 turns the reward is 200000 - 4000 * 10 =
  // 160000; from 45 turns on the difference is 20000 or less, so the floor holds.
  const int turns = SafeSubtract(Game().Turn.Value(), Blackboard().TradeRaceTurn);
  return static_cast<float>(
      std::max(SafeSubtract(TradeRaceBest, SafeMultiply(TradeRaceLossPerTurn, turns)), TradeRaceLeast));
}

void TradeRace::RunEffect() const {
  // Reward counts from this turn, so it must be stored as the quest opens; an older value left
  // here would shrink the prize.
  Blackboard().TradeRaceTurn = Game().Turn.Value();
  AddBonus(Stats().Fleet(), FleetModifier);
}

bool TradeRace::CanFinish() const {
  // The trade part of production is scaled by the modifier before the test: 5000 with a modifier
  // of 2 just meets the target of 10000.
  return Stats().Production()[StatModifierType::FromTrade] * Game().GoldFromTradeModifier.Value() >=
         static_cast<float>(TargetTrade);
}

void TradeRace::EndEffect() const {
  AddBonus(Stats().Fleet(), -FleetModifier);
  // Read once, so both stores get the same sum: a race won after 10 turns brings 160000 production
  // and 160000 gold.
  const float reward = Reward();
  Stats().AddProduction(reward, true);
  Stats().AddGold(reward, true);
}

std::string TradeRace::Describe() const {
  return Text("event_79_descr", Percent(FleetModifier), Number(static_cast<float>(TargetTrade)), Number(Reward()));
}

std::string TradeRace::Result() const {
  // Reward is worked out again from the current turn, so this figure matches the payment when the
  // text is built in the turn the quest ends.
  return Text("event_79_result", Number(static_cast<float>(TargetTrade)), Number(Reward()));
}

// ClassicAge

void ClassicAge::RunEffect() const {
  AddBonus(Stats().Culture(), Bonus);
  AddBonus(Stats().Production(), Bonus);
}

bool ClassicAge::CanFinish() const { return IsResearched("philosopher_stone_1") && Game().WinInTurn.Value() <= 0; }

void ClassicAge::EndEffect() const {
  StatSystem& stats = Stats();
  AddBonus(stats.Culture(), -Bonus, false);
  AddBonus(stats.Production(), -Bonus, false);
  stats.AddProduction(static_cast<float>(Reward), true);
  stats.AddGold(static_cast<float>(Reward), true);
  // Both reckonings wait until the two bonuses are off, so neither stat keeps the quest's share.
  stats.CalculateCulture();
  stats.CalculateProduction();
  Start("UnionGreece");
}

std::string ClassicAge::Describe() const {
  return Text("event_69_descr", Percent(Bonus), Number(static_cast<float>(Reward)));
}

std::string ClassicAge::Result() const { return Text("event_69_result", Number(static_cast<float>(Reward))); }

// UnionGreece

bool UnionGreece::CanFinish() const {
  // The map is tested first, so away from Greece the united cities are not even counted.
  return OnTheMapOfGreece() && Diplomacy().GetUnitedCitiesCount() >= TargetCities && ScythiansDecided();
}

// The limit rises after the people are added, so a full city gains none of them yet.
void UnionGreece::EndEffect() const {
  Game().PopulationRawMax.SetValue(SafeAdd(Game().PopulationRawMax.Value(), Reward));
  Stats().AddPopulation(static_cast<float>(Reward));
  Start("UnionGreeceBizantia");
}

std::string UnionGreece::Describe() const { return Lines(Text("event_80_descr_1"), Text("event_80_descr_3")); }

std::string UnionGreece::Result() const { return Lines(Text("event_80_result_1"), Text("event_80_result_3")); }

// TradePartners

void TradePartners::RunEffect() const {
  AddBonus(Stats().Production(), Bonus);
  AddBonus(Stats().Fleet(), Bonus);
}

bool TradePartners::CanFinish() const {
  return Diplomacy().TradeRoutes() >= Trades && Game().AllianceCityAmount.Value() >= Allies;
}

void TradePartners::EndEffect() const {
  AddBonus(Stats().Production(), -Bonus);
  AddBonus(Stats().Fleet(), -Bonus);
  Stats().AddGold(Reward, true);
}

std::string TradePartners::Describe() const {
  return Text("event_89_descr", Bonus * 100, Trades, Allies, Number(Reward));
}

std::string TradePartners::Result() const { return Text("event_89_result", Trades, Allies, Number(Reward)); }

}  // namespace halcyon
