/*
 * Turns the command line into Options in two stages: one pass reads each option and its value,
 * then a series of checks rejects combinations that do not fit together. Every rejection goes
 * through Fail, which throws ArgumentError with the text to show. The name tables serve both
 * directions, from word to enumerator while parsing and from enumerator back to word in NameOf.
 */
#include "Arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace halcyon::campaign {
namespace {

constexpr std::array Cities{"athens", "sparta", "corinth"};
constexpr std::array<std::pair<std::string_view, DifficultyLevel>, 3> Difficulties{
    {{"easy", DifficultyLevel::Easy}, {"normal", DifficultyLevel::Normal}, {"hard", DifficultyLevel::Hard}}};
constexpr std::array<std::pair<std::string_view, PlayerKind>, 3> Players{
    {{"idle", PlayerKind::Idle}, {"random", PlayerKind::Random}, {"careful", PlayerKind::Careful}}};
// Expectation::Nothing has no word here; it is what remains when --expect is not given.
constexpr std::array<std::pair<std::string_view, Expectation>, 2> Expectations{
    {{"survive", Expectation::Survive}, {"win", Expectation::Win}}};

// Marked noreturn so that callers can go on as if the check had passed; the format string is
// checked against its arguments at compile time.
template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> message, Args&&... args) {
  throw ArgumentError(fmt::format(message, std::forward<Args>(args)...));
}

// Matches the whole word, case included. Callers name T themselves, because it cannot be deduced
// through the conversion from array to span.
template <typename T>
T Choose(std::string_view option, std::string_view value, std::span<const std::pair<std::string_view, T>> names) {
  const auto found = std::ranges::find(names, value, &std::pair<std::string_view, T>::first);
  if (found == names.end()) Fail("unknown value for {}: {}", option, value);
  return found->second;
}

// Accepts a value only if the number fills it entirely: "12x" stops at the x, so end falls short,
// while an empty value, a leading space or a plus sign is an error. A number too large for T is
// refused too, as 4294967296 is for the 32-bit seed. T is deduced from least when the caller does
// not name it.
template <typename T>
T Number(std::string_view option, std::string_view value, T least) {
  T number{};
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size() || number < least) {
    Fail("{} wants a whole number of at least {}, not {}", option, least, value);
  }
  return number;
}

}  // namespace

Options ParseArguments(std::span<const std::string_view> arguments) {
  Options options;
  bool hasCity = false;
  bool hasDifficulty = false;
  bool hasPlayer = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view option = arguments[i];
    // Moves i past the value it returns, so each branch must call it exactly once. The next
    // argument is taken whatever it looks like: "--seed --games" tries to read "--games" as the
    // seed and fails.
    const auto value = [&] {
      if (i + 1 == arguments.size()) Fail("{} wants a value", option);
      return arguments[++i];
    };
    if (option == "--city") {
      const std::string_view city = value();
      if (std::ranges::find(Cities, city) == Cities.end()) Fail("unknown value for --city: {}", city);
      options.City = city;
      // Difficulty and Player have defaults in Options, so flags are needed to tell a given option
      // from an absent one.
      hasCity = true;
    } else if (option == "--difficulty") {
      options.Difficulty = Choose<DifficultyLevel>(option, value(), Difficulties);
      hasDifficulty = true;
    } else if (option == "--player") {
      options.Player = Choose<PlayerKind>(option, value(), Players);
      hasPlayer = true;
    } else if (option == "--paradigm") {
      options.Paradigm = value();
    } else if (option == "--seed") {
      options.Seed = Number<std::uint32_t>(option, value(), 0);
    } else if (option == "--games") {
      options.Games = Number(option, value(), 1);
    } else if (option == "--from") {
      options.From = value();
    } else if (option == "--until") {
      options.Until = Number(option, value(), 1);
    } else if (option == "--turns") {
      options.Turns = Number(option, value(), 1);
    } else if (option == "--save") {
      // A bare name has no folder for the file to be written beside.
      options.Save = std::filesystem::absolute(value());
    } else if (option == "--series") {
      options.Series = std::filesystem::absolute(value());
    } else if (option == "--expect") {
      options.Expect = Choose<Expectation>(option, value(), Expectations);
    } else if (option == "--reload") {
      options.Reload = true;
    } else if (option == "--rebuild") {
      options.Rebuild = true;
    } else if (option == "--play-on") {
      options.PlayOn = true;
    } else if (option == "--trace") {
      options.Trace = true;
    } else if (option == "--allow-non-finite") {
      options.AllowNonFinite = true;
    } else if (option == "--help") {
      options.Help = true;
      // Returns before the checks below, so --help works without --player. An error in an argument
      // before it has already been thrown.
      return options;
    } else {
      Fail("unknown argument: {}", option);
    }
  }

  // Checked after the loop, so the order of the options on the command line does not matter.
  if (!hasPlayer) Fail("--player is missing");
  if (options.From) {
    // A save already holds its city, its difficulty and its paradigm.
    if (hasCity || hasDifficulty || options.Paradigm)
      Fail("--from takes the city, difficulty and paradigm from the save");
  } else {
    if (!hasCity) Fail("--city is missing");
    if (!hasDifficulty) Fail("--difficulty is missing");
  }
  // Games is 1 by default, so an explicit "--games 1" passes here as well.
  if (options.Save && options.Games > 1) Fail("--save writes one game, so it takes no --games");
  if (options.Series && options.Games > 1) Fail("--series writes one game, so it takes no --games");
  if (options.Reload && options.Rebuild) Fail("--reload already builds the scene anew, so it takes no --rebuild");
  // Tests whether the options were given, not their numbers; either one is enough.
  if (options.PlayOn && !options.Until && !options.Turns)
    Fail("--play-on plays on to a turn, so it wants --until or --turns");
  if (options.Expect != Expectation::Nothing && (options.Until || options.Turns))
    Fail("--expect judges whole games, so it takes no --until or --turns");
  return options;
}

// The search result is dereferenced unchecked, so every level passed in needs a row in
// Difficulties. The view returned points at a literal and stays valid.
std::string_view NameOf(DifficultyLevel difficulty) {
  return std::ranges::find(Difficulties, difficulty, &std::pair<std::string_view, DifficultyLevel>::second)->first;
}

std::string_view NameOf(PlayerKind player) {
  return std::ranges::find(Players, player, &std::pair<std::string_view, PlayerKind>::second)->first;
}

}  // namespace halcyon::campaign
