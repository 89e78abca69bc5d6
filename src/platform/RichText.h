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

// What a text is written on. The colours it asks for are darkened or lightened until they can be read there.
enum class Ground { Parchment, Ink };

struct Style {
  int FontSize = 26;
  // Device pixels to one design pixel.
  float Density = 1;
  RichText::Ground Ground = Ground::Parchment;
};

// Whether the text can be shown as it stands, which costs far less.
bool IsPlain(std::string_view markup);
bool HasColumns(std::string_view markup);
// The text in the HTML that Qt lays out.
std::string ToHtml(std::string_view markup, const Style& style);

}  // namespace RichText
}  // namespace halcyon
