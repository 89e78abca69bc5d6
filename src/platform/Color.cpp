/*
 * Converts colours between HTML text and three bytes, leaving the reading to Qt.
 */
#include "platform/Color.h"

#include <fmt/core.h>

#include <QColor>

namespace halcyon {

std::optional<Color> Color::Parse(std::string_view html) {
  const QColor color = QColor::fromString(QUtf8StringView(html));
  if (!color.isValid()) return std::nullopt;
  const auto byte = [](int channel) { return static_cast<std::uint8_t>(channel); };
  // Any alpha is dropped: Qt reads "#80FF0000" as half-transparent red, which becomes plain red
  // here.
  return Color{byte(color.red()), byte(color.green()), byte(color.blue())};
}

std::string Color::ToHtml() const { return fmt::format("#{:02X}{:02X}{:02X}", Red, Green, Blue); }

}  // namespace halcyon
