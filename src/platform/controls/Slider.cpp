/*
 * Keeps a value within a range, rounding it first if whole numbers are asked for. Layouts hear of
 * every change, the handler only of those through SetValue.
 */
#include "platform/controls/Slider.h"

#include <algorithm>
#include <cmath>

namespace halcyon {

void Slider::SetRange(float minimum, float maximum, bool wholeNumbers) {
  _wholeNumbers = wholeNumbers;
  Assign(_minimum, minimum);
  // std::clamp needs ordered bounds: a range of 5 to 2 becomes 5 to 5.
  Assign(_maximum, std::max(minimum, maximum));
  SetValueWithoutNotify(_value);
}

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueWithoutNotify(value);
  if (_value != before) Call(OnValueChanged, _value);
}

void Slider::SetValueWithoutNotify(float value) {
  if (std::isnan(value)) return;
  Assign(_value, std::clamp(_wholeNumbers ? std::nearbyint(value) : value, _minimum, _maximum));
}

bool Slider::drag(float value) {
  if (!AcceptsInput()) return false;
  SetValue(value);
  return true;
}

}  // namespace halcyon
