#pragma once

#include <string>
#include <string_view>

namespace halcyon {

// The bracketed tag word of a stat, a specialist, "defense", "relation" or "power": "[stat_gold]". Otherwise empty.
std::string ToIconTag(std::string_view modelId);

}  // namespace halcyon
