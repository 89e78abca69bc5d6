#pragma once

#include <string>
#include <string_view>

// Languages go by number, as the preferences store them.
namespace halcyon::DeviceLanguage {

inline constexpr int English = 10;
inline constexpr int Unknown = 43;

// The language that the player's device is set to.
int Current();
// Of a locale such as "el_GR".
int OfLocale(std::string_view locale);
// In English; the digits of a number that stands for no language.
std::string Name(int language);

}  // namespace halcyon::DeviceLanguage
