#include "platform/Application.h"

#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QLocale>
#include <QUrl>

namespace halcyon::Application {

std::string Version() { return HALCYON_VERSION; }

std::string Today() { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString(); }

void OpenUrl(const std::string& address) { QDesktopServices::openUrl(QUrl(QString::fromStdString(address))); }

void Quit() { QCoreApplication::quit(); }

}  // namespace halcyon::Application
