#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>

#include <cstdlib>

#include "platform/Application.h"
#include "platform/AudioDevice.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Sprite.h"
#include "platform/Window.h"
#include "services/LocalizationSystem.h"
#include "shell/scenes/ScenePreloadSystem.h"
#include "state/Config.h"
#include "state/ContentError.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

// Fontconfig's caches and the message bus that the toolkit and the sound library open live as long as the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
#endif

using namespace halcyon;

namespace {

constexpr int FramesPerSecond = 60;
constexpr QSize SmallestWindow{800, 450};
constexpr int FirstFramePatience = 1000;

void Open(Window& window) {
  const QSize design(static_cast<int>(DesignSize.Width), static_cast<int>(DesignSize.Height));
  window.resize(design.scaled(design.boundedTo(window.screen()->availableSize()), Qt::KeepAspectRatio));
  window.setMinimumSize(SmallestWindow);
  if (const auto emblem = Sprite{"ui/emblem"}.FindFile()) window.setIcon(QIcon(emblem->c_str()));
  window.show();
}

// The window is drawn once, black as the splash begins, before the game loads behind it: the player sees at once
// that it started.
void AwaitFirstFrame(Window& window) {
  QEventLoop loop;
  QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
  QTimer::singleShot(FirstFramePatience, &loop, &QEventLoop::quit);
  loop.exec();
}

int Play() {
  try {
    const AudioDevice audio;
    Window window(/*hovers=*/!Config::IsMobile());
    Open(window);
    AwaitFirstFrame(window);
    ScenePreloadSystem game(&window);
    if (!AudioDevice::IsOpen()) game.Notice().Show(NoticeKind::Failed, Text("notice_no_sound"));
    window.RunClock(FramesPerSecond);
    Application::KeepScreenAwake();
    return QGuiApplication::exec();
  } catch (const ContentError& error) {
    Log::Error(error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const Subscription console = Log::PrintToConsole();
  QGuiApplication application(argc, argv);
  QGuiApplication::setApplicationName("Halcyon");
  Preferences::Load();
  Window::ChooseRenderer();
  const int result = Play();
#ifdef __SANITIZE_ADDRESS__
  // Once the game is gone, while the toolkit still holds what it keeps for the whole run and frees as it ends.
  __lsan_do_leak_check();
#endif
  return result;
}
