/*
 * Takes the place of the real display in tests: it registers itself when built, answers from
 * public fields that a test may read or change, and gives up the place when destroyed.
 */
#pragma once

#include <vector>

#include "platform/Display.h"

namespace halcyon {

// A screen of the test's making, in the device's place while it lives.
class FakeDisplay final : public Display {
 public:
  FakeDisplay(std::vector<Resolution> supported, Resolution current, bool fullScreen)
      : Supported(std::move(supported)), Current(current), FullScreen(fullScreen) {
    Replace(this);
  }
  // Clears the place whoever holds it, so two of these should not overlap.
  ~FakeDisplay() override { Replace(nullptr); }
  // The address of this very object is registered, and the end of a copy would clear the
  // original's place.
  FakeDisplay(const FakeDisplay&) = delete;
  FakeDisplay& operator=(const FakeDisplay&) = delete;

  std::vector<Resolution> Supported;
  Resolution Current;
  bool FullScreen;
  int Switches = 0;

  std::vector<Resolution> SupportedResolutions() const override { return Supported; }
  Resolution CurrentResolution() const override { return Current; }
  bool IsFullScreen() const override { return FullScreen; }
  void SetFullScreen(bool fullScreen) override { FullScreen = fullScreen; }
  // Takes the size as given, without looking it up in Supported. Switches counts these calls but
  // not those of SetFullScreen.
  void SetResolution(int width, int height, bool fullScreen) override {
    Current = {width, height, 0};
    FullScreen = fullScreen;
    ++Switches;
  }
};

}  // namespace halcyon
