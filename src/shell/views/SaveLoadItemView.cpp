/*
 * Shows one save as a row and passes its buttons' presses on as calls with the row's own entry.
 * Setup fills the controls and then keeps the entry, and a typed name goes straight into it.
 * Report hands it out by reference, so the handler sees the name as last typed and its changes
 * stay in the row.
 */
#include "shell/views/SaveLoadItemView.h"

#include "platform/RichText.h"
#include "services/LocalizationSystem.h"
#include "shell/SetupGameSystem.h"

namespace halcyon {
namespace {

std::string ShownName(const SaveLoadEntry& entry) {
  switch (entry.SaveType) {
    case SaveType::Automatic: return Text("save_load_menu_autosave");
    case SaveType::Quick: return Text("save_load_menu_quicksave");
    default: return entry.SaveName;
  }
}

}  // namespace

SaveLoadItemView::SaveLoadItemView(Node* parent) : Node(parent) {
  _name.SetPlaceholder(Text("save_load_menu_name_placeholder"));
  _name.OnValueChanged = [this](const std::string& value) { OnSaveNameChanged(value); };
  _deleteButton.OnClick = [this] { DeleteSaveEntry(); };
  _loadButton.Setup("save_load_menu_load", [this] { LoadSaveEntry(); });
  _saveButton.Setup("save_load_menu_save", [this] { SaveEntry(); });
  StartRoutine(FocusOnFirstFrame());
}

void SaveLoadItemView::Setup(SaveLoadEntry entry, bool saveMode) {
  const bool manual = entry.SaveType == SaveType::Manual;
  // The ruler's name and the date were typed or written elsewhere, and are never read as markup.
  _turn.SetText(RichText::Escape(entry.Ruler) + " " + std::to_string(entry.Turn) + " " + Text("save_load_menu_turn"));
  _name.SetText(ShownName(entry));
  _name.SetInteractable(saveMode && manual);
  _date.SetText(RichText::Escape(entry.Date));

  // A null from either lookup hides its picture.
  const Sprite* banner = GameSetup().GetCityBannerIcon(entry.CityId);
  _banner.SetSprite(banner ? *banner : Sprite{});
  _banner.SetActive(banner);
  const Paradigm* paradigm = GameSetup().GetParadigmIcon(entry.CityId, entry.ParadigmId);
  if (paradigm) _paradigm.Setup(*paradigm, /*interactable=*/false);
  _paradigm.SetActive(paradigm);

  _deleteButton.SetInteractable(manual && entry.Id > 0);
  _loadButton.SetActive(!saveMode);
  _saveButton.SetActive(saveMode);
  _saveButton.button()->SetInteractable(manual);
  // Last, because a change of the name field above may write the shown label into the old entry;
  // this puts the save's own name in its place.
  _entry = std::move(entry);
  emit changed();
}

void SaveLoadItemView::Report(const EntryAction& action) {
  if (action) action(_entry);
}

Routine SaveLoadItemView::FocusOnFirstFrame() {
  // The constructor starts this before Setup has given the row its entry, so the id is read a
  // frame later.
  co_await NextFrame();
  if (_entry.Id < 0) _name.Focus();
}

}  // namespace halcyon
