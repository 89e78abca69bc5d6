#include "shell/SetupGameSystem.h"

#include <algorithm>

#include "platform/FrameClock.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "services/LocalizationSystem.h"
#include "shell/SaveLoadSystem.h"
#include "shell/SceneLoadSystem.h"
#include "shell/views/SetupView.h"
#include "state/Content.h"
#include "state/GameState.h"
#include "ui/RichTextExtension.h"

namespace halcyon {

SetupGameSystem::SetupGameSystem() {
  // The first home city stands in the middle card, where a new player begins.
  const auto& homes = Records().Homes;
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
  Profile = std::move(profile);
  SceneLoader().LoadGameScene([] {
    GameState::SetCurrent(nullptr);
    return true;
  });
}

void SetupGameSystem::Initialize(SetupView& screen, IMainMenu& menu) {
  _screen = &screen;
  _menu = &menu;
  _activeParadigmTooltip = nullptr;
  _enteredRulerName.clear();

  screen.back()->Setup("common_back", [this] { OnBackClick(); });
  screen.start()->Setup("common_start_game", [this] { _menu->ConfirmRunGame(); });
  screen.scrollLeft()->OnClick = [this] { ScrollCities(false); };
  screen.scrollRight()->OnClick = [this] { ScrollCities(true); };
  for (int level = 0; level < screen.levels()->Count(); ++level) {
    DifficultyLevelView& view = screen.levels()->At(level);
    RichTextExtension::Translate(*view.caption(), "common_difficulty_name_" + std::to_string(level));
    view.button()->OnClick = [this, level] { SelectLevel(level); };
  }
  // A tap on a side card brings its city to the middle; a double tap on the middle one begins.
  CitySetupView& left = screen.cities()->At(0);
  CitySetupView& right = screen.cities()->At(SetupView::CardCount - 1);
  left.button()->OnClick = [this] { ScrollCities(false); };
  right.button()->OnClick = [this] { ScrollCities(true); };
  CentralCity().button()->OnDoubleClick = [this] { _menu->ConfirmRunGame(); };
  screen.rulerInput()->OnValueChanged = [this](const std::string& value) { OnRulerNameEntered(value); };
  screen.rulerInput()->OnEndEdit = [this](const std::string& value) { OnRulerNameEntered(value); };

  Add(*this);

  if (!_cities.empty()) {
    for (int card = 0; card < screen.cities()->Count(); ++card) {
      screen.cities()->At(card).Setup(*_cities[CheckCityIndex(card)]);
    }
  }
  for (ParadigmIconView& icon : screen.paradigmIcons()->All()) icon.SetVisible(false);
}

void SetupGameSystem::Release(const SetupView& screen) {
  if (_screen != &screen) return;
  _screen = nullptr;
  _menu = nullptr;
  _activeParadigmTooltip = nullptr;
}

void SetupGameSystem::Show() {
  GameState::SetCurrent(nullptr);
  Profile = PlayerProfile{};
  SelectLevel(Preferences::GetInt(DifficultyKey, 0));

  RichTextExtension::Translate(*_screen->selectCity(), "common_select_city");
  RichTextExtension::Translate(*_screen->selectRuler(), "common_ruler_name_input");
  RichTextExtension::Translate(*_screen->difficultyTitle(), "common_difficulty_title");
  RichTextExtension::Translate(*_screen->cityFeaturesTitle(), "common_city_features_title");
  RichTextExtension::Translate(*_screen->cityParadigmTitle(), "common_select_paradigm_title");
  _screen->cityFeaturesInfo()->SetText("<color=black>" + Text("common_select_city_empty") + "</color>");

  for (CitySetupView& card : _screen->cities()->All()) card.UpdateInfo();
  ShowCityDetails(CentralCity());
}

void SetupGameSystem::Update() {
  if (!_activeParadigmTooltip) return;
  if (!Input::IsAnythingHeld()) {
    _pressOnOpenTooltip = false;
  } else if (!_pressOnOpenTooltip && FrameClock::Time() - _showTooltipTime > TooltipGrace) {
    _activeParadigmTooltip->HideTooltip();
    _activeParadigmTooltip = nullptr;
  }
}

void SetupGameSystem::SelectLevel(int index) {
  if (Profile) Profile->Difficulty = static_cast<DifficultyLevel>(index);
  if (_screen) {
    _screen->difficultyDescription()->SetText(Text("common_difficulty_" + std::to_string(index)));
    for (int level = 0; level < _screen->levels()->Count(); ++level) {
      DifficultyLevelView& view = _screen->levels()->At(level);
      view.frame()->SetActive(level == index);
      view.StopBlinkBorder();
    }
    if (index >= 0 && index < _screen->levels()->Count()) _screen->levels()->At(index).StartBlinkBorder(BlinkScale);
  }
  Preferences::SetInt(DifficultyKey, index);
  Preferences::Save();
}

void SetupGameSystem::ScrollCities(bool right) {
  ShowCards(GetCitiesIndexes(right));
  ShowCityDetails(CentralCity());
}

void SetupGameSystem::ShowCards(std::array<int, 3> indexes) {
  for (int card = 0; card < SetupView::CardCount; ++card) {
    CitySetupView& view = _screen->cities()->At(card);
    view.Setup(*_cities[indexes[card]]);
    view.UpdateInfo();
  }
}

void SetupGameSystem::ShowCityDetails(CitySetupView& card) {
  for (CitySetupView& other : _screen->cities()->All()) other.SetSelected(false);
  card.SetSelected(true);
  const GameModel& model = *card.Model;
  _screen->cityFeaturesInfo()->SetText(Text("city_features_descr_" + model.Id));

  TextInput& ruler = *_screen->rulerInput();
  ruler.SetText(GetRulerName(model));
  ruler.SetPlaceholder(Text("city_ruler_placeholder"));

  auto& icons = *_screen->paradigmIcons();
  for (int slot = 0; slot < icons.Count(); ++slot) {
    ParadigmIconView& icon = icons.At(slot);
    const bool used = slot < static_cast<int>(model.Paradigms.size());
    icon.SetVisible(used);
    if (!used) continue;
    icon.Setup(*model.Paradigms[slot], /*interactable=*/true);
    icon.OnPointerClickCallback = [this](ParadigmIconView& clicked) { OnParadigmClick(clicked); };
    // The touch that taps an open tooltip is the one that closes it; Update must not close it first.
    icon.button()->OnDown = [this, &icon] {
      if (_activeParadigmTooltip == &icon && icon.IsTooltipShown()) _pressOnOpenTooltip = true;
    };
  }
  if (model.DefaultParadigmIndex >= 0 && model.DefaultParadigmIndex < icons.Count()) {
    SelectParadigm(icons.At(model.DefaultParadigmIndex));
  }

  if (Profile) {
    Profile->City = &model;
    Profile->RulerName = ruler.Text();
  }
}

void SetupGameSystem::SelectParadigm(ParadigmIconView& icon) {
  if (icon.Selected()) return;
  for (ParadigmIconView& other : _screen->paradigmIcons()->All()) {
    other.SetSelected(false);
    other.StopBlinkBorder();
  }
  icon.SetSelected(true);
  icon.StartBlinkBorder(BlinkScale);
  if (Profile) Profile->Paradigm = icon.Model;
}

void SetupGameSystem::OnParadigmClick(ParadigmIconView& icon) {
  _pressOnOpenTooltip = false;
  if (icon.IsTooltipShown()) {
    icon.HideTooltip();
  } else {
    ShowParadigmTooltip(icon);
  }
  SelectParadigm(icon);
}

void SetupGameSystem::ShowParadigmTooltip(ParadigmIconView& icon) {
  if (_activeParadigmTooltip) _activeParadigmTooltip->HideTooltip();
  _activeParadigmTooltip = &icon;
  _showTooltipTime = FrameClock::Time();
  icon.ShowTooltip();
}

void SetupGameSystem::HideParadigmTooltip(ParadigmIconView& /*icon*/) {
  if (_activeParadigmTooltip) _activeParadigmTooltip->HideTooltip();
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

CitySetupView& SetupGameSystem::CentralCity() const { return _screen->cities()->At(1); }

std::string SetupGameSystem::GetRulerName(const GameModel& model) const {
  return IsBlank(_enteredRulerName) ? Text("city_ruler_name_" + model.Id) : _enteredRulerName;
}

std::array<int, 3> SetupGameSystem::GetCitiesIndexes(bool right) const {
  const int middle = CheckCityIndex(IndexOf(CentralCity().Model) + (right ? 1 : -1));
  return {CheckCityIndex(middle - 1), middle, CheckCityIndex(middle + 1)};
}

int SetupGameSystem::CheckCityIndex(int index) const {
  const int count = static_cast<int>(_cities.size());
  if (index < 0) return count - 1;
  if (index >= count) return 0;
  return index;
}

int SetupGameSystem::IndexOf(const GameModel* model) const {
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
