#pragma once

#include <optional>
#include <string>

#include "state/Enums.h"
#include "state/Stat.h"

// What every view says about the training of specialists.
namespace halcyon {

// The kind that is shown with this stat. Culture has none.
std::optional<SpecialStat> SpecialistOf(const Stat& stat);
// The word for it in the keys of texts: "scouts".
std::string SpecialistId(SpecialStat kind);
int TurnsUntilSpecialist(SpecialStat kind);

// Its name and its description, a line each.
std::string IntroduceSpecialist(SpecialStat kind);
// The line that lists what its training waits for, or nothing when it is under way.
std::optional<std::string> SpecialistConditions(SpecialStat kind);
// Those conditions, or else the turns left out of the turns that one takes.
std::string SpecialistProgress(SpecialStat kind);

}  // namespace halcyon
