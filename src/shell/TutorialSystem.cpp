/*
 * Decides which tutorial hints are on screen by comparing the state of the game with a list of
 * achieved flags. A hint appears either as a reminder, in a cloud of its own, or as text in the
 * one central window that all hints share. The menu hooks run again and again: they usually hide
 * their clouds first and then show the one that fits the moment, and an achieved flag keeps a
 * finished step from returning. Those flags are stored in the preferences as a string, under a key
 * for the current turn.
 */
#include "shell/TutorialSystem.h"

#include <fmt/format.h>

#include <array>
#include <optional>

#include "core/Numbers.h"
#include "economy/ConstructionSystem.h"
#include "economy/LocationSystem.h"
#include "economy/StatSystem.h"
#include "economy/TechSystem.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "ports/IHud.h"
#include "ports/IScenario.h"
#include "services/LocalizationSystem.h"
#include "state/GameState.h"
#include "world/DiplomacySystem.h"
#include "world/RegionSystem.h"

namespace halcyon {
namespace {

// The growth at which a full city, a slow one and a full army are worth a reminder.
constexpr float FullCityGrowth = 0.3f;
constexpr float SlowGrowth = 0.5f;
constexpr float FullArmyGrowth = 1;
// After it, the city-map hook closes the tutorial.
constexpr int LastTutorialTurn = 20;

constexpr std::string_view Dorians = "DorianInvasion";
constexpr std::string_view Drill = "training_1";

struct HintPlace {
  std::string_view Id;
  // Where the central window stands, clear of the cells, regions and cards that the hint speaks of.
  Point Position{0.5f, 0.25f};
};

constexpr Point OverCity{0.5f, 0.33f};
constexpr Point TopRight{1, 0.4f};
constexpr Point BesideTree{1, 0.55f};
constexpr Point OverSea{0.6f, 0.05f};
constexpr Point OverCards{1, 0.45f};

// A row's place is the hint's index, which also picks its text, its cloud and its character in the
// saved string, so moving a row changes all three. With too few rows the array would end in hints
// with empty ids.
constexpr std::array<HintPlace, TutorialSystem::HintCount> Places{{
    {"welcome", OverCity},
    {"add_food_slider"},
    {"population_falls"},
    {"population_full"},
    {"population_slow"},
    {"first_quest"},
    {"end_turn_button"},
    {"end_turn_message", OverCity},
    {"new_researches"},
    {"new_constructions"},
    {"new_regions"},
    {"new_cities"},
    {"techs_welcome", TopRight},
    {"techs_select_1"},
    {"techs_select_2"},
    {"techs_select_3"},
    {"techs_research"},
    {"regions_welcome", OverSea},
    {"select_region_1"},
    {"select_region_2"},
    {"explore_region"},
    {"scouts_info", OverSea},
    {"constr_welcome", BesideTree},
    {"constr_select"},
    {"constr_build"},
    {"control_food", OverCity},
    {"dorian_invasion", TopRight},
    {"dorian_army"},
    {"dorian_techs"},
    {"dorian_research"},
    {"end_tutorial", OverCity},
    {"help"},
    {"select_region_3"},
    {"select_region_4"},
    {"colonize_region"},
    {"settlers_info", OverSea},
    {"diplomacy_welcome", OverCards},
    {"select_city"},
    {"select_option"},
    {"send_gift"},
    {"trade"},
    {"raid"},
    {"army_limit"},
}};

bool Enabled() { return Game().TutorialEnabled; }
int Turn() { return Game().Turn.Value(); }

bool IsFirstKind(CityType type) { return type == CityType::Culture || type == CityType::Mega; }

std::string HintText(int index) {
  return LocalizationSystem::ReplaceTags(Text(fmt::format("tutorial_hint_{}", index)));
}

}  // namespace

// The two kinds of home swap targets: Culture and Mega explore peloponnese and colonize
// middle_greece, and other types do the reverse.
std::string_view TutorialSystem::ExploringTarget(CityType home) {
  return IsFirstKind(home) ? "peloponnese" : "middle_greece";
}

std::string_view TutorialSystem::ColonyTarget(CityType home) {
  return IsFirstKind(home) ? "middle_greece" : "peloponnese";
}

// Each turn has its own record, such as "hints_7", so a game taken up again at turn 7 finds the
// hints stored for that turn.
std::string TutorialSystem::HintsStateKey() { return fmt::format("hints_{}", Turn()); }

TutorialSystem::TutorialSystem(ITutorialScreen& screen) : _normalHint(screen.NormalHint()) {
  for (const HintPlace& place : Places) {
    const int index = static_cast<int>(_hints.size());
    // The cloud may be null. Such a hint can still be shown in the central window and marked
    // achieved.
    _hints.push_back({std::string(place.Id), place.Position, false, screen.Cloud(index)});
  }
}

void TutorialSystem::Initialize() {
  Add<ITutorial>(*this);
  // Hiding leaves the achieved flags alone. The loading after it needs a current game, whose turn
  // and tutorial switch it reads.
  HideAllHints();
  LoadHintsState();
}

bool TutorialSystem::IsShown(int index) const {
  if (const IHintView* view = _hints.at(index).View) return view->Visible();
  // The central window is shared, so its being visible is not enough: the last text put there must
  // be this hint's.
  return _normalHint.Visible() && _centralShown == index;
}

void TutorialSystem::LoadHintsState() {
  if (!Enabled()) return;
  const std::string key = HintsStateKey();
  const std::string state = Preferences::HasKey(key) ? Preferences::GetString(key) : std::string();
  // A stored string of another length is accepted: extra characters are ignored, and hints beyond
  // its end keep their flags. "010" marks only the second of the first three as achieved.
  for (std::size_t i = 0; i < state.size() && i < _hints.size(); ++i) _hints[i].Achieved = state[i] == '1';
}

void TutorialSystem::SaveHintsState() {
  if (!Enabled()) return;
  std::string state;
  for (const TutorialHint& hint : _hints) state += hint.Achieved ? '1' : '0';
  Preferences::SetString(HintsStateKey(), state);
}

bool TutorialSystem::Exists(int index) const {
  if (index >= 0 && index < static_cast<int>(_hints.size())) return true;
  Log::Error(fmt::format("Missing hint: {}", index));
  return false;
}

void TutorialSystem::ShowHint(int index) {
  if (!Enabled() || !Exists(index)) return;
  // A new hint replaces whatever text the central window held. Showing it does not mark it
  // achieved; that is left to the caller.
  _centralShown = index;
  _normalHint.Show(HintText(index), _hints[index].Position);
}

// Unlike ShowHint, this does not ask whether the tutorial is enabled, so the warnings about
// falling or full population and a full army go on after it ends. Hooks that belong to the
// tutorial check Enabled themselves.
void TutorialSystem::ShowReminder(int index) {
  if (!Exists(index)) return;
  TutorialHint& hint = _hints[index];
  if (IsTutorialShowOncePerTurn(index) && hint.TurnShown == Turn()) return;
  hint.TurnShown = Turn();
  if (hint.View) hint.View->Show(HintText(index));
}

void TutorialSystem::HideReminder(int index) {
  if (!Exists(index)) return;
  if (IHintView* view = _hints[index].View) view->Hide();
  // The first quest's hint counts as achieved once it is hidden through here, which lets the
  // end-turn hints begin. HideAllHints goes straight to the clouds and does not have this effect.
  if (index == FIRST_QUEST) Achive(FIRST_QUEST);
}

void TutorialSystem::Achive(int index) {
  if (Exists(index)) _hints[index].Achieved = true;
}

void TutorialSystem::HideAllHints() {
  for (const TutorialHint& hint : _hints) {
    if (hint.View) hint.View->Hide();
  }
  _normalHint.Hide();
}

bool TutorialSystem::Visible(int index) const {
  // There is no range check here, so the index must be a valid hint.
  const IHintView* view = _hints[index].View;
  return view && view->Visible();
}

void TutorialSystem::ShowOrHide(int index, bool show) {
  if (show) {
    ShowReminder(index);
  } else {
    HideReminder(index);
  }
}

// The hint is marked achieved even if ShowHint declined because the tutorial is off, so the
// callers check Enabled first.
void TutorialSystem::ShowOnce(int index) {
  if (IsAchieved(index)) return;
  ShowHint(index);
  Achive(index);
}

void TutorialSystem::UpdatePopulationReminders() {
  if (Hud().AnyDialogOpened()) return;
  // Hidden up front because the branches for falling and full population do not touch it.
  HideReminder(POPULATION_SLOW);

  const StatContext& population = Stats().Population();
  const float growth = population.Growth.Value();
  // The value is floored before it is compared with the limit: 9.8 of 10 is not yet full, while 10
  // of 10 with a growth of 0.3 is. At 10 of 10 with a growth of 0.1 none of the three reminders
  // shows.
  if (growth < 0) {
    ShowReminder(POPULATION_FALLS);
  } else if (SafeFloorToInt(population.CurValue.Value()) >= population.MaxValue.Value() && growth >= FullCityGrowth) {
    ShowReminder(POPULATION_FULL);
  } else {
    HideReminder(POPULATION_FALLS);
    HideReminder(POPULATION_FULL);
    if (Enabled() && growth < SlowGrowth &&
        population.CurValue.Value() < static_cast<float>(population.MaxValue.Value()))
      ShowReminder(POPULATION_SLOW);
  }

  const StatContext& army = Stats().Army();
  ShowOrHide(ARMY_LIMIT,
             SafeFloorToInt(army.CurValue.Value()) >= army.MaxValue.Value() && army.Growth.Value() >= FullArmyGrowth);

  // The cloud stays until the fields are fully staffed. If there are no fields to find, the step
  // counts as done at once.
  if (Enabled() && !IsAchieved(ADD_FOOD_SLIDER)) {
    const LocationContext* fields = Locations().FindContext(LocationIds::Fields);
    if (fields && fields->CurPopulation.Value() < fields->PopulationLimit()) {
      ShowReminder(ADD_FOOD_SLIDER);
    } else {
      HideReminder(ADD_FOOD_SLIDER);
      Achive(ADD_FOOD_SLIDER);
    }
  }
  // Comes after the slider step, so filling the fields on turn 1 brings up the first quest in the
  // same call.
  if (Turn() == 1 && IsAchieved(ADD_FOOD_SLIDER) && !IsAchieved(FIRST_QUEST)) ShowReminder(FIRST_QUEST);
  UpdateCityMapHints();
}

void TutorialSystem::UpdateCityMapHints() {
  if (IsAchieved(END_TURN_BUTTON) || !Enabled()) return;
  HideReminder(END_TURN_BUTTON);
  // An open menu reminder holds the end-turn hints back, so the player is not told to end the turn
  // with something still to do. It is read from the clouds, which is why UpdateMenuButtonHints
  // sets them before it calls this method.
  const bool menuReminder =
      Visible(NEW_RESEARCHES) || Visible(NEW_CONSTRUCTIONS) || Visible(NEW_REGIONS) || Visible(NEW_CITIES);
  if (!IsAchieved(FIRST_QUEST) || !IsAchieved(ADD_FOOD_SLIDER) || menuReminder) return;

  ShowOnce(END_TURN_MESSAGE);
  // First true on turn 21; AdvanceTurn switches the tutorial off at 22 in any case. The order
  // matters: HideAllHints would take the closing text away if it came after it, and ShowHint shows
  // nothing once TutorialEnabled is false.
  if (Turn() > LastTutorialTurn) {
    HideAllHints();
    ShowHint(END_TUTORIAL);
    Game().TutorialEnabled = false;
  } else if (!Regions().IsMenuActive()) {
    ShowReminder(END_TURN_BUTTON);
  }
}

void TutorialSystem::UpdateMenuButtonHints() {
  if (!Enabled()) return;
  const StatSystem& stats = Stats();
  ShowOrHide(NEW_RESEARCHES, Techs().CanResearchAny());
  ShowOrHide(NEW_CONSTRUCTIONS, Constructions().CanBuildConstructions() > 0);
  // NEW_CITIES follows exploring and colonizing, and an unspent scout or settler is enough for it.
  // NEW_REGIONS follows diplomacy and needs both an available city and a general, trader or envoy.
  ShowOrHide(NEW_CITIES, Regions().CanExploreRegionAny() || Regions().CanColonizeRegionAny() ||
                             stats.Scouts().Value() + stats.Settlers().Value() > 0);
  ShowOrHide(NEW_REGIONS, Diplomacy().AnyCityEnabledForDiplomacy() &&
                              stats.Generals().Value() + stats.Traders().Value() + stats.Envoys().Value() > 0);
  UpdateCityMapHints();
}

void TutorialSystem::EnableTechMenuHints() {
  if (!Enabled() || IsAchieved(TECHS_RESEARCH)) return;
  ShowOnce(TECHS_WELCOME);
  // Clears the whole run of clouds, so the indexes from TECHS_SELECT_1 to TECHS_RESEARCH must stay
  // consecutive. If nothing can be researched, none comes back.
  for (int index = TECHS_SELECT_1; index <= TECHS_RESEARCH; ++index) HideReminder(index);
  if (Techs().CanResearchSelectedTech()) {
    ShowReminder(TECHS_RESEARCH);
  } else if (Techs().CanResearchAny()) {
    for (int index = TECHS_SELECT_1; index <= TECHS_SELECT_3; ++index) ShowReminder(index);
  }
}

void TutorialSystem::DisableTechMenuHints() {
  HideReminder(TECHS_RESEARCH);
  // Leaving the menu finishes the lesson whether or not anything was researched, and
  // EnableTechMenuHints then returns at once.
  Achive(TECHS_RESEARCH);
  // Each step on the way to Drill moves its cloud on to the next.
  if (Visible(DORIAN_RESEARCH)) ShowOrHide(DORIAN_RESEARCH, !Techs().IsResearched(Drill));
}

void TutorialSystem::UpdateConstructionsMenuHints() {
  if (!Enabled() || IsAchieved(CONSTR_BUILD)) return;
  ShowOnce(CONSTR_WELCOME);
  HideReminder(CONSTR_SELECT);
  HideReminder(CONSTR_BUILD);

  const ConstructionSystem& constructions = Constructions();
  std::string_view target;
  // Houses come before the farm; when neither can be built there is nothing to point at, and both
  // clouds stay hidden.
  if (constructions.CanBuildConstruction("houses_1")) {
    target = "houses_1";
  } else if (constructions.CanBuildConstruction("farm_1")) {
    target = "farm_1";
  } else {
    return;
  }
  // The cloud first leads to the target's card and, once that card is selected, to the build step.
  ShowReminder(constructions.SelectedConstructionName() == target ? CONSTR_BUILD : CONSTR_SELECT);
}

void TutorialSystem::DisableConstructionsMenuHints() {
  HideReminder(CONSTR_BUILD);
  Achive(CONSTR_BUILD);
}

// Shown a single time, on the first call after farm_1 stands.
void TutorialSystem::UpdateFarmHint() {
  if (IsAchieved(CONTROL_FOOD) || !Constructions().IsConstructionBuilded("farm_1")) return;
  ShowHint(CONTROL_FOOD);
  Achive(CONTROL_FOOD);
}

void TutorialSystem::EnableRegionsMenuHints() {
  if (!Enabled() || (IsAchieved(EXPLORE_REGION) && IsAchieved(COLONIZE_REGION))) return;
  _normalHint.Hide();
  // Taken before ShowOnce marks the welcome achieved, so the call that shows it stops at the
  // return below, ahead of the colony steps. Otherwise SETTLERS_INFO could replace the welcome in
  // the central window straight away.
  const bool welcomed = IsAchieved(REGIONS_WELCOME);
  ShowOnce(REGIONS_WELCOME);

  for (int index : {SELECT_REGION_1, SELECT_REGION_2, EXPLORE_REGION}) HideReminder(index);
  const CityType home = Home().CityType;
  const bool firstKind = IsFirstKind(home);
  const std::string_view selected = Regions().SelectedRegionName();
  // For a Culture home with a scout, SELECT_REGION_1 shows until peloponnese is selected; then
  // EXPLORE_REGION takes over, with SCOUTS_INFO the first time.
  if (Stats().Scouts().Value() > 0 && !IsAchieved(EXPLORE_REGION)) {
    if (selected == ExploringTarget(home)) {
      ShowReminder(EXPLORE_REGION);
      ShowOnce(SCOUTS_INFO);
    } else {
      ShowReminder(firstKind ? SELECT_REGION_1 : SELECT_REGION_2);
    }
  }

  // Hidden before the return, so that clouds from an earlier call go away when no settlers are
  // left.
  for (int index : {SELECT_REGION_3, SELECT_REGION_4, COLONIZE_REGION}) HideReminder(index);
  if (!welcomed || Stats().Settlers().Value() <= 0 || IsAchieved(COLONIZE_REGION)) return;
  if (selected != ColonyTarget(home)) {
    ShowReminder(firstKind ? SELECT_REGION_3 : SELECT_REGION_4);
  } else {
    ShowReminder(COLONIZE_REGION);
    ShowOnce(SETTLERS_INFO);
  }
}

void TutorialSystem::DisableRegionsMenuHints() {
  HideAllHints();
  const auto& regions = Regions().Contexts();
  // Worked out afresh from the map on leaving the menu, so a flag can also go back to false. One
  // explored region is not enough; two are.
  _hints[EXPLORE_REGION].Achieved = std::ranges::count_if(regions, &RegionContext::IsExplored) > 1;
  _hints[COLONIZE_REGION].Achieved =
      std::ranges::any_of(regions, [](const RegionContext& region) { return region.HasColony.Value(); });
}

void TutorialSystem::UpdateDiplomacyMenuHints() {
  if (!Enabled() || (IsAchieved(SEND_GIFT) && IsAchieved(TRADE) && IsAchieved(RAID))) return;
  // Limits how often the clouds are rearranged. Without the wait, the hiding loop below would
  // clear a cloud on the very next call.
  if (FrameClock::Time() - _lastDiplomacyUpdateTime < DiplomacyUpdatePeriod) return;
  _lastDiplomacyUpdateTime = FrameClock::Time();

  ShowOnce(DIPLOMACY_WELCOME);
  for (int index = SELECT_CITY; index <= RAID; ++index) HideReminder(index);
  if (!IsAchieved(SELECT_CITY)) {
    ShowReminder(SELECT_CITY);
    Achive(SELECT_CITY);
  }

  const DiplomacySystem& diplomacy = Diplomacy();
  // Each of these turns false once its hint is achieved, so the chain below passes on to the next
  // option. For instance, after the gift hint an open trade tab can bring up TRADE on a later
  // pass.
  const bool gift = !IsAchieved(SEND_GIFT) && diplomacy.CanSendGift();
  const bool trade = !IsAchieved(TRADE) && diplomacy.CanTrade();
  const bool raid = !IsAchieved(RAID) && diplomacy.CanRaid();
  if (gift && diplomacy.ChatSelected()) {
    ShowReminder(SEND_GIFT);
    Achive(SEND_GIFT);
    // Being on the right tab already makes the hint about choosing one needless.
    Achive(SELECT_OPTION);
  } else if (trade && diplomacy.TradeSelected()) {
    ShowReminder(TRADE);
    Achive(TRADE);
  } else if (raid && diplomacy.WarSelected()) {
    ShowReminder(RAID);
    Achive(RAID);
  } else if (!IsAchieved(SELECT_OPTION) && (gift || trade || raid)) {
    // Each of those lies on a tab that is not open, or the branches above would have taken it.
    ShowReminder(SELECT_OPTION);
    Achive(SELECT_OPTION);
  }
}

// Does nothing until the invasion event has started. The welcome text shows once, while the clouds
// are hidden and judged again on each call.
void TutorialSystem::ShowEventHints() {
  if (!Enabled() || !Scenario().IsEventStarted(Dorians)) return;
  ShowOnce(DORIAN_INVASION);
  HideReminder(DORIAN_ARMY);
  HideReminder(DORIAN_TECHS);
  // Once Drill has opened the Barracks, the call to arms comes back while nobody trains there.
  const LocationContext* barracks = Locations().FindContext(LocationIds::Barracks);
  const bool emptyBarracks = barracks && barracks->Unlocked.Value() && barracks->CurPopulation.Value() == 0;
  if (!IsAchieved(DORIAN_ARMY) || emptyBarracks) {
    ShowReminder(DORIAN_ARMY);
    Achive(DORIAN_ARMY);
  }
  if (!IsAchieved(DORIAN_TECHS)) {
    if (!Techs().IsResearched(Drill)) ShowReminder(DORIAN_TECHS);
    // Marked even if Drill was already known, so this hint gets one chance only.
    Achive(DORIAN_TECHS);
  }
}

}  // namespace halcyon
