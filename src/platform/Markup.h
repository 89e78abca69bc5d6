/*
 * Offers the rich text functions to QML as a singleton, converting between QString and UTF-8 on
 * the way, and prepares text to be set in capitals.
 */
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

  // Greek sets its capitals without accents, which the font's capitals would keep.
  Q_INVOKABLE QString forCapitals(const QString& text) const {
    // Decomposition splits an accented letter into its base and its marks, so that a mark can be
    // dropped alone.
    const QString letters = text.normalized(QString::NormalizationForm_D);
    QString kept;
    kept.reserve(letters.size());
    bool greek = false;
    for (const QChar letter : letters) {
      // A mark belongs to the last base letter, whose script is remembered. Greek ά loses its
      // acute and becomes α, ΐ keeps its diaeresis and becomes ϊ, while the é of a Latin word
      // stays whole.
      if (letter.category() != QChar::Mark_NonSpacing) {
        greek = letter.script() == QChar::Script_Greek;
      } else if (greek && (letter == Acute || letter == Circumflex)) {
        continue;
      }
      kept += letter;
    }
    return kept.normalized(QString::NormalizationForm_C);
  }

 private:
  static constexpr QChar Acute{0x0301};
  static constexpr QChar Circumflex{0x0342};
};

}  // namespace halcyon
