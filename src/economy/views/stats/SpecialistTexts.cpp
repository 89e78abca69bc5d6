/*
 * Puts together the texts on specialists from the game's counters, the explored world and the
 * techs. SpecialistConditions gathers what is still lacking, and SpecialistProgress shows that
 * list or, if it is empty, the turns left.
 */
#include "economy/views/stats/SpecialistTexts.h"

#include <fmt/format.h>

#include "economy/TechSystem.h"
#include "ports/IWorld.h"
#include "services/LocalizationSystem.h"

namespace halcyon {

std::optional<SpecialStat> SpecialistOf(const Stat& stat) {
  if (stat.Id == StatIds::Population) return SpecialStat::Settler;
  if (stat.Id == StatIds::Production) return SpecialStat::Scout;
  if (stat.Id == StatIds::Fleet) return SpecialStat::Trader;
  if (stat.Id == StatIds::Army) return SpecialStat::General;
  if (stat.Id == StatIds::Gold) return SpecialStat::Envoy;
  return std::nullopt;
}

// The number of the kind is its index in Specialists, so both must keep the same order.
std::string SpecialistId(SpecialStat kind) { return std::string(StatIds::Specialists.at(static_cast<size_t>(kind))); }

int TurnsUntilSpecialist(SpecialStat kind) {
  // Of 10 turns with 4 gone by, 6 are left.
  return SafeSubtract(Game().GetSpecialStatTurns(kind), Game().SpecialStatTurns[kind]);
}

std::string IntroduceSpecialist(SpecialStat kind) {
  const std::string id = SpecialistId(kind);
  return "<b>" + Texts().GetStatName(id) + "</b>\n" + Text("stat_descr_" + id);
}

std::optional<std::string> SpecialistConditions(SpecialStat kind) {
  std::vector<std::string> conditions;
  // A settler needs a colony city in hand or a region to colonize, a scout needs no goal, and
  // every other kind needs an explored city.
  if (kind == SpecialStat::Settler) {
    const bool hasSite = Game().ColonyCities > 0 || World().HasAnyRegionToColonize();
    if (!hasSite) conditions.push_back(Text("stat_turns_explored_colony"));
  } else if (kind != SpecialStat::Scout && !World().HasAnyExploredCity()) {
    conditions.push_back(Text("stat_turns_explored_city"));
  }
  // Applies to every kind, so a text can name both a missing goal and a missing tech.
  if (const auto tech = Techs().HasToResearchTechToUnlockStat(kind)) {
    conditions.push_back(Text("stat_turns_researched_tech", Texts().GetTechName(*tech, 1)));
  }
  if (conditions.empty()) return std::nullopt;
  return fmt::format("{} {}", Text("stat_turns_conditions"), fmt::join(conditions, ", "));
}

std::string SpecialistProgress(SpecialStat kind) {
  // Open conditions take the place of the turn count, whatever turns have already gone by.
  if (const auto conditions = SpecialistConditions(kind)) return *conditions;
  return Text("overview_turns_until_specialist", TurnsUntilSpecialist(kind), Game().GetSpecialStatTurns(kind));
}

}  // namespace halcyon
