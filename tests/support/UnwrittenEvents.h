#pragma once

#include <array>
#include <string_view>

namespace halcyon {

// The events that the game already asks for by name, and whose classes are still to be written. The engine logs
// each such request as an unsupported event; a name leaves this list when its class joins the game.
inline constexpr std::array<std::string_view, 37> UnwrittenEvents{
    "BoughtPolis",       "BuyingGreece",        "ClassicAge",     "ColonyInvestment",
    "CreateColony",      "DiplomacyAge",        "DorianInvasion", "EnemyAttacksPlayer",
    "ExploreEventBonus", "ExploringRandom",     "FirstPurchases", "GreeceConquest",
    "GreeceHegemon",     "LuxuryLife",          "LycurgusLaws",   "Metropolis",
    "NewCityLevel",      "NewLevelResearch",    "PeopleGlory",    "PlayerAttacksCity",
    "RaidForSlaves",     "RandomChangeCulture", "RandomInvasion", "RandomRaid",
    "RandomSendGifts",   "RestoreOfRome",       "Revenge",        "RiskyInvestments",
    "RomeLegions",       "RomeLegionsArmy",     "SourceOfSlaves", "SpartaReforms",
    "TradeEventBonus",   "TradePartners",       "TradeRace",      "UnionGreece",
    "UsefulConnections",
};

}  // namespace halcyon
