/*
 * Finds the game's folders and reads, lists and writes files, reporting failures as empty results,
 * false or error codes. Writing has a fixed order: the folder is made, a draft beside the target
 * is written and flushed, the draft is renamed over the target, and the folder is flushed. Until
 * the rename the old file is untouched.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace halcyon::Files {
namespace {

namespace fs = std::filesystem;

constexpr mode_t ReadWriteForAll = 0666;
// Far beyond anything of the game's that is read whole; a stray file must not exhaust the memory.
constexpr std::uintmax_t LargestFile = 64 << 20;

fs::path UserFolder(const char* variable, const char* fallbackInHome) {
  const char* chosen = std::getenv(variable);
  // A relative path is ignored like a missing one. With HOME as /home/player and no variable set,
  // the settings go to /home/player/.config/halcyon.
  if (chosen && fs::path(chosen).is_absolute()) return fs::path(chosen) / "halcyon";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / fallbackInHome / "halcyon";
}

// Must be called straight after the failed call, before another can overwrite errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAndFlush(int descriptor, std::string_view bytes) {
  // A write may take only part: if 4 of 10 bytes go out, the next round offers the other 6. One
  // interrupted by a signal is simply repeated.
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<size_t>(written));
    } else if (errno != EINTR) {
      return LastError();
    }
  }
  // Until this succeeds the bytes may exist only in memory.
  return ::fsync(descriptor) == 0 ? std::error_code() : LastError();
}

std::error_code WriteToDisk(const fs::path& file, std::string_view bytes) {
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ReadWriteForAll);
  if (descriptor < 0) return LastError();
  const std::error_code error = WriteAndFlush(descriptor, bytes);
  const bool closed = ::close(descriptor) == 0;
  // The first error counts; a failed close is reported only if the writing went well.
  return error || closed ? error : LastError();
}

// Makes a rename last. Some file systems cannot, and the file is whole either way.
void FlushFolder(const fs::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

const fs::path& DataFolder() {
  static const fs::path folder = [] {
    std::error_code ignored;
    // The folder follows the program wherever it is installed: /opt/game/bin/halcyon leads to
    // /opt/game/share/halcyon.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share" / "halcyon";
  }();
  return folder;
}

fs::path UserDataFolder() { return UserFolder("XDG_DATA_HOME", ".local/share"); }
fs::path UserConfigFolder() { return UserFolder("XDG_CONFIG_HOME", ".config"); }

bool Exists(const fs::path& file) {
  std::error_code ignored;
  return fs::exists(file, ignored);
}

fs::file_time_type LastWritten(const fs::path& file) {
  std::error_code ignored;
  // On failure this is the earliest time the type can hold, so a missing file seems older than any
  // other.
  return fs::last_write_time(file, ignored);
}

std::optional<Stamp> StampOf(const fs::path& file) {
  struct stat status {};
  // Follows symbolic links, so the stamp is that of the file they lead to.
  if (::stat(file.c_str(), &status) != 0) return std::nullopt;
  const auto nanoseconds = [](const timespec& time) {
    return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
  };
  return Stamp{.Device = status.st_dev,
               .Inode = status.st_ino,
               .Size = status.st_size,
               .Modified = nanoseconds(status.st_mtim),
               .Changed = nanoseconds(status.st_ctim)};
}

std::optional<std::string> Read(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error || size > LargestFile) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  // Fails if the file has shrunk since it was measured, so no half-filled text is returned. An
  // empty file gives an empty string, not nothing.
  if (!stream.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::vector<fs::path> List(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  std::error_code error;
  // A folder that cannot be opened yields the end at once, and so an empty list.
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    if (entry->path().extension() == extension && entry->is_regular_file(error)) files.push_back(entry->path());
  }
  // Folders are walked in no set order; sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

std::error_code CreateFolder(const fs::path& folder) {
  std::error_code error;
  // A folder that already exists is no error.
  fs::create_directories(folder, error);
  return error;
}

std::error_code WriteAtomically(const fs::path& file, std::string_view bytes) {
  // One fixed name a file, so that a killed write leaves at most one draft, which the next write reuses.
  const fs::path draft = fs::path(file) += ".tmp";
  std::error_code error = CreateFolder(file.parent_path());
  if (!error) error = WriteToDisk(draft, bytes);
  // The draft lies in the target's own folder, hence normally on the same file system, where a
  // rename replaces the old file in one step.
  if (!error) error = Rename(draft, file);
  if (error) {
    ::unlink(draft.c_str());
  } else {
    // Its failure is not reported, since the new file is already in place.
    FlushFolder(file.parent_path());
  }
  return error;
}

std::error_code Rename(const fs::path& file, const fs::path& newName) {
  std::error_code error;
  fs::rename(file, newName, error);
  return error;
}

bool Remove(const fs::path& file) { return ::unlink(file.c_str()) == 0; }

}  // namespace halcyon::Files
