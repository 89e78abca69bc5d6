#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace halcyon {

// What layouts need to know of the window that shows them.
class Viewport : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // Device pixels to one design pixel.
  Q_PROPERTY(qreal density MEMBER _density NOTIFY densityChanged)
  // False where the mouse stands in for a finger.
  Q_PROPERTY(bool hovers MEMBER _hovers CONSTANT)

 public:
  void SetHovers(bool hovers) { _hovers = hovers; }
  void SetDensity(qreal density) {
    if (std::exchange(_density, density) != density) emit densityChanged();
  }

 signals:
  void densityChanged();

 private:
  qreal _density = 1;
  bool _hovers = false;
};

}  // namespace halcyon
