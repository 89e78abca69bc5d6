/*
 * Writes, finds, loads and deletes the save files in one folder. The three kinds of saving meet in
 * SaveEntry, which reuses a matching entry or numbers a new one, writes the file and remembers its
 * description. Reading goes through ReadOwnSave, which accepts a file only if the entry inside
 * gives the same name as the file. The _known map keeps descriptions with the file's stamp, so
 * ReadOwnEntry can skip reading a file that has not changed. Initialize sets the folder and must
 * run before the rest.
 */
#include "shell/SaveLoadSystem.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "ports/ITutorial.h"
#include "services/LocalizationSystem.h"
#include "shell/SceneLoadSystem.h"
#include "state/Config.h"
#include "state/Content.h"
#include "state/GameState.h"

namespace halcyon {
namespace {

constexpr char SaveFileExt[] = ".bin";
// One below the largest int, so that NewEntry can add 1 to a remainder without overflow.
constexpr int HighestId = MaxInt - 1;

// With an interval of 5, saves fall on turns 1, 5, 10 and so on. An interval of 0 leaves only the
// first turn, and is tested first because a remainder by zero is undefined.
bool IsAutosaveDue(int turn, int interval) { return turn <= 1 || (interval != 0 && turn % interval == 0); }

// Leaves the id, the name and the type alone, so a reused entry keeps its identity while its
// description is renewed.
void DescribeRunningGame(SaveLoadEntry& entry) {
  entry.Date = Application::Today();
  entry.Ruler = Game().RulerName;
  entry.CityId = Home().Id;
  entry.ParadigmId = Game().SelectedParadigm->Id;
  entry.Turn = Game().TurnUnscaled();
  entry.GameVersion = Application::Version();
}

}  // namespace

void SaveLoadSystem::Initialize() {
  Add(*this);
  _saveFolder = Files::UserDataFolder() / "saves";
  // Should this fail, the first save tries again and tells the player.
  static_cast<void>(Files::CreateFolder(_saveFolder));
}

void SaveLoadSystem::AutoSaveGame() {
  if (!IsAutosaveDue(Game().TurnUnscaled(), Config::Autosave())) return;
  SaveEntry(SaveLoadEntry{.SaveType = SaveType::Automatic}.FileName(), Text("save_load_menu_autosave"),
            SaveType::Automatic);
}

void SaveLoadSystem::QuickSaveGame() {
  Log::Info("Quick saving...");
  // The file name stays empty because a quick save is found by its type and not by its name.
  if (!SaveEntry({}, Text("save_load_menu_quicksave"), SaveType::Quick)) return;
  Log::Info("Saved");
  _notices.Show(NoticeKind::Done, Text("notice_saved"));
}

bool SaveLoadSystem::SaveGame(const SaveLoadEntry& entryToSave) {
  Log::Info("Saving...");
  const bool saved = SaveEntry(entryToSave.FileName(), entryToSave.SaveName, SaveType::Manual);
  if (saved) Log::Info("Saved");
  return saved;
}

bool SaveLoadSystem::SaveEntry(const std::string& fileName, const std::string& saveName, SaveType type) {
  const std::optional<SaveLoadEntry> reused = FindEntryToReuse(fileName, type);
  SaveLoadEntry entry = reused ? *reused : NewEntry(saveName, type);
  DescribeRunningGame(entry);
  // A reused entry still carries its old name; for a manual save the player's present choice
  // replaces it.
  if (type == SaveType::Manual) entry.SaveName = saveName;

  const std::filesystem::path file = PathOf(entry.FileName());
  std::error_code error;
  // An unreadable file of the new save's name makes way, and is kept beside it.
  if (!reused && Files::Exists(file)) error = SetAside(file);
  // Skipped if setting the old file aside failed, so that file is not overwritten.
  if (!error) error = Files::WriteAtomically(file, WriteSave({entry, GameState::Current()}));
  // The stamp is taken after the write and so belongs to the new content. The next lookup of this
  // entry can do without reading the file.
  if (!error) Remember(entry.FileName(), Files::StampOf(file), entry);
  if (error) {
    Log::Error("Failed to write " + file.string() + ": " + error.message());
    // The exchange returns the old flag and sets it: the first failed autosave is shown, later
    // ones are only logged until an autosave succeeds. Failed manual and quick saves are shown
    // every time.
    if (type != SaveType::Automatic || !std::exchange(_autosaveFailed, true)) {
      _notices.Show(NoticeKind::Failed, Text("notice_save_failed"));
    }
    return false;
  }
  if (type == SaveType::Automatic) _autosaveFailed = false;
  Tutorial().SaveHintsState();
  return true;
}

std::optional<SaveLoadEntry> SaveLoadSystem::FindEntryToReuse(const std::string& fileName, SaveType type) const {
  if (type != SaveType::Quick) return ReadOwnEntry(fileName);
  for (const auto& file : Files::List(_saveFolder, SaveFileExt)) {
    // The first readable quick save in the folder is taken, so quick saving goes on replacing that
    // one.
    if (auto entry = ReadOwnEntry(file.stem()); entry && entry->SaveType == SaveType::Quick) return entry;
  }
  return std::nullopt;
}

// Counted over the saves that can be read: an unreadable file that holds the number is set aside by the save.
SaveLoadEntry SaveLoadSystem::NewEntry(const std::string& saveName, SaveType type) const {
  SaveLoadEntry entry{.Id = 0, .SaveName = saveName, .SaveType = type};
  std::set<int> taken;
  for (const SaveData& save : GetSaveLoadEntries()) {
    taken.insert(save.Entry.Id);
    entry.Id = std::max(entry.Id, save.Entry.Id);
  }
  // Past the highest number the count starts again, passing over the numbers still in use.
  do {
    // With 7 as the highest number in use the next is 8, and with no saves it is 1. After
    // HighestId the remainder is 0 and the search begins at 1, climbing while numbers are taken.
    entry.Id = entry.Id % HighestId + 1;
  } while (taken.contains(entry.Id));
  return entry;
}

std::error_code SaveLoadSystem::SetAside(const std::filesystem::path& file) const {
  for (int number = 1;; ++number) {
    // The suffix follows the whole file name, as in name.bin.damaged-1, so the result no longer
    // ends in the save extension. The number climbs until a name is free, and earlier damaged
    // files are kept.
    const auto aside = std::filesystem::path(file) += ".damaged-" + std::to_string(number);
    if (!Files::Exists(aside)) return Files::Rename(file, aside);
  }
}

void SaveLoadSystem::QuickLoadGame() {
  if (const auto entry = FindEntryToReuse({}, SaveType::Quick)) ResumeSave(*entry);
}

void SaveLoadSystem::ResumeSave(const SaveLoadEntry& entry) {
  SceneLoader().CityToLoad = entry.CityId;
  // The name is captured by value, since the scene loader may call back after the entry is gone.
  // The city is set beforehand so that it is known when the scene load begins.
  SceneLoader().LoadGameScene([this, fileName = entry.FileName()] { return LoadGame(fileName); });
}

bool SaveLoadSystem::LoadGame(const std::string& fileName) {
  Log::Info("Loading...");
  const std::optional<SaveData> save = DeserializeSaveFile(fileName);
  // The current state is replaced only after the whole file has been read, so a failed load leaves
  // it as it was.
  if (!save) {
    Log::Error("Failed to load " + PathOf(fileName).string());
    _notices.Show(NoticeKind::Failed, Text("notice_load_failed"));
    return false;
  }
  GameState::SetCurrent(save->GameState);
  Log::Info("Loaded");
  return true;
}

void SaveLoadSystem::DeleteSave(const SaveLoadEntry& entry) {
  const std::string fileName = entry.FileName();
  Log::Info("Delete save entry: " + fileName);
  // Only the save itself: a file of another kind that shares its name was put there by the player.
  if (Files::Remove(PathOf(fileName))) Log::Info("File deleted");
  if (Preferences::HasKey(fileName)) {
    Preferences::DeleteKey(fileName);
    Log::Info("Entry deleted");
  }
  Log::Info("Completed");
}

std::vector<SaveData> SaveLoadSystem::GetSaveLoadEntries() const {
  std::vector<SaveData> saves;
  for (const auto& file : Files::List(_saveFolder, SaveFileExt)) {
    // Files that cannot be read, or whose entry gives another name, are left out of the list
    // without stopping it.
    if (auto save = ReadOwnSave(file.stem())) saves.push_back(std::move(*save));
  }
  return saves;
}

std::optional<SaveLoadEntry> SaveLoadSystem::FindLatestEntry() const {
  auto files = Files::List(_saveFolder, SaveFileExt);
  // Newest first, so the loop stops at the first readable save. If the newest is damaged, the one
  // before it is returned.
  std::ranges::stable_sort(files, std::greater(), Files::LastWritten);
  for (const auto& file : files) {
    if (const auto save = ReadOwnSave(file.stem())) return save->Entry;
  }
  return std::nullopt;
}

// Loading, replacing and deleting go by the name that an entry gives itself. A file that was copied or renamed by
// hand would have them strike some other file.
std::optional<SaveData> SaveLoadSystem::ReadOwnSave(const std::string& fileName) const {
  // Taken before the read: a file replaced meanwhile has another stamp, and is read again.
  const std::optional<Files::Stamp> stamp = Files::StampOf(PathOf(fileName));
  auto save = stamp ? DeserializeSaveFile(fileName) : std::nullopt;
  if (!save || save->Entry.FileName() != fileName) save.reset();
  // A failed read passes no stamp, which makes Remember erase what was known of the name; the
  // empty entry is then ignored.
  Remember(fileName, save ? stamp : std::nullopt, save ? save->Entry : SaveLoadEntry());
  return save;
}

std::optional<SaveLoadEntry> SaveLoadSystem::ReadOwnEntry(const std::string& fileName) const {
  const auto known = _known.find(fileName);
  // A missing stamp never equals a stored one, so an entry whose file has been deleted is not
  // served from memory. It falls through to ReadOwnSave, which forgets it.
  if (known != _known.end() && Files::StampOf(PathOf(fileName)) == known->second.Stamp) return known->second.Entry;
  const auto save = ReadOwnSave(fileName);
  return save ? std::optional(save->Entry) : std::nullopt;
}

void SaveLoadSystem::Remember(const std::string& fileName, std::optional<Files::Stamp> stamp,
                              const SaveLoadEntry& entry) const {
  if (stamp) {
    _known.insert_or_assign(fileName, KnownSave{*stamp, entry});
  } else {
    _known.erase(fileName);
  }
}

std::optional<SaveData> SaveLoadSystem::DeserializeSaveFile(const std::string& fileName) const {
  const std::filesystem::path file = PathOf(fileName);
  if (!Files::Exists(file)) {
    Log::Error("File not found: " + file.string());
    return std::nullopt;
  }
  const std::optional<std::string> text = Files::Read(file);
  // A file that exists but cannot be read gives the same empty result as a missing one, and the
  // callers treat both alike.
  return text ? ReadSave(*text, Records()) : std::nullopt;
}

std::filesystem::path SaveLoadSystem::PathOf(const std::string& fileName) const {
  return _saveFolder / (fileName + SaveFileExt);
}

}  // namespace halcyon
