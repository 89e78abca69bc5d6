// Saves a late game through the game's own save system, killed at random moments of the write or failed at each of
// its steps, and checks that the save in place is always whole and the folder clean.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>

#include "HeadlessGame.h"
#include "WriteFaults.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "shell/SaveLoadSystem.h"
#include "state/Content.h"
#include "state/GameState.h"

using namespace halcyon;
using namespace halcyon::soak;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::string_view Usage =
    "usage: halcyon-soak-saves killed COUNT SAVE OTHER_SAVE [SEED]\n"
    "       halcyon-soak-saves failed SAVE OTHER_SAVE\n"
    "Both saves must be of the same city; each is written in turn over the other.";

const SaveLoadEntry Slot{.Id = 1, .SaveName = "soak", .SaveType = SaveType::Manual};

fs::path SaveFolder() { return Files::UserDataFolder() / "saves"; }
fs::path SaveFile() { return SaveFolder() / (Slot.FileName() + ".bin"); }
fs::path Draft() { return fs::path(SaveFile()) += ".tmp"; }

std::set<std::string> Folder() {
  std::set<std::string> names;
  for (const auto& file : fs::directory_iterator(SaveFolder())) names.insert(file.path().filename());
  return names;
}

std::string ReadOrThrow(const fs::path& file) {
  std::optional<std::string> text = Files::Read(file);
  if (!text) throw std::runtime_error("cannot read " + file.string());
  return *text;
}

// Two late games, one of them running, and what the save system writes of each.
class TwoGames {
 public:
  TwoGames(const fs::path& first, const fs::path& second) {
    if (!_game.Resume(ReadOrThrow(first))) throw std::runtime_error("cannot play " + first.string());
    std::optional<SaveData> other = ReadSave(ReadOrThrow(second), Records());
    if (!other || other->Entry.CityId != Home().Id) throw std::runtime_error("cannot play " + second.string());
    _states = {GameState::Current(), other->GameState};
    for (int which : {0, 1}) {
      if (!Save(which)) throw std::runtime_error("the game cannot save");
      _bytes[which] = ReadOrThrow(SaveFile());
    }
    if (_bytes[0] == _bytes[1]) throw std::runtime_error("the two saves are the same game");
  }

  bool Save(int which) {
    GameState::SetCurrent(_states[which]);
    return Saves().SaveGame(Slot);
  }

  // Which of the two the save holds; throws unless it is whole and loadable.
  int Held() const {
    const std::optional<std::string> bytes = Files::Read(SaveFile());
    const auto* const found = bytes ? std::ranges::find(_bytes, *bytes) : _bytes.end();
    if (found == _bytes.end()) throw std::runtime_error("the save is neither the old one nor the new one");
    if (!Saves().DeserializeSaveFile(Slot.FileName())) throw std::runtime_error("the save does not load");
    return static_cast<int>(found - _bytes.begin());
  }

 private:
  campaign::HeadlessGame _game;
  std::array<std::shared_ptr<GameState>, 2> _states;
  std::array<std::string, 2> _bytes;
};

void CheckFolder(bool draftAllowed) {
  std::set<std::string> expected{SaveFile().filename()};
  std::set<std::string> found = Folder();
  if (draftAllowed) found.erase(Draft().filename());
  if (found != expected) {
    std::string names;
    for (const auto& name : Folder()) names += " " + name;
    throw std::runtime_error("the save folder holds" + names);
  }
}

// A child process that writes the game that the save does not hold, started and running.
pid_t StartSaving(TwoGames& games, int held) {
  int ready[2];
  if (pipe(ready) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    ::close(ready[0]);
    (void)!::write(ready[1], "", 1);
    _exit(games.Save(1 - held) ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  ::close(ready[1]);
  char started = 0;
  (void)!::read(ready[0], &started, 1);
  ::close(ready[0]);
  return child;
}

// Whether the child finished its save before it was killed. Throws if it failed by itself.
bool Finished(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) != EXIT_SUCCESS) throw std::runtime_error("a save failed by itself");
  return WIFEXITED(status);
}

// Each round a child process writes the game that the save does not hold, and is killed at a random moment of it.
int Killed(int count, TwoGames& games, std::uint32_t seed) {
  int held = games.Held();
  // A child's save, which first copies the pages that it touches, takes longer than the parent's.
  Clock::duration longest{};
  for (int trial = 0; trial < 5; ++trial) {
    const auto start = Clock::now();
    Finished(StartSaving(games, held));
    longest = std::max(longest, Clock::now() - start);
    held = games.Held();
  }
  // A little past the longest save, so that some saves finish.
  const auto window = std::chrono::duration_cast<std::chrono::microseconds>(longest * 12 / 10);
  std::mt19937 chance(seed);
  std::uniform_int_distribution<long> delay(0, window.count());
  int kept = 0, replaced = 0, drafts = 0;
  for (int round = 1; round <= count; ++round) {
    const pid_t child = StartSaving(games, held);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(chance)));
    ::kill(child, SIGKILL);
    const bool finished = Finished(child);

    drafts += Files::Exists(Draft());
    CheckFolder(/*draftAllowed=*/true);
    const int now = games.Held();
    if (finished && now == held) throw std::runtime_error("a finished save left the old game in place");
    (now == held ? kept : replaced) += 1;
    held = now;
  }
  // The draft a kill leaves is taken up by the next save.
  if (!games.Save(1 - held) || games.Held() == held) throw std::runtime_error("the save after the kills failed");
  CheckFolder(/*draftAllowed=*/false);
  std::cout << "killed-saves: " << count << " kills, old save kept " << kept << ", new one in place " << replaced
            << ", draft left " << drafts << ", kills within " << window.count() / 1000 << " ms of the start\n";
  return EXIT_SUCCESS;
}

struct Case {
  WriteFaults::Fault Fault;
  std::string_view Name;
};

// Every fault that each step of a write can meet.
constexpr std::array<Case, 14> Cases{{
    {{WriteFaults::Call::Open, EACCES}, "no permission"},
    {{WriteFaults::Call::Open, EROFS}, "read-only disk"},
    {{WriteFaults::Call::Open, ENOSPC}, "full disk"},
    {{WriteFaults::Call::Write, ENOSPC}, "full disk"},
    {{WriteFaults::Call::Write, ENOSPC, true}, "full disk halfway"},
    {{WriteFaults::Call::Write, EDQUOT}, "quota exceeded"},
    {{WriteFaults::Call::Write, EIO}, "failed drive"},
    {{WriteFaults::Call::Write, EINTR}, "interrupted"},
    {{WriteFaults::Call::Fsync, EIO}, "failed flush"},
    {{WriteFaults::Call::Fsync, ENOSPC}, "full disk on flush"},
    {{WriteFaults::Call::Close, EIO}, "failed close"},
    {{WriteFaults::Call::Rename, EACCES}, "no permission"},
    {{WriteFaults::Call::Rename, EXDEV}, "another disk"},
    {{WriteFaults::Call::Rename, ENOSPC}, "full disk"},
}};

// Fails each call of a save in turn with each fault of its kind. Until the save's rename has gone through, the old
// save stays, the player is told and no draft is left; after it, the new save stands and the write succeeded.
int Failed(TwoGames& games) {
  std::vector<std::string> errors;
  const Subscription log = Log::Subscribe([&](LogType type, std::string_view message) {
    if (type == LogType::Error) errors.emplace_back(message);
  });
  WriteFaults::Watch(SaveFolder());
  int held = games.Held();
  WriteFaults::Start();
  if (!games.Save(1 - held)) throw std::runtime_error("a save without faults failed");
  held = games.Held();
  const std::vector<WriteFaults::Call> steps = WriteFaults::Calls();
  const auto renamed = std::ranges::find(steps, WriteFaults::Call::Rename);
  if (renamed == steps.end()) throw std::runtime_error("a save that renames nothing");
  // Else a power cut soon after the rename could leave the new name on a file whose bytes never reached the disk.
  if (std::ranges::find(steps.begin(), renamed, WriteFaults::Call::Fsync) == renamed) {
    throw std::runtime_error("a save that renames its draft before flushing it");
  }

  std::string sequence;
  for (const auto call : steps) sequence += (sequence.empty() ? "" : " ") + WriteFaults::NameOf(call);
  int injected = 0, refused = 0;
  for (int step = 0; step < std::ssize(steps); ++step) {
    for (const Case& test : Cases) {
      if (test.Fault.Call != steps[step]) continue;
      const std::string what = "step " + std::to_string(step) + " (" + WriteFaults::NameOf(steps[step]) + ", " +
                               std::string(test.Name) + ")";
      errors.clear();
      WriteFaults::Start(step, test.Fault);
      const bool saved = games.Save(1 - held);
      const bool struck = WriteFaults::Struck();
      WriteFaults::Start();
      if (!struck) throw std::runtime_error(what + ": the fault never struck");
      ++injected;
      const bool harmless = test.Fault.Error == EINTR || step > renamed - steps.begin();
      const int now = games.Held();
      CheckFolder(/*draftAllowed=*/false);
      if (harmless) {
        if (!saved || now == held) throw std::runtime_error(what + ": the save should have gone through");
        held = now;
        continue;
      }
      if (saved) throw std::runtime_error(what + ": the save claimed success");
      if (now != held) throw std::runtime_error(what + ": the old save was replaced");
      if (errors.empty() || !errors.front().starts_with("Failed to write"))
        throw std::runtime_error(what + ": the player was not told");
      ++refused;
    }
  }
  std::cout << "failed-writes: " << injected << " faults over the steps " << sequence << ", " << refused
            << " refused with the old save kept\n";
  return EXIT_SUCCESS;
}

int Run(std::span<char*> arguments) {
  const std::string_view round = arguments.size() > 1 ? arguments[1] : "";
  const campaign::UserFolders folders;
  if (round == "killed" && (arguments.size() == 5 || arguments.size() == 6)) {
    const int count = std::atoi(arguments[2]);
    const std::uint32_t seed = arguments.size() == 6 ? std::strtoul(arguments[5], nullptr, 10) : std::random_device()();
    TwoGames games(arguments[3], arguments[4]);
    try {
      return Killed(count, games, seed);
    } catch (const std::exception& failure) {
      // The kills' moments come from the seed, so that a failure can be tried again.
      throw std::runtime_error(std::string(failure.what()) + " (kills timed by the seed " + std::to_string(seed) + ")");
    }
  }
  if (round == "failed" && arguments.size() == 4) {
    TwoGames games(arguments[2], arguments[3]);
    return Failed(games);
  }
  std::cerr << Usage << '\n';
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run({argv, static_cast<std::size_t>(argc)});
  } catch (const std::exception& failure) {
    std::cerr << "halcyon-soak-saves: " << failure.what() << '\n';
    return 1;
  }
}
