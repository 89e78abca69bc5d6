/*
 * Derives figures from the player's current state, the home's record and fixed constants, working
 * each out anew on every call.
 */
#include "state/GameContext.h"

#include "state/GameState.h"

namespace halcyon {

int GameContext::GetSpecialStatTurns(SpecialStat stat) const {
  // The mod is a number of turns added to the record's, not a factor.
  return SafeAdd(Model().SpecialStatTurns[stat], SpecialStatTurnsMods[stat]);
}

const Sprite& GameContext::CityBanner() const {
  return IsBizantia.Value() ? Model().BizantiaIcon : Model().CityBannerIcon;
}

int GameContext::TurnUnscaled() const {
  constexpr int TurnsSkipped = 24;
  const bool startsLate = Model().CityType == CityType::War || Model().CityType == CityType::Trade;
  // Turn 25 counts as 1 for a War or Trade city and as 25 for the others.
  return startsLate ? SafeSubtract(Turn.Value(), TurnsSkipped) : Turn.Value();
}

int GameContext::TrialScore() const {
  switch (Difficulty) {
    case DifficultyLevel::Easy: return GameState::EASY_TRIAL_SCORE;
    case DifficultyLevel::Hard: return GameState::HARD_TRIAL_SCORE;
    default: return GameState::NORMAL_TRIAL_SCORE;
  }
}

int GameContext::HireSpecialistCostWithEventsMod() const {
  // The product is rounded only at the end, so that the two factors don't each add a rounding
  // error.
  return SafeRoundToInt(HireSpecialistAlliesNetworkMod * static_cast<float>(HireSpecialistCost) *
                        HireSpecialistCostMod);
}

float GameContext::Consumption() const {
  // The modifiers are added, not multiplied: at their starting 0 they leave FoodConsumption
  // unchanged.
  return FoodConsumption.Value() + OvergrowthModifier.Value() + PlagueModifier.Value();
}

}  // namespace halcyon
