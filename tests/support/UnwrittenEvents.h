#pragma once

#include <string_view>

namespace halcyon {

// The events that the game already asks for by name, and whose classes are still to be written. The engine logs
// each such request as an unsupported event; a name leaves this list when its class joins the game.
inline constexpr std::string_view UnwrittenEvents[]{
    "GoldCollapse",    "GoldCollapseSparta",  "HungerRiot",  "HungerRiotSparta", "INF",
    "OverPopulation",  "RandomChangeCulture", "RandomEvent", "RandomInvasion",   "RandomRaid",
    "RandomSendGifts",
};

}  // namespace halcyon
