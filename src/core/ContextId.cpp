/*
 * Makes a random identity for each new context and spells it out as text.
 */
#include "core/ContextId.h"

#include <fmt/core.h>

#include "platform/Random.h"

namespace halcyon {

ContextId::ContextId() {
  constexpr int ByteValues = 256;
  for (std::uint8_t& byte : _guid) byte = static_cast<std::uint8_t>(Random::Decoration().Range(0, ByteValues));
}

std::string ContextId::ToString() const {
  constexpr int Hyphen = -1;
  std::string text;
  // Stored bytes 78 56 34 12 at the front come out as "12345678".
  for (const int index : {3, 2, 1, 0, Hyphen, 5, 4, Hyphen, 7, 6, Hyphen, 8, 9, Hyphen, 10, 11, 12, 13, 14, 15}) {
    text += index == Hyphen ? "-" : fmt::format("{:02x}", _guid[index]);
  }
  return text;
}

}  // namespace halcyon
