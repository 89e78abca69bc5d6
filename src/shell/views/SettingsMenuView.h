#pragma once

#include <vector>

#include "platform/Display.h"
#include "platform/controls/Slider.h"
#include "platform/controls/Toggle.h"
#include "platform/controls/ViewList.h"
#include "shell/views/CommandView.h"

namespace halcyon {

// A size of the screen that the player may choose.
class ResolutionOptionView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Button, button);
  HALCYON_CONTROL(Label, caption);
  Q_PROPERTY(bool selected READ Selected NOTIFY changed)

 public:
  using Node::Node;

  bool Selected() const { return _selected; }
  void SetSelected(bool selected) { Assign(_selected, selected); }

 private:
  bool _selected = false;
};

// The sound and music volumes and the turns between autosaves; on a desktop also the window and its size.
// Its owner scene wires the back button.
class SettingsMenuView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, title);
  HALCYON_CONTROL(Slider, soundSlider);
  HALCYON_CONTROL(Slider, musicSlider);
  HALCYON_CONTROL(Slider, autoSaveSlider);
  HALCYON_CONTROL(Label, soundVolumeText);
  HALCYON_CONTROL(Label, musicVolumeText);
  HALCYON_CONTROL(Label, autoSaveText);
  HALCYON_CONTROL(Node, screenResolutionsRoot);
  HALCYON_CONTROL(Toggle, windowedMode);
  HALCYON_CONTROL(Label, windowedModeText);
  HALCYON_CONTROL(Label, screenResolutionText);
  // Opens and closes the list of sizes, and shows the chosen one.
  HALCYON_CONTROL(Button, screenResolutionsButton);
  HALCYON_CONTROL(Label, selectedScreenResolutionLable);
  HALCYON_CONTROL(Node, screenResolutionsList);
  HALCYON_LIST(ResolutionOptionView, screenResolutions);
  HALCYON_CONTROL(CommandView, back);

 public:
  static constexpr int LoudestVolume = 100;
  static constexpr int LongestAutosave = 10;

  explicit SettingsMenuView(Node* parent);

  // Shows the stored values, and changes none of them.
  void UpdateSliders();
  void Show();
  void Hide() { SetActive(false); }

  void OnSoundVolumeChange(float value);
  void OnMusicVolumeChange(float value);
  void OnAutosaveChange(float value);
  void OnResolutionSelected(int index);

  int SelectedResolution() const { return _selectedResolution; }

 private:
  void SetupScreenResolutions();
  std::string ResolutionText(int index, bool selected) const;
  void ShowResolution(int index, bool selected);

  std::vector<Resolution> _resolutions;
  int _selectedResolution = -1;
};

}  // namespace halcyon
