// Other programs, timed from outside: how soon they draw, and how much processor time they take.
#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "Figures.h"
#include "HeadlessGame.h"
#include "Modes.h"

namespace halcyon::bench {
namespace {

constexpr int Starts = 7;
// The software render loop says so on standard error after each frame, with this category enabled.
constexpr std::string_view FrameRendered = "Frame rendered";
// The game says so, with its category enabled, once the splash's picture is no longer wholly transparent.
constexpr std::string_view SplashInSight = "Splash in sight";

std::vector<char*> ArgumentsOf(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  return arguments;
}

// Starts the command with its standard output, or else its standard error, into a pipe; gives the reading end.
pid_t Launch(const std::vector<std::string>& command, int stream, int& reading) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  std::vector<char*> arguments = ArgumentsOf(command);
  const pid_t child = fork();
  if (child == 0) {
    dup2(ends[1], stream);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, stream == STDOUT_FILENO ? STDERR_FILENO : STDOUT_FILENO);
    execv(arguments[0], arguments.data());
    _exit(127);
  }
  close(ends[1]);
  if (child < 0) throw std::runtime_error("cannot start " + command.front());
  reading = ends[0];
  return child;
}

struct FirstFrames {
  double Any = NAN;
  // The first with something on it: after the line that says so, when one is awaited.
  double Content = NAN;
};

FirstFrames TimeToFirstFrames(const std::string& program, bool awaitContent) {
  int reading = -1;
  const Stopwatch watch;
  const pid_t child = Launch({program}, STDERR_FILENO, reading);
  FILE* lines = fdopen(reading, "r");
  FirstFrames frames;
  bool inSight = false;
  char* line = nullptr;
  std::size_t size = 0;
  while (getline(&line, &size, lines) >= 0) {
    const std::string_view text(line);
    if (text.find(SplashInSight) != std::string_view::npos) inSight = true;
    if (text.find(FrameRendered) == std::string_view::npos) continue;
    if (std::isnan(frames.Any)) frames.Any = watch.Milliseconds();
    if (inSight || !awaitContent) {
      frames.Content = watch.Milliseconds();
      break;
    }
  }
  free(line);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  fclose(lines);
  if (std::isnan(frames.Content)) throw std::runtime_error(program + " drew no frame with content");
  return frames;
}

}  // namespace

int Start(const std::string& game, const std::string& emptyWindow) {
  // Fresh preferences and saves for the game, and the frames reported.
  const campaign::UserFolders folders;
  setenv("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true;halcyon.splash.debug=true", /*replace=*/1);
  std::vector<double> games;
  std::vector<double> splashes;
  std::vector<double> empties;
  // In turns, so that whatever else the machine does weighs on both alike.
  for (int start = 0; start < Starts; ++start) {
    empties.push_back(TimeToFirstFrames(emptyWindow, /*awaitContent=*/false).Any);
    const FirstFrames frames = TimeToFirstFrames(game, /*awaitContent=*/true);
    games.push_back(frames.Any);
    splashes.push_back(frames.Content);
  }
  const double empty = Median(empties);
  Print("empty Qt Quick window, start to first frame", empty, "ms", INFINITY, "none: the yardstick");
  Print("game, start to first frame", Median(games), "ms", 1.5 * empty, "1.5 x the empty window");
  // The splash waits half a second in the dark before its picture rises, so this one has no budget of its own.
  Print("game, start to splash drawn", Median(splashes), "ms", INFINITY, "its picture's first frame");
  return EXIT_SUCCESS;
}

int Campaign(const std::vector<std::string>& command) {
  int reading = -1;
  const pid_t child = Launch(command, STDOUT_FILENO, reading);
  std::string output;
  char buffer[4096];
  for (ssize_t read = 0; (read = ::read(reading, buffer, sizeof buffer)) > 0;) output.append(buffer, read);
  close(reading);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the campaign failed");
  const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  const nlohmann::json summary = nlohmann::json::parse(output.substr(0, output.find('\n')));
  Print(fmt::format("careful campaign, {} turns, processor time", summary.value("turn", 0)),
        seconds(usage.ru_utime) + seconds(usage.ru_stime), "s", 0.5);
  return EXIT_SUCCESS;
}

}  // namespace halcyon::bench
