#include "platform/Display.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace halcyon {
namespace {

constexpr Resolution UsualSizes[] = {{1024, 768},  {1280, 720},  {1280, 800},  {1280, 1024}, {1366, 768},
                                     {1440, 900},  {1600, 900},  {1680, 1050}, {1920, 1080}, {1920, 1200},
                                     {2560, 1080}, {2560, 1440}, {3440, 1440}, {3840, 2160}};

// Without a window there is nothing to show or resize, and every answer is empty.
class ScreenDisplay final : public Display {
 public:
  std::vector<Resolution> SupportedResolutions() const override {
    const QScreen* screen = Screen();
    if (!screen) return {};
    const QSize size = screen->size();
    // The fraction is cut off: 59.94 Hz becomes 59.
    const int rate = static_cast<int>(screen->refreshRate());
    std::vector<Resolution> sizes;
    for (const Resolution& usual : UsualSizes) {
      if (usual.Width <= size.width() && usual.Height <= size.height())
        sizes.push_back({usual.Width, usual.Height, rate});
    }
    const Resolution own{size.width(), size.height(), rate};
    // A 1920 by 1080 screen is already among the usual sizes, and both carry the same rate, so it
    // is not listed twice. A 1600 by 1000 screen is added, and the sort puts it after 1600 by 900.
    if (std::ranges::find(sizes, own) == sizes.end()) sizes.push_back(own);
    std::ranges::sort(sizes, {}, [](const Resolution& r) { return std::pair(r.Width, r.Height); });
    return sizes;
  }

  Resolution CurrentResolution() const override {
    const QWindow* window = GameWindow();
    // The refresh rate stays 0, so this never equals an entry of SupportedResolutions for a screen
    // with a real rate; compare width and height only.
    return window ? Resolution{window->width(), window->height(), 0} : Resolution{};
  }

  bool IsFullScreen() const override {
    const QWindow* window = GameWindow();
    return window && window->visibility() == QWindow::FullScreen;
  }

  void SetFullScreen(bool fullScreen) override {
    if (QWindow* window = GameWindow()) fullScreen ? window->showFullScreen() : window->showNormal();
  }

  void SetResolution(int width, int height, bool fullScreen) override {
    QWindow* window = GameWindow();
    if (!window) return;
    if (fullScreen) return window->showFullScreen();
    // Leaves full screen first, so that the size applies to an ordinary window.
    window->showNormal();
    window->resize(width, height);
  }

 private:
  static QWindow* GameWindow() {
    // Without an application, or with one that has no graphics, there are no windows to ask for.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
    const auto windows = QGuiApplication::topLevelWindows();
    return windows.isEmpty() ? nullptr : windows.front();
  }

  static QScreen* Screen() {
    if (const QWindow* window = GameWindow()) return window->screen();
    return nullptr;
  }
};

// Not owned: whoever calls Replace keeps the object alive until it is replaced again.
Display* standIn = nullptr;

}  // namespace

Display& Display::Get() {
  static ScreenDisplay device;
  return standIn ? *standIn : device;
}

void Display::Replace(Display* display) { standIn = display; }

}  // namespace halcyon
