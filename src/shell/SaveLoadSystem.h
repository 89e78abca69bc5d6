#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/GameSystem.h"
#include "platform/Files.h"
#include "shell/INotices.h"
#include "state/SaveData.h"

namespace halcyon {

// The save folder. A save that cannot be read is left out of every list, and is never written over.
class SaveLoadSystem final : public GameSystem {
 public:
  explicit SaveLoadSystem(INotices& notices) : _notices(notices) {}
  void Initialize() override;

  // Saves only when the player's autosave interval is due.
  void AutoSaveGame();
  void QuickSaveGame();
  bool SaveGame(const SaveLoadEntry& entryToSave);

  void QuickLoadGame();
  // Goes through the loading screen to the saved game.
  void ResumeSave(const SaveLoadEntry& entry);
  // Replaces the game in memory. On failure nothing changes.
  bool LoadGame(const std::string& fileName);

  void DeleteSave(const SaveLoadEntry& entry);

  std::vector<SaveData> GetSaveLoadEntries() const;
  std::optional<SaveLoadEntry> FindLatestEntry() const;
  std::optional<SaveData> DeserializeSaveFile(const std::string& fileName) const;

 private:
  bool SaveEntry(const std::string& fileName, const std::string& saveName, SaveType type);
  std::optional<SaveData> ReadOwnSave(const std::string& fileName) const;
  std::optional<SaveLoadEntry> ReadOwnEntry(const std::string& fileName) const;
  void Remember(const std::string& fileName, std::optional<Files::Stamp> stamp, const SaveLoadEntry& entry) const;
  std::optional<SaveLoadEntry> FindEntryToReuse(const std::string& fileName, SaveType type) const;
  SaveLoadEntry NewEntry(const std::string& saveName, SaveType type) const;
  std::error_code SetAside(const std::filesystem::path& file) const;
  std::filesystem::path PathOf(const std::string& fileName) const;

  INotices& _notices;
  // The player has been told that the game cannot save itself, and is told again only after it could.
  bool _autosaveFailed = false;
  std::filesystem::path _saveFolder;

  // A save that was written or read whole holds the same entry, and is as readable, while its file is untouched.
  struct KnownSave {
    Files::Stamp Stamp;
    SaveLoadEntry Entry;
  };
  mutable std::map<std::string, KnownSave> _known;
};

inline SaveLoadSystem& Saves() { return GameSystem::Require<SaveLoadSystem>(); }

}  // namespace halcyon
