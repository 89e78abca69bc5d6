#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace halcyon::campaign {

// What one look at the game at the start of a turn sees.
struct Glance {
  int Turn = 0;
  // Buildings and technologies completed so far, however they came.
  int Built = 0;
  int Researched = 0;
  bool TechsDone = false;
  bool BuildingsDone = false;
  // The first of the six stats that sits at the cap of an int, or nothing.
  std::string AtCap;
  bool WorldOpened = false;
  bool RomeDivided = false;
  bool Eastern = false;
  // The quests of the city's chain that run.
  std::vector<std::string> Quests;
  // The other cities of the map by what they are to the player.
  std::vector<std::string> Allies;
  std::vector<std::string> Conquered;
  std::vector<std::string> Bought;
  std::vector<std::string> Trading;
  float Population = 0;
  float Income = 0;
  float Army = 0;
};

// Quests in the order of their chain, each started as the one before it ends. A city's chain is several such runs.
using QuestRun = std::vector<std::string>;

// One turn's line of the series.
struct SeriesPoint {
  int Turn;
  float Population;
  float Income;
  float Army;
};

// Watches a game once a turn and keeps what a balance check asks of it: the way to the world map, the quests done,
// the longest stretch without building or research, when the trees were finished or a stat hit the cap, and which
// cities were won over in which way.
class Chronicle {
 public:
  // Until this turn a stretch without building or research counts.
  static constexpr int QuietUntil = 260;

  // Without a chain, the home city's is taken at the first look.
  explicit Chronicle(std::vector<QuestRun> chain = {}) : _chain(std::move(chain)) {}

  // Looks at the running game.
  void Observe();
  void Note(const Glance& glance);

  // The facts for the summary line, after a last look at the game.
  nlohmann::ordered_json Close();
  nlohmann::ordered_json Facts() const;
  const std::vector<SeriesPoint>& Series() const { return _series; }
  // The series as CSV: turn, population, gold income, army.
  std::string SeriesText() const;

  // The chain of quests of the home city.
  static std::vector<QuestRun> HomeChain();
  static Glance Look(const std::vector<QuestRun>& chain);

 private:
  bool InGreece(const std::string& quest) const;
  void Complete(const std::string& quest);

  std::vector<QuestRun> _chain;
  std::optional<Glance> _last;
  std::set<std::string> _completed;
  int _quiet = 0;
  int _longestQuiet = 0;
  std::optional<int> _techsDone;
  std::optional<int> _buildingsDone;
  std::optional<int> _capTurn;
  std::string _capStat;
  std::optional<int> _worldTurn;
  bool _worldByRome = false;
  bool _eastern = false;
  std::set<std::string> _allied;
  std::set<std::string> _conquered;
  std::set<std::string> _bought;
  std::set<std::string> _traded;
  std::vector<SeriesPoint> _series;
};

}  // namespace halcyon::campaign
