/*
 * Passes questions about the program, its device and the date, and requests to the desktop, on to
 * Qt. Today and ReadDate share the system locale and its short format, so that one reads back what
 * the other wrote. KeepScreenAwake sends the application's name, so it must follow the setting of
 * that name in main.
 */
#include "platform/Application.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDate>
#include <QDesktopServices>
#include <QLocale>
#include <QSysInfo>
#include <QUrl>

namespace halcyon::Application {

std::string Version() { return HALCYON_VERSION; }

std::string OperatingSystem() { return QSysInfo::prettyProductName().toStdString(); }

std::string DeviceName() { return QSysInfo::machineHostName().toStdString(); }

std::string Today() { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString(); }

std::optional<std::chrono::sys_days> ReadDate(std::string_view text) {
  const QString written = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QDate date = QLocale::system().toDate(written, QLocale::ShortFormat);
  if (!date.isValid()) return std::nullopt;
  using namespace std::chrono;
  return sys_days(year(date.year()) / date.month() / date.day());
}

void KeepScreenAwake() {
  // Without a session bus there is no screen saver service to ask.
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
  const QString service = "org.freedesktop.ScreenSaver";
  QDBusMessage request = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
  // The reply, a cookie for ending the request early, is not awaited: the request lapses when the
  // bus connection closes with the process.
  QDBusConnection::sessionBus().send(request << QCoreApplication::applicationName() << QString("Playing"));
}

void OpenUrl(const std::string& address) { QDesktopServices::openUrl(QUrl(QString::fromStdString(address))); }

void Quit() { QCoreApplication::quit(); }

}  // namespace halcyon::Application
