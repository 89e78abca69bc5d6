#include <gmock/gmock.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

int main(int argc, char** argv) {
  const QTemporaryDir scratch;
  qputenv("XDG_RUNTIME_DIR", scratch.path().toUtf8());
  // A window may move to the second screen, which has two device pixels to a pixel, as a phone's has.
  const QString screens = scratch.filePath("screens.json");
  QFile config(screens);
  if (!config.open(QIODevice::WriteOnly)) return 1;
  config.write(R"({"screens": [
    {"name": "Plain", "x": 0, "y": 0, "width": 800, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96},
    {"name": "Dense", "x": 800, "y": 0, "width": 1280, "height": 720, "logicalDpi": 192, "logicalBaseDpi": 96}]})");
  config.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).toUtf8());
  qputenv("QT_QUICK_BACKEND", "software");
  testing::InitGoogleMock(&argc, argv);
  const QGuiApplication application(argc, argv);
  const int result = RUN_ALL_TESTS();
#ifdef __SANITIZE_ADDRESS__
  // While the toolkit still holds what it keeps for the whole run.
  __lsan_do_leak_check();
#endif
  return result;
}
