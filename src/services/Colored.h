#pragma once

#include <string>
#include <string_view>

namespace halcyon {

// The colour in which texts tell good from bad, and a met condition from an unmet one.
inline const char* ColorWord(bool good) { return good ? "green" : "red"; }

inline std::string Colored(std::string_view color, std::string_view text) {
  return std::string("<color=").append(color).append(">").append(text).append("</color>");
}

}  // namespace halcyon
