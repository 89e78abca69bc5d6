#pragma once

#include <string_view>

namespace halcyon::campaign {

// What the careful player reads off the screens about the coming battles: the icons' countdowns, the strength of
// both sides as the battle windows and the overview's army tab show them, and the prices on the cards.

// A plan is made to beat the enemy by this much, for the enemy grows and the count may be a few turns old.
inline constexpr float Margin = 1.15f;

// The turns that the running event's icon shows, or 0 when it does not run.
int TurnsLeft(std::string_view event);
bool Runs(std::string_view event);

// The strength that one soldier of the city brings to a defence, and what the allies add to it.
float DefencePerSoldier();
float AlliesDefence();
// The soldiers that the city needs of its own to hold against this power, with the margin.
float SoldiersToHold(float enemyPower);

// A fight is won by the greater strength, and a draw to the last soldier goes to the city.
bool Beats(float ours, float theirs);

// Rome's legions, as the window of its rise counts them now.
float RomePower();
// The tribute that Rome asks next, or 0 once it asks a fortune.
float RomeTribute();

// The Scythian tribe that would attack if the countdown ended now, by its attack power.
float StrongestTribe();
// The Hun horde's strength against the city's walls, and the price of the next bribe.
float HunsPower();
float HunsWalls();
float HunsBribe();

}  // namespace halcyon::campaign
