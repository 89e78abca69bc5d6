/*
 * Maps ids to bracketed tags through one fixed table. LocalizationSystem::ReplaceTags later turns
 * a tag into a sprite if its name is among the inline sprites.
 */
#include "services/IconTags.h"

#include <map>

#include "state/Stat.h"

namespace halcyon {

std::string ToIconTag(std::string_view modelId) {
  // Built once, on the first call. The keys are views, so their characters must outlive the map,
  // as literals do.
  static const std::map<std::string_view, std::string> tags{
      {StatIds::Population, "[stat_popl]"},
      {StatIds::Production, "[stat_prod]"},
      {StatIds::Culture, "[stat_cult]"},
      {StatIds::Gold, "[stat_gold]"},
      {StatIds::Army, "[stat_army]"},
      {StatIds::Fleet, "[stat_fleet]"},
      {"settlers", "[stat_settlers]"},
      {"scouts", "[stat_scouts]"},
      {"general", "[stat_general]"},
      {"generals", "[stat_general]"},
      {"trader", "[stat_trader]"},
      {"traders", "[stat_trader]"},
      {"envoy", "[stat_envoy]"},
      {"envoys", "[stat_envoy]"},
      {"defense", "[stat_defense]"},
      {"relation", "[stat_relation]"},
      {"power", "[stat_power]"},
  };
  const auto found = tags.find(modelId);
  // An unknown id gives an empty text, so a sentence simply lacks its icon.
  return found != tags.end() ? found->second : "";
}

}  // namespace halcyon
