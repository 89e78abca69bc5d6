#pragma once

#include <algorithm>
#include <string_view>

// Lists what a save holds of a class, and gives it VisitSaved(visitor), which calls visitor(name, field) for each.
// The list is the file format: plain fields are found by name, but properties by their position among the properties.
#define HALCYON_SAVED(...)                                                            \
  void VisitSaved(auto&& visitor) { VisitNamed(visitor, #__VA_ARGS__, __VA_ARGS__); } \
  void VisitSaved(auto&& visitor) const { VisitNamed(visitor, #__VA_ARGS__, __VA_ARGS__); }

namespace halcyon {

// Takes the first name off "A, B, C".
constexpr std::string_view TakeName(std::string_view& names) {
  const std::string_view name = names.substr(0, names.find(','));
  names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
  return name;
}

void VisitNamed(auto& visitor, std::string_view names, auto&... fields) { (visitor(TakeName(names), fields), ...); }

}  // namespace halcyon
