#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "platform/RichText.h"

namespace halcyon {

// The game's markup, for layouts.
class Markup : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  Q_INVOKABLE bool isPlain(const QString& text) const { return RichText::IsPlain(text.toStdString()); }
  Q_INVOKABLE bool hasColumns(const QString& text) const { return RichText::HasColumns(text.toStdString()); }

  Q_INVOKABLE QString toHtml(const QString& text, int fontSize, float density, bool onInk) const {
    const auto ground = onInk ? RichText::Ground::Ink : RichText::Ground::Parchment;
    return QString::fromStdString(RichText::ToHtml(text.toStdString(), {fontSize, density, ground}));
  }
};

}  // namespace halcyon
