#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halcyon {

struct Color {
  std::uint8_t Red = 255;
  std::uint8_t Green = 255;
  std::uint8_t Blue = 255;

  // Reads an HTML colour: "#rgb", "#rrggbb" or a name.
  static std::optional<Color> Parse(std::string_view html);
  // "#" and six upper-case hexadecimal digits.
  std::string ToHtml() const;

  bool operator==(const Color&) const = default;
};

}  // namespace halcyon
