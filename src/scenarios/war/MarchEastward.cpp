#include "scenarios/war/MarchEastward.h"

#include <algorithm>

#include "platform/Random.h"
#include "scenarios/Trials.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

// The chance of success before any payment, in percent points, by difficulty: Easy, Normal, Hard.
constexpr Per<DifficultyLevel, int> StartingChances{{{30, 20, 10}}};
constexpr int CertainChance = 100;

enum PaymentCard { ArmyCard = 1, GoldCard = 2, PopulationCard = 3 };

// The victory enriches the city that the march sets out from.
constexpr std::string_view Pella = "pella";
constexpr float PellaGrowth = 5;

}  // namespace

// The preparation.

int MarchEastward::CityCostModifier() const { return Home().CityType == CityType::War ? 2 : 1; }

void MarchEastward::RunEffect() const { Blackboard().MarchEastwardChances = StartingChances[Game().Difficulty]; }

EventWindow MarchEastward::ShowEffect() const {
  const int chance = Blackboard().MarchEastwardChances;
  const bool open = chance < CertainChance;
  const auto covers = [&](const StatContext& stat, int cost) {
    return open && stat.CurValue.Value() >= static_cast<float>(cost);
  };
  const auto card = [](int row, std::string effect, bool enabled) {
    const std::string prefix = "event_38_action_" + std::to_string(row);
    return EventCard{Text(prefix + "_title"), std::move(effect), Text(prefix + "_button"), enabled};
  };
  const StatSystem& stats = Stats();
  const std::string gold = Texts().ReplaceNumber(static_cast<float>(ResultGoldCost()));
  return {GoodNews("event_38_title"),
          Text("event_38_descr", chance, TurnsLeft(*this)),
          {card(ArmyCard, Text("event_38_action_1_effect", AddWinChance, ResultArmyCost()),
                covers(stats.Army(), ResultArmyCost())),
           card(GoldCard, Text("event_38_action_2_effect", AddWinChance, gold), covers(stats.Gold(), ResultGoldCost())),
           card(PopulationCard, Text("event_38_action_3_effect", AddWinChance, ResultPopulationCost()),
                covers(stats.Population(), ResultPopulationCost())),
           EventCard::Hidden()}};
}

void MarchEastward::ResolveAction(int index) const {
  switch (index) {
    case ArmyCard: Stats().AddArmy(-static_cast<float>(ResultArmyCost())); break;
    case GoldCard: Stats().AddGold(-static_cast<float>(ResultGoldCost()), true); break;
    case PopulationCard: Stats().AddPopulation(-static_cast<float>(ResultPopulationCost())); break;
    default: return;
  }
  int& chance = Blackboard().MarchEastwardChances;
  chance = std::min(SafeAdd(chance, AddWinChance), CertainChance);
  // Waits for the window of this payment to close, and shows the new chance.
  EventSystem().ShowEventInQueue(Name);
}

void MarchEastward::EndEffect() const { EventSystem().RunEventInQueue("MarchEastwardBattle"); }

// The march.

EventWindow MarchEastwardBattle::ShowEffect() const {
  return {GoodNews("event_39_title"), Text("event_39_descr", TurnsLeft(*this))};
}

void MarchEastwardBattle::EndEffect() const {
  // From 0 to 100, both included: the chance of a final 30 is 31 in 101.
  const int roll = Random::Rules().Range(0, CertainChance + 1);
  if (roll > Blackboard().MarchEastwardChances) {
    EventSystem().ShowEventInQueue("MarchEastwardFailed");
    ReportTrial(Trial::MarchEastward, TrialOutcome::Failed);
    return;
  }
  // The east is won back from Persia, and its tribute with it.
  if (EventSystem().IsEventStarted("PersianVictory")) EventSystem().EndEvent("PersianVictory");
  EventSystem().RunEventInQueue("MarchEastwardVictory");
  ReportTrial(Trial::MarchEastward, TrialOutcome::Won);
}

// The victory.

void MarchEastwardVictory::RunEffect() const {
  // Not every map holds Pella.
  if (CityContext* pella = Diplomacy().FindCityContext(Pella)) {
    pella->Population.SetValue(pella->Population.Value() * PellaGrowth);
  }
  AllStatsBonus::RunEffect();
}

}  // namespace halcyon
