// The setup service's work on the screen of the main menu.
#include "platform/FrameClock.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "services/LocalizationSystem.h"
#include "shell/SetupGameSystem.h"
#include "shell/views/SetupView.h"
#include "state/Enums.h"
#include "state/GameState.h"
#include "ui/RichTextExtension.h"

namespace halcyon {

// Binds the service to a screen and its menu, and wires every control to a method here. Nothing is
// chosen yet: Show starts the profile, picks the difficulty and selects the middle city. The
// screen is stored first because CentralCity, used further down, reads it.
void SetupGameSystem::Initialize(SetupView& screen, IMainMenu& menu) {
  _screen = &screen;
  _menu = &menu;
  // A tooltip left from an earlier screen would point at an icon that is not on this one.
  _activeParadigmTooltip = nullptr;
  _enteredRulerName.clear();

  screen.back()->Setup("common_back", [this] { OnBackClick(); });
  screen.start()->Setup("common_start_game", [this] { _menu->ConfirmRunGame(); });
  screen.scrollLeft()->OnClick = [this] { ScrollCities(false); };
  screen.scrollRight()->OnClick = [this] { ScrollCities(true); };
  for (int level = 0; level < screen.levels()->Count(); ++level) {
    DifficultyLevelView& view = screen.levels()->At(level);
    // The level's number completes the key, so level 2 reads common_difficulty_name_2.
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
  // Icons stay hidden until ShowCityDetails knows how many the city needs.
  for (ParadigmIconView& icon : screen.paradigmIcons()->All()) icon.SetVisible(false);
}

void SetupGameSystem::Show() {
  GameState::SetCurrent(nullptr);
  // A fresh profile must be in place before SelectLevel and ShowCityDetails, which write the
  // difficulty, city, ruler and paradigm into it.
  Profile = PlayerProfile{};
  // A preferences file written elsewhere may name no level at all, which no game could be played on.
  const int stored = Preferences::GetInt(DifficultyKey, 0);
  // A stored -1 becomes 0, and SelectLevel then saves that 0 over it.
  SelectLevel(stored >= 0 && stored < static_cast<int>(CountOf<DifficultyLevel>) ? stored : 0);

  RichTextExtension::Translate(*_screen->selectCity(), "common_select_city");
  RichTextExtension::Translate(*_screen->selectRuler(), "common_ruler_name_input");
  RichTextExtension::Translate(*_screen->difficultyTitle(), "common_difficulty_title");
  RichTextExtension::Translate(*_screen->cityFeaturesTitle(), "common_city_features_title");
  RichTextExtension::Translate(*_screen->cityParadigmTitle(), "common_select_paradigm_title");
  _screen->cityFeaturesInfo()->SetText("<color=black>" + Text("common_select_city_empty") + "</color>");

  for (CitySetupView& card : _screen->cities()->All()) card.UpdateInfo();
  ShowCityDetails(CentralCity());
}

// Closes the open tooltip on a later press anywhere. The press must outlast TooltipGrace, counted
// from the moment the tooltip appeared, so the touch that opened it does not close it at once.
void SetupGameSystem::Update() {
  if (!_activeParadigmTooltip) return;
  if (!Input::IsAnythingHeld()) {
    // Releasing only clears the mark and leaves the tooltip open, so a click that follows still
    // finds it shown and can close it.
    _pressOnOpenTooltip = false;
  } else if (!_pressOnOpenTooltip && FrameClock::Time() - _showTooltipTime > TooltipGrace) {
    _activeParadigmTooltip->HideTooltip();
    _activeParadigmTooltip = nullptr;
  }
}

// Serves both the player's tap and the stored level at Show. Either way the level goes into the
// profile, onto the screen and into the preferences, which are saved at once.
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

// The new indexes are worked out from the model on the middle card before ShowCards replaces it.
// The details follow last, since the same middle card then holds the new city.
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

// Selects the card and brings the features text, ruler name, paradigm icons and profile into line
// with its city. The card must already hold a model, which is dereferenced here.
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
    // A city with four paradigms fills slots 0 to 3 and hides 4 and 5; any beyond the last slot
    // are not shown.
    const bool used = slot < static_cast<int>(model.Paradigms.size());
    icon.SetVisible(used);
    if (!used) continue;
    icon.Setup(*model.Paradigms[slot], /*interactable=*/true);
    icon.OnPointerClickCallback = [this](ParadigmIconView& clicked) { OnParadigmClick(clicked); };
    // The touch that taps an open tooltip is the one that closes it; Update must not close it first.
    icon.button()->OnDown = [this, &icon] {
      // _activeParadigmTooltip may still name an icon whose tooltip a click has hidden, so being
      // shown is tested as well.
      if (_activeParadigmTooltip == &icon && icon.IsTooltipShown()) _pressOnOpenTooltip = true;
    };
  }
  if (model.DefaultParadigmIndex >= 0 && model.DefaultParadigmIndex < icons.Count()) {
    SelectParadigm(icons.At(model.DefaultParadigmIndex));
  }

  if (Profile) {
    Profile->City = &model;
    // Read back from the field filled above, so profile and screen begin with the same name.
    Profile->RulerName = ruler.Text();
  }
}

void SetupGameSystem::SelectParadigm(ParadigmIconView& icon) {
  if (icon.Selected()) return;
  // All icons are cleared first, so that only one is left selected and blinking.
  for (ParadigmIconView& other : _screen->paradigmIcons()->All()) {
    other.SetSelected(false);
    other.StopBlinkBorder();
  }
  icon.SetSelected(true);
  icon.StartBlinkBorder(BlinkScale);
  if (Profile) Profile->Paradigm = icon.Model;
}

// A click toggles the icon's tooltip and also selects its paradigm. Closing the tooltip does not
// undo the selection.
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
  // Only one tooltip is open at a time, as Update watches a single pointer.
  if (_activeParadigmTooltip) _activeParadigmTooltip->HideTooltip();
  _activeParadigmTooltip = &icon;
  _showTooltipTime = FrameClock::Time();
  icon.ShowTooltip();
}

CitySetupView& SetupGameSystem::CentralCity() const { return _screen->cities()->At(1); }

std::array<int, 3> SetupGameSystem::GetCitiesIndexes(bool right) const {
  // Steps one city from the middle, then takes its neighbours. From city 2 to the right the middle
  // is 3 and the cards ask for 2, 3 and 4, each passed through CheckCityIndex before it is used as
  // an index.
  const int middle = CheckCityIndex(IndexOf(CentralCity().Model) + (right ? 1 : -1));
  return {CheckCityIndex(middle - 1), middle, CheckCityIndex(middle + 1)};
}

}  // namespace halcyon
