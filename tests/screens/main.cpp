#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

int main(int argc, char** argv) {
  const QTemporaryDir scratch;
  qputenv("XDG_RUNTIME_DIR", scratch.path().toUtf8());
  qputenv("QT_QPA_PLATFORM", "offscreen");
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
