#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace halcyon {

// What can stand for a placeholder: an integer, a float or a text.
class FormatArgument {
 public:
  FormatArgument(std::integral auto number) : _value(static_cast<std::int64_t>(number)) {}
  FormatArgument(float number) : _value(number) {}
  FormatArgument(double number) : _value(number) {}
  FormatArgument(std::string text) : _value(std::move(text)) {}
  FormatArgument(std::string_view text) : _value(std::string(text)) {}
  FormatArgument(const char* text) : _value(std::string(text)) {}
  FormatArgument(bool) = delete;

  // A pattern shows the digits that a number must have as "0" and those it may have as "#": "0.#", "00".
  // Without one a float shows at most seven significant digits. Halves round away from zero.
  std::string ToString(std::string_view pattern = {}) const;

 private:
  std::variant<std::int64_t, float, double, std::string> _value;
};

// Fills in "{0}" and "{1:0.#}"; a doubled brace is a literal one.
// Nothing when a placeholder lacks its argument or a brace is astray.
std::optional<std::string> CompositeFormat(std::string_view format, std::span<const FormatArgument> arguments);

}  // namespace halcyon
