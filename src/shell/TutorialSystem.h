#pragma once

#include <limits>
#include <string>
#include <vector>

#include "ports/ITutorial.h"
#include "shell/ITutorialScreen.h"
#include "state/Enums.h"

namespace halcyon {

struct TutorialHint {
  // The name of its cloud.
  std::string Id;
  // Where the central window stands for it, in shares of the room between the bars.
  Point Position;
  bool Achieved = false;
  // A reminder's cloud; nothing for a hint that is only ever central.
  IHintView* View = nullptr;
  int TurnShown = -1;
};

// The hints of the first twenty turns. Menus, the turn and the events call its hooks, and each hook decides from the
// game which hints to show, hide or mark as done. Hint n says the text "tutorial_hint_n". Only the reminders about
// hunger, a full city and a full army also help a player who plays without the tutorial.
class TutorialSystem final : public GameSystem, public ITutorial {
 public:
  static constexpr int ADD_FOOD_SLIDER = 1;
  // Reminders of the city's population: it falls, the city is full, it grows slowly.
  static constexpr int POPULATION_FALLS = 2;
  static constexpr int POPULATION_FULL = 3;
  static constexpr int POPULATION_SLOW = 4;
  static constexpr int FIRST_QUEST = 5;
  static constexpr int END_TURN_BUTTON = 6;
  static constexpr int END_TURN_MESSAGE = 7;
  static constexpr int NEW_RESEARCHES = 8;
  static constexpr int NEW_CONSTRUCTIONS = 9;
  // The diplomacy button's reminder, for all its name.
  static constexpr int NEW_REGIONS = 10;
  // The regions button's reminder.
  static constexpr int NEW_CITIES = 11;
  static constexpr int TECHS_WELCOME = 12;
  static constexpr int TECHS_SELECT_1 = 13;
  static constexpr int TECHS_SELECT_2 = 14;
  static constexpr int TECHS_SELECT_3 = 15;
  static constexpr int TECHS_RESEARCH = 16;
  static constexpr int REGIONS_WELCOME = 17;
  static constexpr int SELECT_REGION_1 = 18;
  static constexpr int SELECT_REGION_2 = 19;
  static constexpr int EXPLORE_REGION = 20;
  static constexpr int SCOUTS_INFO = 21;
  static constexpr int CONSTR_WELCOME = 22;
  static constexpr int CONSTR_SELECT = 23;
  static constexpr int CONSTR_BUILD = 24;
  static constexpr int CONTROL_FOOD = 25;
  static constexpr int DORIAN_INVASION = 26;
  static constexpr int DORIAN_ARMY = 27;
  static constexpr int DORIAN_TECHS = 28;
  static constexpr int DORIAN_RESEARCH = 29;
  static constexpr int END_TUTORIAL = 30;
  static constexpr int HELP = 31;
  static constexpr int SELECT_REGION_3 = 32;
  static constexpr int SELECT_REGION_4 = 33;
  static constexpr int COLONIZE_REGION = 34;
  static constexpr int SETTLERS_INFO = 35;
  static constexpr int DIPLOMACY_WELCOME = 36;
  static constexpr int SELECT_CITY = 37;
  static constexpr int SELECT_OPTION = 38;
  static constexpr int SEND_GIFT = 39;
  static constexpr int TRADE = 40;
  static constexpr int RAID = 41;
  static constexpr int ARMY_LIMIT = 42;
  static constexpr int HintCount = 43;

  // The menu buttons' reminders come back once a turn at most.
  static bool IsTutorialShowOncePerTurn(int index) { return index >= NEW_RESEARCHES && index <= NEW_CITIES; }
  // Where the achieved hints are kept for the current turn.
  static std::string HintsStateKey();
  // The region that the first scout should explore, and the one that the first settler should settle.
  static std::string_view ExploringTarget(CityType home);
  static std::string_view ColonyTarget(CityType home);

  explicit TutorialSystem(ITutorialScreen& screen);

  void Initialize() override;

  const TutorialHint& Hint(int index) const { return _hints.at(index); }
  bool IsAchieved(int index) const { return _hints.at(index).Achieved; }
  // The reminder's cloud, or the central window for a hint without one, is up.
  bool IsShown(int index) const;

  void LoadHintsState();
  void SaveHintsState() override;

  void ShowHint(int index) override;
  void ShowReminder(int index) override;
  void HideReminder(int index) override;
  void Achive(int index) override;
  void HideAllHints() override;

  void UpdatePopulationReminders() override;
  void UpdateCityMapHints() override;
  void UpdateMenuButtonHints() override;
  void EnableTechMenuHints() override;
  void DisableTechMenuHints() override;
  void UpdateConstructionsMenuHints() override;
  void DisableConstructionsMenuHints() override;
  void UpdateFarmHint() override;
  void EnableRegionsMenuHints() override;
  void DisableRegionsMenuHints() override;
  void UpdateDiplomacyMenuHints() override;
  void ShowEventHints() override;

 private:
  static constexpr double DiplomacyUpdatePeriod = 0.1;

  // Logs a number beyond the list.
  bool Exists(int index) const;
  bool Visible(int index) const;
  void ShowOrHide(int index, bool show);
  void ShowOnce(int index);

  IHintView& _normalHint;
  std::vector<TutorialHint> _hints;
  int _centralShown = -1;
  double _lastDiplomacyUpdateTime = -std::numeric_limits<double>::infinity();
};

inline TutorialSystem& TutorialHints() { return GameSystem::Require<TutorialSystem>(); }

}  // namespace halcyon
