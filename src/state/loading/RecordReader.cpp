/*
 * Turns single TOML values into the types that records are made of, such as sprites, map objects,
 * enums, colours, points and effects. A value that does not fit ends in TomlValue::Fail, which
 * throws with the file and line, so the code after each check can rely on the check having passed.
 */
#include "state/loading/RecordReader.h"

#include <fmt/format.h>

#include <algorithm>

namespace halcyon {
namespace {

constexpr std::string_view Motions[] = {"bob", "flicker", "work", "drift", "glide", "leap", "sway"};

// The names must stand in the order of the enum, whose values must run from 0 without gaps,
// because the position becomes the value: "Trade" is the fifth name of CityType and gives 4. The
// assertion catches a wrong count, not a wrong order.
template <typename Enum, typename... Names>
Enum ReadEnum(const TomlValue& value, Names... names) {
  static_assert(sizeof...(names) == CountOf<Enum>);
  return static_cast<Enum>(ReadChoice(value, std::array{std::string_view(names)...}));
}

}  // namespace

// The suffix is added before the check, so it is the full name that must exist.
Sprite RecordReader::Picture(const TomlValue& value, const std::string& suffix) const {
  const Sprite sprite{value.Text() + suffix};
  if (!sprite.FindFile(_dataFolder)) value.Fail("there is no picture '" + sprite.Name + "'");
  return sprite;
}

MapObject RecordReader::ReadMapObject(const TomlValue& table) const {
  // Both fields may be left out: the depth is then 0 and the motion empty.
  const TomlValue* depth = table.Find("Depth");
  const TomlValue* motion = table.Find("Motion");
  return {.AddSprite = Picture(table["Picture"]),
          .Bounds = {table["X"].Float(), table["Y"].Float(), table["Width"].Float(), table["Height"].Float()},
          .Depth = depth ? depth->Int() : 0,
          .Motion = std::string(motion ? Motions[ReadChoice(*motion, Motions)] : "")};
}

std::size_t ReadChoice(const TomlValue& value, std::span<const std::string_view> choices) {
  const auto found = std::ranges::find(choices, value.Text());
  if (found == choices.end()) value.Fail(fmt::format("'{}' is none of {}", value.Text(), fmt::join(choices, ", ")));
  // The result is below the number of choices, so a caller can index the same list with it.
  return static_cast<std::size_t>(found - choices.begin());
}

CityType ReadCityType(const TomlValue& value) {
  return ReadEnum<CityType>(value, "None", "War", "Culture", "Mega", "Trade", "Production");
}

ConstructionGroup ReadConstructionGroup(const TomlValue& value) {
  return ReadEnum<ConstructionGroup>(value, "None", "Population", "Food", "Sea", "Production", "Culture", "Gold",
                                     "Army", "Defense");
}

StatModifierType ReadStatModifierType(const TomlValue& value) {
  return ReadEnum<StatModifierType>(value, "None", "FromLocationFields", "FromLocationHarbor", "FromLocationCenter",
                                    "FromLocationProduction", "FromLocationGold", "FromEvents", "FromExploring",
                                    "FromDefaults", "FromLocationCulture", "FromColony", "FromTrade", "FromTradeCost",
                                    "FromTaxes", "FromLocationArmy");
}

Color ReadColor(const TomlValue& value) {
  const auto color = Color::Parse(value.Text());
  if (!color) value.Fail("'" + value.Text() + "' is not a colour");
  return *color;
}

Point ReadPoint(const TomlValue& value) {
  // Exactly two numbers, whole or not: [3, 4.5] gives X 3 and Y 4.5.
  const auto pair = value.List(2);
  return {pair[0].Float(), pair[1].Float()};
}

Effect ReadEffect(const TomlValue& value) {
  Effect effect = Effect::Parse(value.Text());
  // Parse reports a bad text through the effect itself; here it becomes an error with a place in
  // the file.
  if (!effect.IsValid()) value.Fail("invalid effect '" + value.Text() + "': " + effect.Fault);
  return effect;
}

}  // namespace halcyon
