#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "state/Enums.h"

namespace halcyon::campaign {

enum class PlayerKind { Idle, Random, Careful };
// What a game must reach for the program to exit with 0: anything, no defeat, or a win by domination.
enum class Expectation { Nothing, Survive, Win };

struct Options {
  std::string City;
  DifficultyLevel Difficulty = DifficultyLevel::Normal;
  PlayerKind Player = PlayerKind::Idle;
  std::optional<std::string> Paradigm;
  std::uint32_t Seed = 1;
  int Games = 1;
  std::optional<std::filesystem::path> From;
  std::optional<int> Until;
  // Turns to end before stopping, wherever the game began.
  std::optional<int> Turns;
  std::optional<std::filesystem::path> Save;
  std::optional<std::filesystem::path> Series;
  Expectation Expect = Expectation::Nothing;
  bool Reload = false;
  // Builds the scene anew before every turn, from the game in memory: --reload without the save between.
  bool Rebuild = false;
  // Closes the final screen, as a player may, and plays on to the turn of --until or --turns.
  bool PlayOn = false;
  bool Trace = false;
  // A number that is no longer finite is let pass, so that a damaged save can be played on under the sanitizers.
  bool AllowNonFinite = false;
  // Only the usage is wanted.
  bool Help = false;
};

// What the program says before it exits with 2.
class ArgumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::string_view Usage =
    "usage: halcyon-campaign --city athens|sparta|corinth --difficulty easy|normal|hard --player idle|random|careful\n"
    "                        [--paradigm ID] [--seed N] [--games N] [--from SAVE] [--until TURN] [--turns N]\n"
    "                        [--save FILE] [--reload|--rebuild] [--play-on] [--trace] [--series FILE]\n"
    "                        [--expect survive|win] [--allow-non-finite]";

// The arguments after the program's name. Throws ArgumentError.
Options ParseArguments(std::span<const std::string_view> arguments);

std::string_view NameOf(DifficultyLevel difficulty);
std::string_view NameOf(PlayerKind player);

}  // namespace halcyon::campaign
