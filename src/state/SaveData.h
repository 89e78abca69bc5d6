#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "state/Enums.h"
#include "state/SavedFields.h"

namespace halcyon {

class Content;
class GameState;

// What the save list shows of a save.
struct SaveLoadEntry {
  // The row of the save window that isn't a save yet.
  static constexpr int NewId = -1;

  int Id = 0;
  std::string Ruler;
  int Turn = 0;
  std::string CityId;
  std::string ParadigmId;
  std::string SaveName;
  std::string Date;
  halcyon::SaveType SaveType = halcyon::SaveType::None;
  std::string GameVersion;

  // Without extension.
  std::string FileName() const {
    return SaveType == halcyon::SaveType::Automatic ? "autosave" : "save_" + std::to_string(Id);
  }

  bool operator==(const SaveLoadEntry&) const = default;

  HALCYON_SAVED(Id, Ruler, Turn, CityId, ParadigmId, SaveName, Date, SaveType, GameVersion)
};

struct SaveData {
  SaveLoadEntry Entry;
  std::shared_ptr<halcyon::GameState> GameState;
};

// The text of a save file.
std::string WriteSave(const SaveData& save);

// Nothing, and no message, for a text that isn't a save the rules can safely play.
// The home city and the paradigm come back bound; the contexts of the lists wait for their services to bind them.
std::optional<SaveData> ReadSave(std::string_view text, const Content& content);

}  // namespace halcyon
