#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Arguments.h"
#include "platform/Broadcast.h"

namespace halcyon::campaign {

// The one line a game: who played what, how far, and how it ended.
nlohmann::ordered_json Summary(const Options& options, std::uint32_t seed, std::string_view result);

// What a game that ended so fell short of, if anything.
std::optional<std::string> MissedExpectation(Expectation expect, std::string_view result);

// The turn's stats and the events started, for standard error.
std::string TraceLine();

// The first stat or figure of the game that is not a finite number, by name.
std::optional<std::string> FindNonFinite();

// Hears the game's errors and missing texts. Events not written yet are let pass.
class FaultWatch {
 public:
  FaultWatch();

  // The faults heard since the last call.
  std::vector<std::string> Take();

 private:
  void Hear(std::string fault);

  std::vector<std::string> _faults;
  Subscription _log;
  Subscription _texts;
};

}  // namespace halcyon::campaign
