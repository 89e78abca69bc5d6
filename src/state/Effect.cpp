/*
 * Turns a text of the form key=parameter=parameter into an Effect. Parse splits the text, looks
 * the key up in EffectGrammar::Rules and hands the entries after it to Read, which converts each
 * by its kind and writes it into a field. A bad or absent parameter doesn't stop the reading: it
 * leaves a message in Fault, and a later message replaces an earlier one.
 */
#include "state/Effect.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "state/EffectGrammar.h"
#include "state/GameState.h"

namespace halcyon {
namespace {

using EffectGrammar::Parameter;

constexpr char Separator = '=';
constexpr char ConstructionSeparator = '|';

// Empty entries are dropped.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> entries;
  for (std::size_t start = 0; start < text.size();) {
    // With no separator left, find gives npos; the minimum then ends the last entry at the end of
    // the text, and the next start lies past it.
    const std::size_t end = std::min(text.find(separator, start), text.size());
    // Dropping an empty entry moves the later ones up: "key==5" gives "key" and "5", so 5 is read
    // as the first parameter.
    if (end > start) entries.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return entries;
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  constexpr std::string_view Blanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
  text = text.substr(0, text.find_last_not_of(Blanks) + 1);
  // from_chars takes no leading plus, so it is removed here; "+-5" keeps its plus and is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Refuses trailing text such as "40x", numbers too large for T, and the "inf" and "nan" that
  // from_chars reads for floating types.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<int> ParseWhole(std::string_view text) {
  const auto number = ParseNumber<double>(text);
  // "4e1" gives 40, while "40.5" truncates to 40, differs from it and is refused.
  if (!number || *number != SafeTruncateToInt(*number)) return std::nullopt;
  return SafeTruncateToInt(*number);
}

template <typename Enum>
std::optional<int> IndexInto(std::optional<int> number) {
  return number && IsInRange<Enum>(*number) ? number : std::nullopt;
}

template <typename T>
bool Store(T& field, std::optional<T> number) {
  // A refused number still overwrites the field, with 0.
  field = number.value_or(0);
  return number.has_value();
}

// Whether the text is a parameter of this kind.
bool Read(Effect& effect, Parameter kind, std::string_view text) {
  using enum Parameter;
  switch (kind) {
    case Value: return Store(effect.Value, ParseNumber<float>(text));
    case Amount: return Store(effect.Amount, ParseNumber<int>(text));
    case WholeAmount: return Store(effect.Amount, ParseWhole(text));
    case MonumentLevel: {
      const int level = ParseNumber<int>(text).value_or(0);
      // Level 0 or unreadable text becomes 1, and a level past the table becomes its last one; the
      // entry still counts as bad, because the result differs from what was written or from 0.
      effect.Amount = std::clamp<int>(level, 1, GameState::ATHENS_MONUMENT_GOLD.size());
      return effect.Amount == level;
    }
    case ModifierSlot: return Store(effect.Index, IndexInto<StatModifierType>(ParseNumber<int>(text)));
    case Specialist: return Store(effect.Index, IndexInto<SpecialStat>(ParseNumber<int>(text)));
    case WholeSpecialist: return Store(effect.Index, IndexInto<SpecialStat>(ParseWhole(text)));
    case FreeSlot: return Store(effect.Index, IndexInto<FreeSpecialist>(ParseNumber<int>(text)));
    case Category: return Store(effect.Index, IndexInto<StatCategory>(ParseNumber<int>(text)));
    case TradeKind: return Store(effect.Index, ParseNumber<int>(text));
    case AnyStat: effect.StatId = text; return std::ranges::count(StatIds::All, text) > 0;
    case Force: effect.StatId = text; return text == StatIds::Fleet || text == StatIds::Army;
    case District: effect.LocationId = text; return text != Effect::AllLocations;
    case Districts: effect.LocationId = text; return true;
    case OtherCity: effect.CityId = text; return true;
    case MaxFlag: return effect.RaisesLimit = text == "max";
    case SourceTag: {
      const auto tag = Split(text, ConstructionSeparator);
      // "of|farm_1" gives "farm_1"; the word before the bar isn't checked.
      if (tag.size() > 1) effect.SourceId = tag[1];
      return !effect.SourceId.empty();
    }
    case End: break;
  }
  return true;
}

bool IsRequired(Parameter kind) {
  using enum Parameter;
  // Leaving out one of the optional kinds is no fault, and End only fills the unused places of a
  // rule.
  return kind != End && kind != MonumentLevel && kind != SourceTag && kind != MaxFlag;
}

}  // namespace

Effect Effect::Parse(std::string_view text) {
  Effect effect;
  const auto entries = Split(text, Separator);
  if (!entries.empty()) effect.KeyName = entries.front();

  // An empty text leaves KeyName empty, which matches no rule and so ends as an unknown key.
  const auto* rule = std::ranges::find(EffectGrammar::Rules, effect.KeyName, &EffectGrammar::Rule::Name);
  if (rule == std::end(EffectGrammar::Rules)) {
    effect.Fault = "unknown key";
    return effect;
  }

  effect.Key = rule->Key;
  // Set beforehand, because an omitted level never reaches Read: "ares_monument" alone means level
  // 1.
  if (rule->Parameters.front() == Parameter::MonumentLevel) effect.Amount = 1;
  // Entry 0 is the key, so the parameters start at 1. Entries beyond those of the rule are
  // ignored.
  for (std::size_t position = 1; const Parameter kind : rule->Parameters) {
    if (position >= entries.size()) {
      if (IsRequired(kind)) effect.Fault = "too few parameters";
    } else if (!Read(effect, kind, entries[position])) {
      effect.Fault = "bad parameter '" + std::string(entries[position]) + "'";
    }
    ++position;
  }
  return effect;
}

}  // namespace halcyon
