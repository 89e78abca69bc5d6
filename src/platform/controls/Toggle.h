#pragma once

#include "platform/controls/Button.h"

namespace halcyon {

// A button that stays on or off.
class Toggle : public Button {
  Q_OBJECT
  QML_NAMED_ELEMENT(ToggleControl)
  QML_UNCREATABLE("")
  Q_PROPERTY(bool on READ IsOn NOTIFY changed)

 public:
  using Button::Button;

  // Called when the player flips the toggle, never by SetOn.
  std::function<void(bool)> OnValueChanged;

  bool IsOn() const { return _on; }
  void SetOn(bool on) { Assign(_on, on); }

 private:
  void Activate() override {
    SetOn(!_on);
    Call(OnValueChanged, _on);
  }

  bool _on = false;
};

}  // namespace halcyon
