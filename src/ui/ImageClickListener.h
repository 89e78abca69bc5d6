#pragma once

#include <limits>

#include "platform/controls/Button.h"

namespace halcyon {

// A picture that answers a click, and a second click soon after it as a double click as well.
class ImageClickListener : public Button {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")

 public:
  static constexpr float DoubleClickTime = 0.3f;

  using Button::Button;

  // OnClick hears every click, this only the second of two close ones.
  std::function<void()> OnDoubleClick;

 protected:
  void Activate() override;

 private:
  double _clickTime = -std::numeric_limits<double>::infinity();
};

}  // namespace halcyon
