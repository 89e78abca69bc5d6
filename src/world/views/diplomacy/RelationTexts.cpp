/*
 * Words, colours and tags for how a city stands to the player. Colony and ally status override the
 * numeric relation, which otherwise picks both the text key and the colour.
 */
#include "world/views/diplomacy/RelationTexts.h"

#include "core/Numbers.h"
#include "services/Colored.h"
#include "services/LocalizationSystem.h"
#include "services/TooltipSystem.h"
#include "state/WorldRecords.h"

namespace halcyon {
namespace {

// Relations 0 to 10 index the colours, hence one more entry than this number.
constexpr int BestRelation = 10;
constexpr Color RelationColors[BestRelation + 1] = {{0x7A, 0x12, 0x12}, {0x8E, 0x1C, 0x16}, {0xA0, 0x2A, 0x18},
                                                    {0x9C, 0x44, 0x14}, {0x8C, 0x54, 0x14}, {0x74, 0x5C, 0x1C},
                                                    {0x60, 0x64, 0x1C}, {0x4C, 0x68, 0x1C}, {0x38, 0x68, 0x1C},
                                                    {0x28, 0x66, 0x20}, {0x18, 0x62, 0x28}};
constexpr Color OwnColor{0x1F, 0x52, 0x66};

// Capped only at the top: 7.9 gives 7 and 12.3 gives 10. Callers handle negative values
// themselves.
int WholeRelation(const CityContext& city) { return std::min(SafeFloorToInt(city.RelationToPlayer), BestRelation); }

}  // namespace

// The order decides: a colony is named as such even if unexplored, but an unexplored ally reads as
// no contact.
std::string RelationToText(const CityContext& city) {
  if (city.IsColony()) return Text("city_relation_is_colony");
  if (!city.Explored.Value()) return Text("city_relation_no_contact");
  if (city.IsAlly) return Text("city_relation_is_ally");
  const int relation = WholeRelation(city);
  return Text(relation < 0 ? "city_relation_unconcernd" : "city_relation_" + std::to_string(relation),
              city.RelationToPlayer);
}

Color RelationToColor(const CityContext& city) {
  // A negative relation takes the first colour, the same as 0.
  return city.IsAlly || city.IsColony() ? OwnColor : RelationColors[std::max(WholeRelation(city), 0)];
}

std::string CityTypeToTag(const CityContext& city) {
  // A colony is judged by its colony type, not by its record.
  switch (city.IsColony() ? city.ColonyType : city.Model().CityType) {
    case CityType::War: return "[stat_army]";
    case CityType::Culture: return "[stat_cult]";
    case CityType::Trade: return "[stat_gold]";
    case CityType::Mega: return "[stat_popl]";
    case CityType::Production: return "[stat_prod]";
    default: return {};
  }
}

std::string NotExploredText() { return Colored(TooltipSystem::TitleLockedColor, Text("city_not_explored")); }

}  // namespace halcyon
