#pragma once

#include "platform/controls/Slider.h"
#include "platform/controls/ViewList.h"
#include "shell/views/SaveLoadItemView.h"

namespace halcyon {

// One window for three errands: to load a save from the main menu, to load one in a game, and to save a game.
// Its owner scene wires the two buttons that lead elsewhere in the main menu.
class SaveLoadView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, title);
  // From 0 at the foot of the list to 100 at its top.
  HALCYON_CONTROL(Slider, scrollSlider);
  // Where the list stands, from 0 at its foot to 1 at its top.
  HALCYON_CONTROL(Slider, scroll);
  HALCYON_CONTROL(CommandView, backButton);
  HALCYON_CONTROL(CommandView, newGameButton);
  HALCYON_CONTROL(Button, closeButton);
  HALCYON_LIST(SaveLoadItemView, itemsRoot);

 public:
  explicit SaveLoadView(Node* parent);

  std::function<void()> OnReturnToMenu;
  std::function<void()> OnNewGame;

  void Show(bool inGameMode, bool saveMode);
  // Saves the row that is yet to be saved, when it was opened to save.
  void Hide();

  void SaveEntry(SaveLoadEntry& entry);
  void LoadSaveEntry(const SaveLoadEntry& entry);
  void DeleteSaveEntry(const SaveLoadEntry& entry);

  bool InGameMode() const { return _inGameMode; }
  bool SaveMode() const { return _saveMode; }

 private:
  SaveLoadItemView& AddRow(SaveLoadEntry entry, bool saveMode);
  SaveLoadEntry NewEntry(int listed) const;

  bool _inGameMode = false;
  bool _saveMode = false;
  SaveLoadItemView* _newSave = nullptr;
};

}  // namespace halcyon
