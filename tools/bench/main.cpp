// Measures the game's figures, one mode a run, and prints each beside its budget. scripts/bench runs every mode.
#include <QGuiApplication>

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "Modes.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Window.h"

using namespace halcyon;
using namespace halcyon::bench;

namespace {

constexpr char Usage[] =
    "usage: halcyon-bench turns|screens|window-turns|idle|memory SAVE\n"
    "       halcyon-bench start GAME EMPTY-WINDOW\n"
    "       halcyon-bench campaign PROGRAM [ARGUMENT...]";

// The folders are set up before the application and outlive it, as locals are destroyed in reverse
// order. The caller has read the save by then, and its temporary string lives until the mode
// returns.
int InWindow(int argc, char** argv, int (*mode)(const std::string&), const std::string& save) {
  const campaign::UserFolders folders;
  QGuiApplication application(argc, argv);
  Window::ChooseRenderer();
  return mode(save);
}

// Throws for an unreadable file, which main turns into a message and EXIT_FAILURE before any mode
// has started.
std::string ReadSave(const std::string& file) {
  const std::optional<std::string> text = Files::Read(file);
  if (!text) throw std::runtime_error("cannot read " + file);
  return *text;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // Held until main returns, since the subscription has to last as long as the modes run; Info
  // messages are dropped.
  const Subscription errors = Log::Subscribe([](LogType type, std::string_view message) {
    if (type != LogType::Info) std::cerr << "halcyon-bench: " << message << '\n';
  });
  try {
    const std::string mode = arguments.empty() ? "" : arguments.front();
    // Mode and argument count are tested together, so "turns" without a save matches no line here
    // and falls through to the usage text and exit code 2. A fault inside a mode gives
    // EXIT_FAILURE instead.
    if (mode == "turns" && arguments.size() == 2) return Turns(ReadSave(arguments[1]));
    if (mode == "screens" && arguments.size() == 2) return InWindow(argc, argv, Screens, ReadSave(arguments[1]));
    if (mode == "window-turns" && arguments.size() == 2) {
      return InWindow(argc, argv, WindowTurns, ReadSave(arguments[1]));
    }
    if (mode == "idle" && arguments.size() == 2) return InWindow(argc, argv, Idle, ReadSave(arguments[1]));
    if (mode == "memory" && arguments.size() == 2) return InWindow(argc, argv, Memory, ReadSave(arguments[1]));
    if (mode == "start" && arguments.size() == 3) return Start(arguments[1], arguments[2]);
    // Everything after the mode is handed on, the program first and then its own arguments, if
    // there are any.
    if (mode == "campaign" && arguments.size() >= 2) return Campaign({arguments.begin() + 1, arguments.end()});
  } catch (const std::exception& fault) {
    std::cerr << "halcyon-bench: " << fault.what() << '\n';
    return EXIT_FAILURE;
  }
  std::cerr << Usage << '\n';
  return 2;
}
