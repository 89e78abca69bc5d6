/*
 * Shared steps from which quests build their bonuses, rewards and goals, all working on the stats
 * and game state in hand.
 */
#include "scenarios/Quest.h"

#include <cmath>

#include "core/Numbers.h"
#include "economy/TechSystem.h"

namespace halcyon {

void Quest::AddBonus(StatContext& stat, float amount, bool recalculate) {
  const float value = stat[StatModifierType::FromEvents] + amount;
  if (recalculate) {
    Stats().SetStatModifier(stat.Model(), StatModifierType::FromEvents, value);
  } else {
    stat.SetModifier(StatModifierType::FromEvents, value);
  }
}

void Quest::PayArmyToFit(float reward) {
  const StatContext& army = Stats().Army();
  // With 8 soldiers, a limit of 10 and a reward of 5, the excess is 3: the limit rises by 3 first,
  // then all 5 are added.
  const float excess = army.CurValue.Value() + reward - static_cast<float>(army.MaxValue.Value());
  if (excess > 0) Stats().AddArmyMax(excess);
  Stats().AddArmy(reward);
}

void Quest::PayFleetToFit(float reward) {
  const StatContext& fleet = Stats().Fleet();
  const float excess = fleet.CurValue.Value() + reward - static_cast<float>(fleet.MaxValue.Value());
  if (excess > 0) Stats().AddFleetMax(SafeRoundToInt(excess));
  Stats().AddFleet(reward);
}

void Quest::PayPopulationBeyondLimit(int reward) {
  Stats().AddPopulationMax(reward);
  Stats().AddPopulation(static_cast<float>(reward));
}

bool Quest::IsResearched(std::string_view techId) {
  // An unknown technology gives null, which counts as not researched.
  const TechContext* tech = Techs().FindContext(techId);
  return tech && tech->Researched.Value();
}

bool Quest::ScythiansDecided() { return Game().TrialStatus[Trial::Scythians] != TrialOutcome::Undecided; }

void Quest::TakeBack(ContextProperty<float>& factor, float amount) {
  constexpr double Grid = 10'000;
  // For 1.3 less 0.3 the floats leave about 0.99999994; times 10,000 that rounds to 10,000, so the
  // factor is exactly 1 again.
  factor.SetValue(static_cast<float>(std::round((static_cast<double>(factor.Value()) - amount) * Grid) / Grid));
}

int Quest::United() { return SafeAdd(Game().AllianceCityAmount.Value(), Game().ConquredCities); }

}  // namespace halcyon
