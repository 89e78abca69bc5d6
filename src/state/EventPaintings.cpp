/*
 * Builds the names of event paintings and adds the home city to those that are painted separately
 * for each one.
 */
#include "state/EventPaintings.h"

#include <algorithm>
#include <array>
#include <string>

namespace halcyon {
namespace {

constexpr std::string_view Folder = "events/paintings/";
// Every victory, whoever is beaten.
constexpr std::string_view Victories = "victory_";
// The art names the same paintings as painted for each home city.
constexpr std::array<std::string_view, 9> HomeCitysOwn = {"dorians", "union",     "persians", "march_east", "coalition",
                                                          "raid",    "scythians", "assembly", "coronation"};

}  // namespace

Sprite EventPainting(std::string_view name) { return {std::string(Folder).append(name)}; }

bool IsPaintedForEachHome(const Sprite& painting) {
  // A sprite from another folder doesn't qualify, even if its last part is "raid".
  if (!painting.Name.starts_with(Folder)) return false;
  const std::string_view name = std::string_view(painting.Name).substr(Folder.size());
  // Victories match by their beginning, the others only by the whole name: "raid" qualifies,
  // "raid_sparta" doesn't.
  return name.starts_with(Victories) || std::ranges::find(HomeCitysOwn, name) != HomeCitysOwn.end();
}

Sprite PaintingForHome(const Sprite& painting, std::string_view home) {
  if (!IsPaintedForEachHome(painting)) return painting;
  // To be applied once: a victory's new name still starts with "victory_", so a second call would
  // add the city again.
  return {painting.Name + "_" + std::string(home)};
}

}  // namespace halcyon
