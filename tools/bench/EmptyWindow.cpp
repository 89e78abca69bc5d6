// An empty Qt Quick window of the game's size, and nothing else.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  QQmlApplicationEngine engine;
  engine.loadData("import QtQuick\nWindow { width: 1920; height: 1080; color: \"black\"; visible: true }");
  return engine.rootObjects().isEmpty() ? EXIT_FAILURE : QGuiApplication::exec();
}
