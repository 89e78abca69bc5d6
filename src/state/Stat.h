#pragma once

#include <array>
#include <string_view>

#include "platform/Color.h"
#include "platform/Sprite.h"
#include "state/Record.h"

namespace halcyon {

// One of the six stats, or a kind of specialist.
struct Stat : RecordBase {
  Sprite Icon;
  Sprite LowResolutionIcon;
  Color ProgressColor;
};

namespace StatIds {

inline constexpr std::string_view Population = "population";
inline constexpr std::string_view Production = "production";
inline constexpr std::string_view Culture = "culture";
inline constexpr std::string_view Fleet = "fleet";
inline constexpr std::string_view Army = "army";
inline constexpr std::string_view Gold = "gold";

inline constexpr std::array All{Population, Production, Culture, Fleet, Army, Gold};
// Those that have a price in trade.
inline constexpr std::array Goods{Population, Production, Culture, Army};
// In the order of SpecialStat.
inline constexpr std::array<std::string_view, 5> Specialists{"scouts", "envoys", "generals", "traders", "settlers"};

}  // namespace StatIds

}  // namespace halcyon
