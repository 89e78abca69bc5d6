/*
 * Lists the saves and carries out what their rows ask. Show reads the list anew, sorts it and
 * rebuilds the rows, with one for a new save on top when saving. The rows' buttons come back
 * through the handlers set in AddRow. Saving ends in Hide, and Hide in turn saves the pending row,
 * so the window's active state keeps the two from going round again.
 */
#include "shell/views/SaveLoadView.h"

#include <algorithm>

#include "platform/Application.h"
#include "shell/SaveLoadSystem.h"
#include "state/Content.h"
#include "state/GameState.h"

namespace halcyon {
namespace {

constexpr float ScrollTop = 100;

// A date that cannot be read sorts below every other.
std::chrono::sys_days DayOf(const SaveLoadEntry& entry) {
  return Application::ReadDate(entry.Date).value_or(std::chrono::sys_days::min());
}

// Automatic, quick, manual; within a kind the newest first, and on one day by name.
void Order(std::vector<SaveData>& saves) {
  std::ranges::stable_sort(saves, [](const SaveData& a, const SaveData& b) {
    // Kinds sort by their values in the enum, so its order decides the groups.
    if (a.Entry.SaveType != b.Entry.SaveType) return a.Entry.SaveType < b.Entry.SaveType;
    if (const auto dayA = DayOf(a.Entry), dayB = DayOf(b.Entry); dayA != dayB) return dayA > dayB;
    return a.Entry.SaveName < b.Entry.SaveName;
  });
}

}  // namespace

SaveLoadView::SaveLoadView(Node* parent) : Node(parent) {
  MakeModal(Layer::GameMenu);
  SetActive(false);
  _scrollSlider.SetRange(0, ScrollTop, /*wholeNumbers=*/false);
  _scroll.SetRange(0, 1, /*wholeNumbers=*/false);
  // The two sliders show one position on two scales, 50 on one being 0.5 on the other. Neither
  // notifies the other, or their handlers would call each other in turn.
  _scrollSlider.OnValueChanged = [this](float value) { _scroll.SetValueWithoutNotify(value / ScrollTop); };
  _scroll.OnValueChanged = [this](float position) { _scrollSlider.SetValueWithoutNotify(position * ScrollTop); };
  _backButton.Setup("save_load_menu_back", [this] {
    if (OnReturnToMenu) OnReturnToMenu();
  });
  _newGameButton.Setup("save_load_menu_new_game", [this] {
    if (OnNewGame) OnNewGame();
  });
  _closeButton.OnClick = [this] { Hide(); };
}

void SaveLoadView::Show(bool inGameMode, bool saveMode) {
  const char* title = !inGameMode ? "common_menu_new_game_title"
                      : saveMode  ? "common_menu_save_game_title"
                                  : "common_menu_load_game_title";
  RichTextExtension::Translate(_title, title);

  std::vector<SaveData> saves = Saves().GetSaveLoadEntries();
  Order(saves);
  _itemsRoot.DestroyChildren();
  // Set again at each Show, since the row it pointed to has just been destroyed.
  _newSave = saveMode ? &AddRow(NewEntry(static_cast<int>(saves.size())), true) : nullptr;
  for (SaveData& save : saves) AddRow(std::move(save.Entry), saveMode);

  _backButton.SetActive(!inGameMode);
  _newGameButton.SetActive(!inGameMode);
  _closeButton.SetActive(inGameMode);
  _inGameMode = inGameMode;
  _saveMode = saveMode;
  SetActive(true);
  _scrollSlider.SetValue(ScrollTop);
  _scroll.SetValueWithoutNotify(1);
}

void SaveLoadView::Hide() {
  // SaveEntry calls Hide again from inside the save below, and that call must end here.
  if (!IsActive()) return;
  SetActive(false);
  if (!_saveMode) return;
  if (SaveLoadItemView* pending = std::exchange(_newSave, nullptr); pending && pending->NotSaved()) {
    pending->SaveEntry();
  }
}

void SaveLoadView::SaveEntry(SaveLoadEntry& entry) {
  Saves().SaveGame(entry);
  // An id below 0 becomes 0, while 6 stays 6. It is done before Hide, which saves the pending row
  // if that still has NewId.
  entry.Id = std::max(entry.Id, 0);
  Hide();
}

void SaveLoadView::LoadSaveEntry(const SaveLoadEntry& entry) { Saves().ResumeSave(entry); }

void SaveLoadView::DeleteSaveEntry(const SaveLoadEntry& entry) {
  Saves().DeleteSave(entry);
  Show(_inGameMode, _saveMode);
}

SaveLoadItemView& SaveLoadView::AddRow(SaveLoadEntry entry, bool saveMode) {
  SaveLoadItemView& row = _itemsRoot.Add();
  row.Setup(std::move(entry), saveMode);
  row.OnEntryDeleted = [this](SaveLoadEntry& shown) { DeleteSaveEntry(shown); };
  row.OnEntryLoaded = [this](SaveLoadEntry& shown) { LoadSaveEntry(shown); };
  row.OnEntrySaved = [this](SaveLoadEntry& shown) { SaveEntry(shown); };
  return row;
}

// Describes the running game, so it needs one with a paradigm selected. The name ends in the
// number of saves already listed, of whatever kind: with 4 of them it ends in _4.
SaveLoadEntry SaveLoadView::NewEntry(int listed) const {
  const GameContext& game = Game();
  return {.Id = SaveLoadEntry::NewId,
          .Ruler = game.RulerName,
          .Turn = game.TurnUnscaled(),
          .CityId = Home().Id,
          .ParadigmId = game.SelectedParadigm->Id,
          .SaveName = Text("save_load_menu_new_save") + "_" + std::to_string(listed),
          .Date = Application::Today(),
          .SaveType = SaveType::Manual};
}

}  // namespace halcyon
