#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Nothing here throws: a missing or forbidden file is an everyday answer.
namespace halcyon::Files {

// The game's read-only folder: records, texts, pictures and sounds.
const std::filesystem::path& DataFolder();
// The player's own folders, by the XDG rules.
std::filesystem::path UserDataFolder();
std::filesystem::path UserConfigFolder();

bool Exists(const std::filesystem::path& file);
std::filesystem::file_time_type LastWritten(const std::filesystem::path& file);

// Changes whenever the file is written, replaced, renamed over or touched, even with its old time put back.
struct Stamp {
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
  std::int64_t Size = 0;
  std::int64_t Modified = 0;
  std::int64_t Changed = 0;
  bool operator==(const Stamp&) const = default;
};
std::optional<Stamp> StampOf(const std::filesystem::path& file);
std::optional<std::string> Read(const std::filesystem::path& file);
// The regular files of a folder that have this extension, by name.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view extension);

std::error_code CreateFolder(const std::filesystem::path& folder);
// Whatever happens, even a power cut, the file afterwards holds either all its old bytes or all the new ones.
[[nodiscard]] std::error_code WriteAtomically(const std::filesystem::path& file, std::string_view bytes);
std::error_code Rename(const std::filesystem::path& file, const std::filesystem::path& newName);
bool Remove(const std::filesystem::path& file);

}  // namespace halcyon::Files
