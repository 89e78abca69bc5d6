#pragma once

#include <vector>

namespace halcyon {

struct Resolution {
  int Width = 0;
  int Height = 0;
  int RefreshRate = 0;

  bool operator==(const Resolution&) const = default;
};

// The screen that the game's window stands on, and that window's size and full-screen state.
class Display {
 public:
  virtual ~Display() = default;

  // The device's own, or the stand-in put in its place.
  static Display& Get();
  // Puts a stand-in, such as a test's, in the device's place; null puts the device's back.
  static void Replace(Display* display);

  // From the smallest. The toolkit names no modes of its own, so these are the screen's size and the usual sizes
  // that fit within it.
  virtual std::vector<Resolution> SupportedResolutions() const = 0;
  // The size of the game's window.
  virtual Resolution CurrentResolution() const = 0;
  virtual bool IsFullScreen() const = 0;
  virtual void SetFullScreen(bool fullScreen) = 0;
  // Full screen fills the screen whatever the size; a window takes the size.
  virtual void SetResolution(int width, int height, bool fullScreen) = 0;
};

}  // namespace halcyon
