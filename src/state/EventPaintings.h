#pragma once

#include <string_view>

#include "platform/Sprite.h"

namespace halcyon {

// Some paintings show the home city's own men under its device (its victories, its wars, its assembly), so each is
// painted once for each home city: where a record or a window names "events/paintings/raid", Sparta's game shows
// "events/paintings/raid_sparta". Every other painting is the same in every game.
bool IsPaintedForEachHome(const Sprite& painting);

// The event painting of this name, such as "raid".
Sprite EventPainting(std::string_view name);

// The painting as the game of the given home city shows it.
Sprite PaintingForHome(const Sprite& painting, std::string_view home);

}  // namespace halcyon
