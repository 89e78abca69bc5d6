#pragma once

#include <functional>

#include "platform/controls/Button.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextInput.h"
#include "shell/views/CommandView.h"
#include "state/SaveData.h"
#include "ui/ParadigmIconView.h"

namespace halcyon {

// One save on the list of the save window, or the save that is yet to be made.
class SaveLoadItemView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, turn);
  HALCYON_CONTROL(Image, banner);
  HALCYON_CONTROL(ParadigmIconView, paradigm);
  HALCYON_CONTROL(TextInput, name);
  HALCYON_CONTROL(Label, date);
  HALCYON_CONTROL(Button, deleteButton);
  HALCYON_CONTROL(CommandView, loadButton);
  HALCYON_CONTROL(CommandView, saveButton);
  Q_PROPERTY(bool pending READ NotSaved NOTIFY changed)

 public:
  using EntryAction = std::function<void(SaveLoadEntry&)>;

  explicit SaveLoadItemView(Node* parent);

  // What the row's buttons report. The window may change the entry it is given.
  EntryAction OnEntryDeleted;
  EntryAction OnEntryLoaded;
  EntryAction OnEntrySaved;

  void Setup(SaveLoadEntry entry, bool saveMode);
  const SaveLoadEntry& Entry() const { return _entry; }
  bool NotSaved() const { return _entry.Id == SaveLoadEntry::NewId; }

  void DeleteSaveEntry() { Report(OnEntryDeleted); }
  void LoadSaveEntry() { Report(OnEntryLoaded); }
  void SaveEntry() { Report(OnEntrySaved); }

 private:
  void OnSaveNameChanged(const std::string& value) { _entry.SaveName = value; }
  void Report(const EntryAction& action);
  Routine FocusOnFirstFrame();

  SaveLoadEntry _entry;
};

}  // namespace halcyon
