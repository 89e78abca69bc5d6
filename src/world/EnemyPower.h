#pragma once

#include "state/Enums.h"

namespace halcyon {

// What the passing turns have added to the strength of a foreign soldier: 0.5 is half as much again.
float GetEnemyPowerModifier(ArmyType armyType, BattleType battleType);

}  // namespace halcyon
