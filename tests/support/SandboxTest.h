#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace halcyon {

// Gives a test empty user folders, the touch flavour, a fixed seed and a clock to step.
// It fails on any logged warning or error that it has not taken.
class SandboxTest : public testing::Test {
 protected:
  static constexpr float FrameTime = 1.0f / 60;

  SandboxTest();
  ~SandboxTest() override;

  // One frame.
  virtual void Step();
  void Wait(float seconds);

  // Whether a line with this text was logged since it was last taken. Taking it excuses it.
  bool TakeLog(LogType type, std::string_view text);
  // The same, of lines that are exactly this text.
  bool TakeLogLine(LogType type, std::string_view line);

  // From now on Config::IsMobile is false.
  static void UseDesktopFlavour();

  std::filesystem::path _home;

 private:
  struct Line {
    LogType Type;
    std::string Text;
  };

  std::vector<Line> _log;
  Subscription _watch;
};

}  // namespace halcyon
