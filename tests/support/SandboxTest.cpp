/*
 * Isolates each test. The constructor points the user folders into a new temporary directory,
 * resets input, seed and flavour, and starts collecting log lines; the destructor fails the test
 * for each line left that is not Info, then deletes the directory.
 */
#include "support/SandboxTest.h"

#include <cstdlib>

#include "platform/FrameClock.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "state/Config.h"

namespace halcyon {
namespace {

bool isMobile = true;

std::filesystem::path MakeTemporaryFolder() {
  // mkdtemp writes the final name over the X's, so the pattern must be a mutable string.
  std::string pattern = std::filesystem::temp_directory_path() / "halcyon-XXXXXX";
  return mkdtemp(pattern.data());
}

}  // namespace

bool Config::IsMobile() { return isMobile; }

SandboxTest::SandboxTest() : _home(MakeTemporaryFolder()) {
  // Set before Preferences::Load, which would otherwise look in the user's own folders.
  setenv("XDG_DATA_HOME", (_home / "data").c_str(), /*replace=*/1);
  setenv("XDG_CONFIG_HOME", (_home / "config").c_str(), /*replace=*/1);
  Preferences::Load();
  Input::DropAll();
  Random::Rules().Seed(1);
  // The flag outlives a fixture, so a desktop test would leak into the next.
  isMobile = true;
  _watch = Log::Subscribe([this](LogType type, std::string_view text) { _log.push_back({type, std::string(text)}); });
}

SandboxTest::~SandboxTest() {
  for (const Line& line : _log) {
    if (line.Type != LogType::Info) ADD_FAILURE() << "Unexpected in the log: " << line.Text;
  }
  std::filesystem::remove_all(_home);
}

void SandboxTest::Step() { FrameClock::Step(FrameTime); }

void SandboxTest::Wait(float seconds) {
  for (const double end = FrameClock::Time() + seconds; FrameClock::Time() < end;) Step();
}

bool SandboxTest::TakeLog(LogType type, std::string_view text) {
  // Removes every match at once; the count becomes true if it is not zero.
  return std::erase_if(_log, [&](const Line& line) { return line.Type == type && line.Text.find(text) != text.npos; });
}

bool SandboxTest::TakeLogLine(LogType type, std::string_view line) {
  return std::erase_if(_log, [&](const Line& logged) { return logged.Type == type && logged.Text == line; });
}

void SandboxTest::UseDesktopFlavour() { isMobile = false; }

}  // namespace halcyon
