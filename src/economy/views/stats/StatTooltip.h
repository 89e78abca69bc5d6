#pragma once

#include <string>

#include "state/Stat.h"

namespace halcyon {

// Where a stat's growth comes from, and how its specialist's training stands. Empty for any record but the six.
std::string GenerateTooltip(const Stat& stat);

}  // namespace halcyon
