/*
 * Checks each effect before it may touch the game, then runs its row from the action table. Empty
 * effects are skipped silently, unknown keys give a warning and faulty parameters an error.
 */
#include "economy/EffectSystem.h"

#include "economy/EffectActions.h"
#include "economy/LocationSystem.h"
#include "platform/Log.h"

namespace halcyon {
namespace {

// The parser knows the stats, but not this game's districts, buildings and neighbours.
bool NamesOnlyWhatExists(const Effect& effect) {
  const std::string& district = effect.LocationId;
  // An empty name means that the effect doesn't use that field, so it passes.
  return (district.empty() || district == Effect::AllLocations || Locations().FindContext(district)) &&
         (effect.SourceId.empty() || FindById(Home().Constructions, effect.SourceId)) &&
         (effect.CityId.empty() || FindCityOf(effect));
}

bool ConcernsPopulationLimit(const Effect& effect) {
  return effect.Key == EffectKey::AddPopulationLimit || effect.Key == EffectKey::ModifyPopulationLimit;
}

}  // namespace

void EffectSystem::ApplyEffects(std::span<const Effect> effects, int sign) {
  for (const Effect& effect : effects) ApplyEffect(effect, sign);
}

void EffectSystem::ApplyEffect(const Effect& effect, int sign) {
  if (effect.IsEmpty()) return;
  const EffectAction* action = FindAction(effect.Key);
  if (!action) return Log::Warning("Unsupported effect: " + effect.KeyName);

  if (!effect.IsValid() || !NamesOnlyWhatExists(effect)) {
    // The limit is recalculated even though nothing was changed. Both population keys have a
    // Recompute in the table, which is why it is called here without a test.
    if (ConcernsPopulationLimit(effect)) action->Recompute();
    return Log::Error("Invalid params for Effect: " + effect.KeyName);
  }

  // The recalculation reads the figures that the change writes, so it has to come second.
  action->Change(effect, sign);
  if (action->Recompute) action->Recompute();
}

}  // namespace halcyon
