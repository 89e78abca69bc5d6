/*
 * Puts the running game into words for whoever runs the campaign: a JSON summary, a trace line, a
 * missed expectation, or the name of a broken number. The summary, the trace and the number check
 * read the game's shared state, so they need a game in place. How a game ended arrives as a word,
 * which decides victory, grade and score. FaultWatch stands apart and gathers messages from the
 * log and the localization as they occur.
 */
#include "Report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <ranges>

#include "economy/StatSystem.h"
#include "events/GameEventSystem.h"
#include "events/Goals.h"
#include "platform/Log.h"
#include "scenarios/EventRecords.h"
#include "services/LocalizationSystem.h"
#include "state/GameState.h"

namespace halcyon::campaign {
namespace {

// The order here is the order of the trace line, and decides which broken stat is found first.
std::vector<StatContext*> SixStats() {
  StatSystem& stats = Stats();
  return {&stats.Population(), &stats.Production(), &stats.Culture(), &stats.Fleet(), &stats.Army(), &stats.Gold()};
}

template <typename T>
std::optional<std::string> NonFinite(std::string_view name, const T& field) {
  // An infinite value under the name "a.b" gives "a.b is inf".
  const auto fault = [&](float value) { return std::optional(fmt::format("{} is {}", name, value)); };
  // The field's type picks the branch at compile time: plain floating-point numbers, float
  // properties and ranges of floating-point numbers are checked. Fields of other types pass as
  // having no fault.
  if constexpr (std::floating_point<T>) {
    if (!std::isfinite(field)) return fault(field);
  } else if constexpr (std::same_as<T, ContextProperty<float>>) {
    if (!std::isfinite(field.Value())) return fault(field.Value());
  } else if constexpr (std::ranges::range<T>) {
    if constexpr (std::floating_point<std::ranges::range_value_t<T>>) {
      for (const auto value : field) {
        if (!std::isfinite(value)) return fault(value);
      }
    }
  }
  return std::nullopt;
}

template <typename T>
std::optional<std::string> FirstNonFinite(const T& saved, std::string_view owner) {
  std::optional<std::string> found;
  // The visit cannot be stopped from here, so later fields are skipped once a fault is found.
  saved.VisitSaved([&](std::string_view name, const auto& field) {
    if (!found) found = NonFinite(fmt::format("{}.{}", owner, name), field);
  });
  return found;
}

bool IsWin(std::string_view result) { return result == "time" || result == "domination"; }

// 5 for the best medal, 0 without a victory.
int Grade(std::string_view result) { return IsWin(result) ? Goals::WinGrade(Game()) : 0; }

}  // namespace

nlohmann::ordered_json Summary(const Options& options, std::uint32_t seed, std::string_view result) {
  const GameContext& game = Game();
  nlohmann::ordered_json trials = nlohmann::ordered_json::array();
  for (const TrialOutcome outcome : game.TrialStatus) trials.push_back(static_cast<int>(outcome));
  return {
      {"city", Home().Id},
      {"difficulty", NameOf(game.Difficulty)},
      {"paradigm", game.SelectedParadigm->Id},
      {"player", NameOf(options.Player)},
      {"seed", seed},
      {"turn", game.Turn.Value()},
      {"result", result},
      {"trials", trials},
      {"score", Goals::Score(game, IsWin(result), Grade(result))},
      {"grade", Grade(result)},
      {"population", SafeFloorToInt(Stats().Population().CurValue.Value())},
  };
}

std::optional<std::string> MissedExpectation(Expectation expect, std::string_view result) {
  if (expect == Expectation::Survive && result == "defeat") return "expected to survive, but was defeated";
  // Stricter than IsWin: a game that ends with "time" counts as won in the summary, yet misses
  // this expectation.
  if (expect == Expectation::Win && result != "domination") {
    return "expected to win by domination, but the result is " + std::string(result);
  }
  return std::nullopt;
}

std::string TraceLine() {
  std::string line = fmt::format("turn {}:", Game().Turn.Value());
  for (const StatContext* stat : SixStats()) {
    // A value of 120.4 that shrinks by 2.5 prints as "120 (-2.5)"; growth carries its sign even
    // when positive.
    line += fmt::format(" {} {:.0f} ({:+.1f})", stat->Model().Id, stat->CurValue.Value(), stat->Growth.Value());
  }
  // Without an event system the part about events is left out, while a system with no active
  // events prints "none".
  if (const auto* events = GameSystem::TryGet<GameEventSystem>()) {
    const std::vector<std::string> active = events->ActiveEvents();
    line += " | events:";
    for (const std::string& event : active) line += " " + event + ";";
    if (active.empty()) line += " none";
  }
  return line;
}

std::optional<std::string> FindNonFinite() {
  for (const StatContext* stat : SixStats()) {
    if (auto found = FirstNonFinite(*stat, stat->Model().Id)) return found;
  }
  return FirstNonFinite(Game(), "game");
}

// Both callbacks keep a pointer to this object, so it must stay in place while they are
// subscribed. The list of faults is declared before the subscriptions and so exists before either
// can call.
FaultWatch::FaultWatch()
    : _log(Log::Subscribe([this](LogType type, std::string_view message) {
        if (type == LogType::Error) Hear(std::string(message));
      })),
      _texts(LocalizationSystem::OnFault([this](TextFault fault, std::string_view key) {
        Hear((fault == TextFault::MissingKey ? "missing text: " : "text does not format: ") + std::string(key));
      })) {}

// The exchange leaves an empty list behind, so the next call starts afresh.
std::vector<std::string> FaultWatch::Take() { return std::exchange(_faults, {}); }

void FaultWatch::Hear(std::string fault) { _faults.push_back(std::move(fault)); }

}  // namespace halcyon::campaign
