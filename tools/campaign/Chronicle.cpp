/*
 * Follows one game from look to look and boils it down to a JSON summary and a CSV series. Observe
 * takes a snapshot with Look, the one step that reads the state of the running game in full, and
 * Note compares it with the previous snapshot to update the running totals. Facts and SeriesText
 * only format what has been gathered. Close looks once more before reporting, so that the last
 * state is counted.
 */
#include "Chronicle.h"

#include <fmt/format.h>

#include <algorithm>

#include "economy/StatSystem.h"
#include "economy/TreeSystem.h"
#include "events/GameEventSystem.h"
#include "state/GameState.h"
#include "world/DiplomacySystem.h"

namespace halcyon::campaign {
namespace {

// Where a float stat can no longer be read as an int.
constexpr float IntCap = 2147483648.0f;

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::ranges::find(list, item) != list.end();
}

// An empty tree counts as done, since all_of holds for an empty range.
template <typename T>
bool AllDone(const ContextList<T>& tree) {
  return std::ranges::all_of(tree, [](const T& level) { return IsDone(level); });
}

// A default-constructed JSON value is null, so something that never happened appears as null
// rather than as turn 0.
nlohmann::ordered_json TurnOrNull(const std::optional<int>& turn) {
  return turn ? nlohmann::ordered_json(*turn) : nlohmann::ordered_json();
}

}  // namespace

// Order carries meaning: within a run, a later quest proves the earlier ones met, and the last run
// must be the one of the world map, because InGreece tells the maps apart by it. Other city types
// get an empty chain, and so no quests in the report.
std::vector<QuestRun> Chronicle::HomeChain() {
  // ClassicAge waits for its turn, not for TradeRace; each world quest begins with the world map.
  switch (Home().CityType) {
    case CityType::Culture:
      return {{"UnionAttika", "DiplomacyAge", "TradeRace"}, {"ClassicAge", "UnionGreece"}, {"TradePartners"}};
    case CityType::War:
      return {{"SourceOfSlaves", "GreeceHegemon", "SpartaReforms", "GreeceConquest"}, {"RaidForSlaves"}};
    case CityType::Trade:
      return {{"UsefulConnections", "FirstPurchases", "CommercialFleet", "LuxuryLife", "BuyingGreece"},
              {"RiskyInvestments"}};
    default: return {};
  }
}

Glance Chronicle::Look(const std::vector<QuestRun>& chain) {
  const GameContext& game = Game();
  StatSystem& stats = Stats();
  Glance glance;
  glance.Turn = game.Turn.Value();
  glance.Built = game.CompletedConstructions.Value();
  glance.Researched = game.CompletedResearches.Value();
  glance.TechsDone = AllDone(State().Techs);
  glance.BuildingsDone = AllDone(State().Constructions);
  // Stops at the first stat at the cap, so the order of this list decides which is named when
  // several are there: population comes before gold.
  for (const StatContext* stat :
       {&stats.Population(), &stats.Production(), &stats.Culture(), &stats.Fleet(), &stats.Army(), &stats.Gold()}) {
    if (stat->CurValue.Value() >= IntCap) {
      glance.AtCap = stat->Model().Id;
      break;
    }
  }
  glance.WorldOpened = game.IsWorldOpened();
  glance.RomeDivided = game.IsRomeDivided;
  glance.Eastern = game.IsBizantia.Value();
  if (const auto* events = GameSystem::TryGet<GameEventSystem>()) {
    for (const QuestRun& run : chain) {
      for (const std::string& quest : run) {
        if (events->IsEventStarted(quest)) glance.Quests.push_back(quest);
      }
    }
  }
  for (const CityContext& city : State().Cities) {
    if (city.Model().Id == Home().Id || !city.Unlocked.Value()) continue;
    const std::string& id = city.Model().Id;
    if (city.InAlliance()) glance.Allies.push_back(id);
    // A colony goes into one list at most, and buying comes first: with a BuyLevel of 1 it counts
    // as bought, whatever its ConquerLevel. Alliance and trade are judged separately, so the same
    // city may be in those lists too.
    if (city.IsColony() && city.BuyLevel.Value() > 0) {
      glance.Bought.push_back(id);
    } else if (city.IsColony() && city.ConquerLevel.Value() >= DiplomacySystem::ConqueredLevel) {
      glance.Conquered.push_back(id);
    }
    if (city.TradeType != TradeType::None) glance.Trading.push_back(id);
  }
  glance.Population = stats.Population().CurValue.Value();
  glance.Income = stats.Gold().Growth.Value();
  glance.Army = stats.Army().CurValue.Value();
  return glance;
}

void Chronicle::Observe() {
  // Fetched at the first look rather than at construction, since it depends on the home city of
  // the game being played.
  if (_chain.empty()) _chain = HomeChain();
  Note(Look(_chain));
}

void Chronicle::Note(const Glance& glance) {
  if (_last && glance.Turn > _last->Turn) {
    const bool busy = glance.Built > _last->Built || glance.Researched > _last->Researched;
    // One verdict covers all turns since the last look. From turn 10 to 13 with nothing new built
    // or researched, the streak grows by 3; with anything new it falls to 0. Turns from QuietUntil
    // on are left out.
    for (int turn = _last->Turn; turn < glance.Turn && turn < QuietUntil; ++turn) {
      _quiet = busy ? 0 : _quiet + 1;
      _longestQuiet = std::max(_longestQuiet, _quiet);
    }
  }

  // A quest that stopped running was met, unless Rome's division called off the quests in Greece meanwhile.
  const bool divided = glance.RomeDivided && !(_last && _last->RomeDivided);
  // The division excuses missing quests only in the look that first sees it, and only those
  // outside the last run; a world quest that vanishes in that same look still counts as met.
  if (_last) {
    for (const std::string& quest : _last->Quests) {
      if (!Contains(glance.Quests, quest) && !(divided && InGreece(quest))) Complete(quest);
    }
  }
  // A quest running means that those before it in its run were met, even between two looks.
  for (const QuestRun& run : _chain) {
    for (auto quest = run.begin(); quest != run.end(); ++quest) {
      if (Contains(glance.Quests, *quest) || _completed.contains(*quest)) {
        // The range stops short of the quest itself: with SpartaReforms running, SourceOfSlaves
        // and GreeceHegemon are completed but SpartaReforms is not. Repeating this at each look is
        // harmless, as the completed quests are a set.
        std::for_each(run.begin(), quest, [&](const std::string& earlier) { Complete(earlier); });
      }
    }
  }

  // These milestones keep the turn of the first look that saw them; later looks never overwrite
  // it.
  if (glance.TechsDone && !_techsDone) _techsDone = glance.Turn;
  if (glance.BuildingsDone && !_buildingsDone) _buildingsDone = glance.Turn;
  if (!glance.AtCap.empty() && !_capTurn) {
    _capTurn = glance.Turn;
    _capStat = glance.AtCap;
  }
  if (glance.WorldOpened && !_worldTurn) {
    _worldTurn = glance.Turn;
    // How the world opened is fixed at this look, so a division of Rome seen later does not change
    // the reported way.
    _worldByRome = glance.RomeDivided;
    _eastern = glance.Eastern;
  }

  // The two maps have cities of the same name.
  const std::string map = glance.WorldOpened ? "world:" : "greece:";
  const auto add = [&](std::set<std::string>& into, const std::vector<std::string>& ids) {
    // Sets that only grow: a city seen in ten looks counts once, and an ally lost later still
    // counts. The same id on both maps makes two entries.
    for (const std::string& id : ids) into.insert(map + id);
  };
  add(_allied, glance.Allies);
  add(_conquered, glance.Conquered);
  add(_bought, glance.Bought);
  add(_traded, glance.Trading);

  const SeriesPoint point{glance.Turn, glance.Population, glance.Income, glance.Army};
  // Keeps one row a turn, with the latest figures, so the extra look in Close adds no duplicate
  // when the turn has not moved on.
  if (!_series.empty() && _series.back().Turn == glance.Turn) {
    _series.back() = point;
  } else {
    _series.push_back(point);
  }
  // Has to come last, because the comparisons above need the previous look.
  _last = glance;
}

nlohmann::ordered_json Chronicle::Close() {
  Observe();
  return Facts();
}

nlohmann::ordered_json Chronicle::Facts() const {
  // Stays null in the report until the world map has been seen open.
  nlohmann::ordered_json world;
  if (_worldTurn) {
    world = {{"turn", *_worldTurn}, {"way", _worldByRome ? "rome" : "quests"}, {"eastern", _eastern}};
  }
  // Made an object explicitly, so that an empty chain is written as {} and not as null.
  nlohmann::ordered_json quests = nlohmann::ordered_json::object();
  for (const QuestRun& run : _chain) {
    for (const std::string& quest : run) quests[quest] = _completed.contains(quest);
  }
  nlohmann::ordered_json cap;
  if (_capTurn) cap = {{"turn", *_capTurn}, {"stat", _capStat}};
  return {
      {"world", world},
      {"quests", quests},
      {"quiet", _longestQuiet},
      {"techs_done", TurnOrNull(_techsDone)},
      {"buildings_done", TurnOrNull(_buildingsDone)},
      {"cap", cap},
      {"style",
       {{"allied", _allied.size()},
        {"conquered", _conquered.size()},
        {"bought", _bought.size()},
        {"traded", _traded.size()}}},
  };
}

std::string Chronicle::SeriesText() const {
  std::string text = "turn,population,income,army\n";
  for (const SeriesPoint& point : _series) {
    text += fmt::format("{},{},{},{}\n", point.Turn, point.Population, point.Income, point.Army);
  }
  return text;
}

// With an empty chain the first test answers true, which also keeps back() from being called on an
// empty vector.
bool Chronicle::InGreece(const std::string& quest) const {
  // The last run is the quest of the world map.
  return _chain.empty() || !Contains(_chain.back(), quest);
}

void Chronicle::Complete(const std::string& quest) { _completed.insert(quest); }

}  // namespace halcyon::campaign
