#pragma once

#include "state/CityContext.h"

// When a city's union, trade and war effects are applied and taken back.
namespace halcyon::CityEffects {

void OnUnlocked(CityContext& city);
// After IsAlly was written, whether or not it changed.
void OnAllianceSet(CityContext& city, bool wasAlly);
void OnRouteOpened(CityContext& city);
void OnRouteClosed(CityContext& city);
void OnDefeated(CityContext& city, AttackType attackType);

}  // namespace halcyon::CityEffects
