#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "economy/views/stats/StatIconView.h"
#include "state/CityContext.h"
#include "state/WorldRecords.h"

// How the map and the diplomacy menu word a city. All texts come back with their icons in place.
namespace halcyon {

std::string Number(float value);
std::string PlusPercent(int percent);
std::string IconOf(std::string_view modelId);

// Rome's changes when it falls.
const Sprite& ShieldOf(const City& city);

// "120/+5" with a growth, "+5" without; green when there is or will be some.
std::string CityStatValueToString(float value, std::optional<float> growth = std::nullopt);
// One line for each of a city's five stats, worded by this key.
std::string CityStatLines(const CityContext& city, std::string_view key, bool wholeAmounts);

// The two stats that a colony in this region makes more of.
std::string GetColonyBonusIconTags(const Region& region);
// What the city sends home as a colony of this type. Without a type the view stays as it is.
void SetColonyBonusText(const CityContext& city, CityType type, StatIconView& view);
// How many specialists of a kind are at hand, with their tooltip.
void ShowSpecialists(SpecialStat kind, StatIconView& view);

}  // namespace halcyon
