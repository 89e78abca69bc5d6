#pragma once

#include <array>
#include <string>
#include <string_view>

namespace halcyon {

// The pictures that a text can show in its lines: <sprite=N> is the picture "tags/" and the Nth of these words.
inline constexpr std::array<std::string_view, 14> InlineSprites{
    "stat_popl",   "stat_prod",    "stat_cult",   "stat_army",  "stat_fleet",   "stat_gold",     "stat_settlers",
    "stat_scouts", "stat_general", "stat_trader", "stat_envoy", "stat_defense", "stat_relation", "stat_power"};

// The markup of the game's texts: <color=>, <b>, <i>, <size=%>, <align=>, <sprite=N>, <pos=%>, tabs, line breaks and
// numeric entities. A tag may be left unclosed; anything that is not understood is shown as it stands.
namespace RichText {

// Makes a typed name safe to embed in a text: neither tag words nor markup are found in it.
std::string Escape(std::string_view text);

}  // namespace RichText
}  // namespace halcyon
