#include "scenarios/Trials.h"

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

#include "scenarios/EventPatterns.h"
#include "services/AchievementsSystem.h"
#include "services/SoundSystem.h"

namespace halcyon {
namespace {

constexpr Per<Trial, const char*> Achievements{{{"achiv1ach", "achiv2ach", "achiv3ach", "achiv4ach", "achiv7ach",
                                                 "achiv6ach", "achiv8ach", "achiv9ach", "achiv10ach"}}};

// The civilisation points of a trial on Normal.
constexpr Per<Trial, int> CivPoints{{{1, 1, 1, 1, 5, 6, 7, 8, 9}}};

// What a failed trial did to a city of each type. Some trials have no words for a type beyond these three.
struct FailureKeys {
  const char* Culture;
  const char* Trade;
  const char* War;
  const char* Other;
};
constexpr Per<Trial, FailureKeys> Failures{{{
    {"event_125_descr_4", "event_125_descr_4", "event_125_descr_4", "event_125_descr_4"},
    {"event_125_descr_5", "event_125_descr_100", "event_125_descr_6", nullptr},
    {"event_125_descr_7", "event_125_descr_201", "event_125_descr_8", nullptr},
    {"event_125_descr_9", "event_125_descr_18", "event_125_descr_10", "event_125_descr_10"},
    {"event_125_descr_11", "event_125_descr_11", "event_125_descr_11", "event_125_descr_11"},
    {"event_125_descr_12", "event_125_descr_202", "event_125_descr_13", nullptr},
    {"event_125_descr_14", "event_125_descr_203", "event_125_descr_15", nullptr},
    {"event_125_descr_16", "event_125_descr_16", "event_125_descr_204", "event_125_descr_16"},
    {"event_125_descr_17", "event_125_descr_17", "event_125_descr_17", "event_125_descr_17"},
}}};

const char* FailureKey(Trial trial, CityType type) {
  const FailureKeys& keys = Failures[trial];
  switch (type) {
    case CityType::Culture: return keys.Culture;
    case CityType::Trade: return keys.Trade;
    case CityType::War: return keys.War;
    default: return keys.Other;
  }
}

// Trials after which the city may not have survived at all.
bool CanDestroyCity(Trial trial) { return trial == Trial::Dorians || trial == Trial::Huns || trial == Trial::Plague; }

constexpr const char* Placeholder = "NOT IMPLEMENTED";

// The trials reported in the game in hand whose reports have not opened yet, oldest first. Window requests are not
// saved, so neither are these: a load or a new game starts without them.
class PendingReports {
 public:
  void Add(Trial trial) {
    Refresh();
    _trials.push_back(trial);
  }
  std::optional<Trial> Take() {
    Refresh();
    if (_trials.empty()) return std::nullopt;
    const Trial trial = _trials.front();
    _trials.pop_front();
    return trial;
  }

 private:
  void Refresh() {
    if (_game.lock() == GameState::Current()) return;
    _game = GameState::Current();
    _trials.clear();
  }

  std::weak_ptr<GameState> _game;
  std::deque<Trial> _trials;
};

PendingReports& Pending() {
  static PendingReports pending;
  return pending;
}

std::optional<Trial> ToTrial(int index) {
  if (!IsInRange<Trial>(index - 1)) return std::nullopt;
  return static_cast<Trial>(index - 1);
}

}  // namespace

void ReportTrial(Trial trial, TrialOutcome outcome) {
  Game().TrialStatus[trial] = outcome;
  Blackboard().TrialIndex = static_cast<int>(trial) + 1;
  Pending().Add(trial);
  EventSystem().ShowEventInQueue("TrialsResult");
}

EventWindow TrialsResult::ShowEffect() const {
  _trialWin = false;
  EventText text{Placeholder, Placeholder};
  std::optional<Trial> trial = Pending().Take();
  if (!trial) trial = ToTrial(Blackboard().TrialIndex);
  if (!trial) {
    Log::Error("Trial not implemented: " + std::to_string(Blackboard().TrialIndex));
  } else if (Game().TrialStatus[*trial] == TrialOutcome::Failed) {
    text = Failed(*trial);
  } else if (Game().TrialStatus[*trial] == TrialOutcome::Won) {
    text = Won(*trial);
  }
  Sounds().PlayEventSound(_trialWin ? EventType::Positive : EventType::Negative);
  Sounds().PlaySoundEventComplete();
  return {text.Title, text.Text};
}

EventText TrialsResult::Failed(Trial trial) const {
  const char* key = FailureKey(trial, Home().CityType);
  if (!key) return {BadNews("event_125_title_2"), Placeholder};
  const bool perished = CanDestroyCity(trial) && Stats().Population().CurValue.Value() <= 1;
  const std::string first = Text(perished ? "event_125_descr_3" : "event_125_descr_2");
  return {BadNews("event_125_title_2"), first + " " + Text(key)};
}

EventText TrialsResult::Won(Trial trial) const {
  AchievementsSystem::Unlock(Achievements[trial]);
  GameContext& game = Game();
  const bool firstTime = !std::exchange(game.TrialReward[trial], true);
  return GenerateTrialCompleted(firstTime ? CivPoints[trial] : 0);
}

EventText TrialsResult::GenerateTrialCompleted(int points) const {
  GameContext& game = Game();
  _trialWin = true;
  switch (game.Difficulty) {
    case DifficultyLevel::Easy: points /= 2; break;
    case DifficultyLevel::Hard: points = SafeMultiply(points, 2); break;
    case DifficultyLevel::Normal: break;
  }
  game.CivPoints = SafeAdd(game.CivPoints, points);
  // The points to spend at the end are told when there are any: a trial pays them once.
  std::string text = Text("event_125_descr", game.TrialScore());
  if (points > 0) text += "\n" + Text("event_civ_points", Texts().ToModifier(static_cast<float>(points)));
  return {GoodNews("event_125_title"), LocalizationSystem::ReplaceTags(text)};
}

}  // namespace halcyon
