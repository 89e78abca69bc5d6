#pragma once

#include <stdexcept>
#include <string>

namespace halcyon {

// A fault in the game's data files. It reads "file:line: reason".
class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& file, unsigned line, const std::string& reason)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + reason) {}
};

}  // namespace halcyon
