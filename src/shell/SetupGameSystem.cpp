/*
 * Keeps the list of home cities and the profile of a new game, and answers what the setup screen
 * and the save window ask about them. BeginGame stores the profile and hands over to the loading
 * screen. The screen and menu pointers are borrowed and Release clears them, so OnBackClick may
 * run only while a menu is registered.
 */
#include "shell/SetupGameSystem.h"

#include <algorithm>

#include "services/LocalizationSystem.h"
#include "shell/SaveLoadSystem.h"
#include "shell/SceneLoadSystem.h"
#include "state/Content.h"
#include "state/GameState.h"

namespace halcyon {

SetupGameSystem::SetupGameSystem() {
  // The first home city stands in the middle card, where a new player begins.
  const auto& homes = Records().Homes;
  // The last home moves to the front: A, B, C becomes C, A, B, which puts A in second place.
  if (!homes.empty()) _cities.push_back(homes.back());
  _cities.insert(_cities.end(), homes.begin(), homes.end() - (homes.empty() ? 0 : 1));
}

SetupGameSystem::~SetupGameSystem() = default;

PlayerProfile SetupGameSystem::DefaultProfile(const GameModel& city) {
  return {.City = &city,
          .Paradigm = city.Paradigms.at(city.DefaultParadigmIndex),
          .RulerName = Text("city_ruler_name_" + city.Id),
          .Difficulty = DifficultyLevel::Normal};
}

void SetupGameSystem::BeginGame(PlayerProfile profile) {
  // Stored before the loading screen opens, because ChooseCity takes the banner from this profile.
  // The old game is dropped only in the callback, once the new scene is prepared.
  Profile = std::move(profile);
  SceneLoader().LoadGameScene([] {
    GameState::SetCurrent(nullptr);
    return true;
  });
}

void SetupGameSystem::Release(const SetupView& screen) {
  // A release by a screen that is not the registered one is ignored, so a late call cannot clear
  // its successor's pointers.
  if (_screen != &screen) return;
  _screen = nullptr;
  _menu = nullptr;
  _activeParadigmTooltip = nullptr;
}

void SetupGameSystem::OnRulerNameEntered(const std::string& value) {
  _enteredRulerName = value;
  if (Profile) Profile->RulerName = value;
}

void SetupGameSystem::OnBackClick() {
  if (!Saves().GetSaveLoadEntries().empty()) return _menu->ShowSaveLoad();
  _menu->HideSetupScreen();
  _menu->ShowMenu();
}

std::string SetupGameSystem::GetRulerName(const GameModel& model) const {
  return IsBlank(_enteredRulerName) ? Text("city_ruler_name_" + model.Id) : _enteredRulerName;
}

// Wraps a step past either end: with three cities, -1 gives 2 and 3 gives 0.
int SetupGameSystem::CheckCityIndex(int index) const {
  const int count = static_cast<int>(_cities.size());
  if (index < 0) return count - 1;
  if (index >= count) return 0;
  return index;
}

int SetupGameSystem::IndexOf(const GameModel* model) const {
  // A model that is not in the list, null included, gives the list's size.
  const auto found = std::ranges::find(_cities, model);
  return static_cast<int>(found - _cities.begin());
}

const Sprite* SetupGameSystem::GetCityBannerIcon(std::string_view cityId) const {
  const auto found = std::ranges::find(_cities, cityId, &GameModel::Id);
  return found == _cities.end() ? nullptr : &(*found)->CityBannerIcon;
}

const Paradigm* SetupGameSystem::GetParadigmIcon(std::string_view cityId, std::string_view paradigmId) const {
  const auto city = std::ranges::find(_cities, cityId, &GameModel::Id);
  if (city == _cities.end()) return nullptr;
  const auto& paradigms = (*city)->Paradigms;
  const auto found = std::ranges::find(paradigms, paradigmId, &Paradigm::Id);
  return found == paradigms.end() ? nullptr : *found;
}

}  // namespace halcyon
