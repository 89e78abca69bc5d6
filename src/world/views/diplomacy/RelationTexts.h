#pragma once

#include <string>

#include "platform/Color.h"
#include "state/CityContext.h"

namespace halcyon {

std::string RelationToText(const CityContext& city);
// From the red of war to the green of friendship, and blue for the player's own. All are legible on parchment.
Color RelationToColor(const CityContext& city);
// The tag word of the stat in which such a city excels.
std::string CityTypeToTag(const CityContext& city);
std::string NotExploredText();

}  // namespace halcyon
