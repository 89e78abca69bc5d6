#pragma once

#include <string_view>

#include "state/HomeRecords.h"

// Each type of city has a talent for some groups of buildings, which scales the room that they add.
namespace halcyon {

float GetCityModTypeReqByBuildType(CityType city, ConstructionGroup group);

// What one of this home's buildings makes of a capacity.
float CorrectEffect(const GameModel& home, std::string_view srcId, float value);

// The effect's Amount; if it has a source tag, corrected for the running game's city and rounded down.
int CorrectedAmount(const Effect& effect);

}  // namespace halcyon
