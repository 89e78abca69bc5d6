/*
 * Drives the settings screen: two volume sliders, the autosave slider and, off mobile, a windowed
 * toggle with a list of screen sizes. The constructor wires the controls and then fills them. A
 * moved slider goes through its handler, which rounds the value, stores it and rewrites the
 * caption at once, so there is no separate step to apply changes. UpdateSliders runs the other
 * way, from stored values to controls. A size's row in the list and its place in _resolutions
 * share one index, and _selectedResolution refers to both, with -1 while none is chosen.
 */
#include "shell/views/SettingsMenuView.h"

#include "core/Numbers.h"
#include "platform/Color.h"
#include "services/SoundSystem.h"
#include "state/Config.h"

namespace halcyon {
namespace {

// Ink for a size on offer, wine for the chosen one; the chosen one is also marked, not by colour alone.
constexpr Color ResolutionColor{0x1E, 0x15, 0x11};
constexpr Color ResolutionSelectedColor{0x86, 0x2B, 0x20};
// Portrait sizes and those too short for the screens are not offered.
constexpr int ShortestHeight = 600;

// Keeps the display's order and the first of equal sizes, comparing width and height alone. Given
// 1920 x 1080 twice, 1080 x 1920 and 800 x 600, one 1920 x 1080 is left: its copy is already in
// offered, 1080 x 1920 is higher than wide, and a height of 600 does not exceed ShortestHeight.
std::vector<Resolution> OfferedResolutions(const std::vector<Resolution>& supported) {
  std::vector<Resolution> offered;
  for (const Resolution& size : supported) {
    const bool landscape = size.Height > ShortestHeight && size.Height < size.Width;
    const auto sameSize = [&](const Resolution& kept) {
      return kept.Width == size.Width && kept.Height == size.Height;
    };
    if (landscape && std::ranges::none_of(offered, sameSize)) offered.push_back(size);
  }
  return offered;
}

void Caption(Label& label, const char* key, int value) { RichTextExtension::Translate(label, key, value); }

}  // namespace

SettingsMenuView::SettingsMenuView(Node* parent) : Node(parent) {
  MakeModal(Layer::GameMenu);
  SetActive(false);
  RichTextExtension::Translate(_title, "settings_menu_title");
  RichTextExtension::Translate(_windowedModeText, "settings_menu_windowed");
  RichTextExtension::Translate(_screenResolutionText, "settings_menu_resolution");
  _back.Setup("settings_menu_back", {});

  _soundSlider.SetRange(0, LoudestVolume, /*wholeNumbers=*/false);
  _musicSlider.SetRange(0, LoudestVolume, /*wholeNumbers=*/false);
  _autoSaveSlider.SetRange(0, LongestAutosave, /*wholeNumbers=*/true);
  _soundSlider.OnValueChanged = [this](float value) { OnSoundVolumeChange(value); };
  _musicSlider.OnValueChanged = [this](float value) { OnMusicVolumeChange(value); };
  _autoSaveSlider.OnValueChanged = [this](float value) { OnAutosaveChange(value); };
  _windowedMode.OnValueChanged = [](bool windowed) { Display::Get().SetFullScreen(!windowed); };
  _screenResolutionsButton.OnClick = [this] { _screenResolutionsList.SetActive(!_screenResolutionsList.IsActive()); };
  _screenResolutionsList.SetActive(false);

  UpdateSliders();
  SetupScreenResolutions();
}

void SettingsMenuView::UpdateSliders() {
  // Without the localization system neither the captions nor the slider positions are refreshed.
  if (!GameSystem::TryGet<LocalizationSystem>()) return;
  const int sound = Sounds().SoundVolume();
  const int music = Sounds().MusicVolume();
  const int autosave = Config::Autosave();
  Caption(_soundVolumeText, "settings_menu_sound_volume", sound);
  Caption(_musicVolumeText, "settings_menu_music_volume", music);
  Caption(_autoSaveText, "settings_menu_autosave", autosave);
  // Set silently, because a notification would run the handlers, which store the value again and,
  // for the sound, play a click.
  _soundSlider.SetValueWithoutNotify(static_cast<float>(sound));
  _musicSlider.SetValueWithoutNotify(static_cast<float>(music));
  _autoSaveSlider.SetValueWithoutNotify(static_cast<float>(autosave));
}

void SettingsMenuView::Show() {
  UpdateSliders();
  // The list may have been open when the menu was hidden, and it would otherwise reappear open.
  _screenResolutionsList.SetActive(false);
  SetActive(true);
}

void SettingsMenuView::OnSoundVolumeChange(float value) {
  const int volume = SafeRoundToInt(value);
  Sounds().SetSoundVolume(volume);
  Caption(_soundVolumeText, "settings_menu_sound_volume", volume);
  // Dragging clicks at the new volume, though not at every step.
  Sounds().PlaySoundThrottleCheck(SoundEffect::ButtonClick);
}

void SettingsMenuView::OnMusicVolumeChange(float value) {
  const int volume = SafeRoundToInt(value);
  Sounds().SetMusicVolume(volume);
  Caption(_musicVolumeText, "settings_menu_music_volume", volume);
}

void SettingsMenuView::OnAutosaveChange(float value) {
  const int turns = SafeRoundToInt(value);
  Config::SetAutosave(turns);
  Caption(_autoSaveText, "settings_menu_autosave", turns);
}

void SettingsMenuView::SetupScreenResolutions() {
  _screenResolutionsRoot.SetActive(!Config::IsMobile());
  // On mobile _resolutions stays empty, so OnResolutionSelected turns every index away.
  if (Config::IsMobile()) return;

  const Display& display = Display::Get();
  _windowedMode.SetOn(!display.IsFullScreen());
  _resolutions = OfferedResolutions(display.SupportedResolutions());
  const Resolution current = display.CurrentResolution();
  // Old rows go first, so that row n again belongs to _resolutions[n].
  _screenResolutions.DestroyChildren();
  for (int index = 0; index < static_cast<int>(_resolutions.size()); ++index) {
    _screenResolutions.Add().button()->OnClick = [this, index] {
      _screenResolutionsList.SetActive(false);
      OnResolutionSelected(index);
    };
    const Resolution& size = _resolutions[index];
    const bool matches = size.Width == current.Width && size.Height == current.Height;
    // Only fills an empty choice; one already made is kept. At most one row can match, as the
    // offered sizes are distinct.
    if (matches && _selectedResolution < 0) _selectedResolution = index;
    ShowResolution(index, index == _selectedResolution);
  }
  // A window of a size not on offer shows its own size, and nothing is chosen.
  _selectedScreenResolutionLable.SetText(_selectedResolution >= 0
                                             ? ResolutionText(_selectedResolution, true)
                                             : std::to_string(current.Width) + " x " + std::to_string(current.Height));
}

void SettingsMenuView::OnResolutionSelected(int index) {
  // Picking the chosen size again returns here, so the display is not set a second time.
  if (index == _selectedResolution || index < 0 || index >= static_cast<int>(_resolutions.size())) return;
  // With -1 there is no earlier row to turn back to plain ink.
  if (_selectedResolution >= 0) ShowResolution(_selectedResolution, false);
  _selectedResolution = index;
  ShowResolution(index, true);
  _selectedScreenResolutionLable.SetText(ResolutionText(index, true));
  const Resolution& size = _resolutions[index];
  // The toggle decides the mode, so a new size keeps the player in a window or in full screen.
  Display::Get().SetResolution(size.Width, size.Height, /*fullScreen=*/!_windowedMode.IsOn());
}

std::string SettingsMenuView::ResolutionText(int index, bool selected) const {
  const Color color = selected ? ResolutionSelectedColor : ResolutionColor;
  const Resolution& size = _resolutions[index];
  return "<color=#" + color.ToHtml().substr(1) + ">" + std::to_string(size.Width) + " x " +
         std::to_string(size.Height) + "</color>";
}

void SettingsMenuView::ShowResolution(int index, bool selected) {
  ResolutionOptionView& option = _screenResolutions.At(index);
  option.SetSelected(selected);
  option.caption()->SetText(ResolutionText(index, selected));
}

}  // namespace halcyon
