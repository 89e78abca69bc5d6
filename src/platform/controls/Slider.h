#pragma once

#include "platform/controls/Control.h"

namespace halcyon {

class Slider : public Control {
  Q_OBJECT
  QML_NAMED_ELEMENT(SliderControl)
  QML_UNCREATABLE("")
  Q_PROPERTY(float minimum READ Minimum NOTIFY changed)
  Q_PROPERTY(float maximum READ Maximum NOTIFY changed)
  Q_PROPERTY(float value READ Value NOTIFY changed)

 public:
  using Control::Control;

  std::function<void(float)> OnValueChanged;

  float Minimum() const { return _minimum; }
  float Maximum() const { return _maximum; }
  // Brings the value into the new range, without notice.
  void SetRange(float minimum, float maximum, bool wholeNumbers);

  float Value() const { return _value; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  // The player pulls the handle to this value. False when the slider refuses.
  Q_INVOKABLE bool drag(float value);

 private:
  float _minimum = 0;
  float _maximum = 1;
  float _value = 0;
  bool _wholeNumbers = false;
};

}  // namespace halcyon
