/*
 * Fills the placeholders of a text with integers, floats and other texts. CompositeFormat copies
 * the plain stretches and hands the inside of each brace pair to Fill, which picks the argument by
 * its number and lets it write itself under the pattern. Numbers pass through Decimal, a row of
 * digits plus the place of the point, so rounding and padding work on characters. One bad
 * placeholder makes the whole result nullopt, not just its own part.
 */
#include "services/CompositeFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace halcyon {
namespace {

// A float carries about seven decimal digits. Widened to double, 0.35f is 0.34999999..., and seven
// digits bring it back to 3.500000e-01.
constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

// A number as a person writes it. Rounding these digits, not the binary value, makes 0.35f read "0.4".
class Decimal {
 public:
  explicit Decimal(std::int64_t number) : _negative(number < 0), _digits(std::to_string(number)) {
    // The sign is cut from the text rather than the number negated, because the lowest int64 has
    // no positive counterpart.
    if (_negative) _digits.erase(0, 1);
    _point = static_cast<int>(_digits.size());
  }

  // Menus format thousands of numbers a turn, so the digits are written in place rather than through texts.
  Decimal(double number, int significantDigits) : _negative(number < 0) {
    std::array<char, 64> text;
    const char* end =
        fmt::format_to_n(text.data(), text.size(), "{:.{}e}", std::abs(number), significantDigits - 1).out;
    const std::string_view scientific(text.data(), end);
    const auto exponent = scientific.find('e');
    // "d.ddde+x": the digits without their point.
    for (const char digit : scientific.substr(0, exponent)) {
      if (digit != '.') _digits.push_back(digit);
    }
    // from_chars accepts a minus but no plus, so a plus is skipped here.
    const std::string_view power = scientific.substr(exponent + (scientific[exponent + 1] == '+' ? 2 : 1));
    std::from_chars(power.data(), power.data() + power.size(), _point);
    // Scientific form has one digit before its point, so the count of whole digits is the power
    // plus one: 1.2e+03 gives 4, 3.5e-01 gives 0.
    ++_point;
  }

  std::string ToString(std::string_view pattern) {
    if (pattern.empty()) return Write(1, 0);

    const std::string_view whole = pattern.substr(0, pattern.find('.'));
    const std::string_view fraction = pattern.substr(std::min(whole.size() + 1, pattern.size()));
    // Both "0" and "#" grant a decimal place, so the pattern's length sets the rounding; only the
    // zeros force digits to be shown.
    Round(static_cast<int>(fraction.size()));
    return Write(std::ranges::count(whole, '0'), std::ranges::count(fraction, '0'));
  }

 private:
  void Round(int decimals) {
    // Index of the first digit to drop. It is negative when even the first digit lies beyond the
    // last decimal shown, as for 0.001 at one decimal; the number then becomes zero.
    const int kept = _point + decimals;
    if (kept >= std::ssize(_digits)) return;

    const bool up = kept >= 0 && _digits[kept] >= '5';
    _digits.resize(std::max(kept, 0));
    if (!up) return;

    while (_digits.ends_with('9')) _digits.pop_back();
    // The nines carried all the way, or no digit was kept. For 9.96 at one decimal, "99" empties,
    // the point moves from 1 to 2 and "0" is raised to "1", which Write pads to "10".
    if (_digits.empty()) {
      _digits.push_back('0');
      ++_point;
    }
    ++_digits.back();
  }

  // Zeros go in front when the point lies left of the digits (digits "5", point -1 give "05", so
  // 0.05) and behind when it lies right of them. Zeros at both ends are then trimmed, and only
  // what the pattern demands is put back.
  std::string Write(std::size_t leastWholeDigits, std::size_t leastDecimals) const {
    const std::size_t point = std::max(_point, 0);
    std::string digits = std::string(std::max(-_point, 0), '0') + _digits;
    digits.resize(std::max(digits.size(), point), '0');

    std::string whole = digits.substr(0, point);
    std::string fraction = digits.substr(point);
    whole.erase(0, whole.find_first_not_of('0'));
    fraction.erase(fraction.find_last_not_of('0') + 1);

    // Tested before the padding, so that -0.04 under "0.0" reads "0.0" without a minus.
    const bool isZero = whole.empty() && fraction.empty();
    fraction.resize(std::max(fraction.size(), leastDecimals), '0');
    std::string text = _negative && !isZero ? "-" : "";
    text.append(leastWholeDigits - std::min(leastWholeDigits, whole.size()), '0').append(whole);
    if (!fraction.empty()) text.append(".").append(fraction);
    return text;
  }

  bool _negative;
  std::string _digits;
  // How many of the digits stand before the decimal point.
  int _point;
};

std::string RealToString(double number, int significantDigits, std::string_view pattern) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
  return Decimal(number, significantDigits).ToString(pattern);
}

// The inside of a placeholder: "0" or "0:0.#".
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
  const std::string_view position = placeholder.substr(0, placeholder.find(':'));
  const std::string_view pattern = placeholder.substr(std::min(position.size() + 1, placeholder.size()));

  std::size_t index = 0;
  const auto [end, error] = std::from_chars(position.begin(), position.end(), index);
  // The whole position must be a number: "{}", "{x}" and "{0 }" are refused, as is an index past
  // the last argument.
  if (error != std::errc{} || end != position.end() || index >= arguments.size()) return std::nullopt;
  if (pattern.find_first_not_of("0#.") != pattern.npos) return std::nullopt;
  return arguments[index].ToString(pattern);
}

}  // namespace

std::string FormatArgument::ToString(std::string_view pattern) const {
  if (const auto* number = std::get_if<std::int64_t>(&_value)) return Decimal(*number).ToString(pattern);
  if (const auto* number = std::get_if<float>(&_value)) return RealToString(*number, FloatDigits, pattern);
  if (const auto* number = std::get_if<double>(&_value)) return RealToString(*number, DoubleDigits, pattern);
  // A text ignores the pattern, though Fill has already refused one with characters other than
  // "0", "#" and ".".
  return std::get<std::string>(_value);
}

std::optional<std::string> CompositeFormat(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string result;
  for (std::size_t brace = 0; (brace = format.find_first_of("{}")) != format.npos;) {
    result += format.substr(0, brace);
    format.remove_prefix(brace);

    // Doubled braces must be tested before placeholders, or "{{" would be taken for an opening
    // one.
    if (format.starts_with("{{") || format.starts_with("}}")) {
      result += format.front();
      format.remove_prefix(2);
      continue;
    }

    const std::size_t close = format.find('}');
    // A close at 0 is a single "}" with nothing open; npos is a "{" left open.
    if (close == 0 || close == format.npos) return std::nullopt;
    const auto filled = Fill(format.substr(1, close - 1), arguments);
    if (!filled) return std::nullopt;
    result += *filled;
    format.remove_prefix(close + 1);
  }
  result += format;
  return result;
}

}  // namespace halcyon
