#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"

namespace halcyon {

// A button whose badge counts what is waiting behind it.
class CounterButtonView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Button, button);
  HALCYON_CONTROL(Label, counter);

 public:
  explicit CounterButtonView(Node* parent) : Node(parent) { SetCounter(0); }

  void SetCounter(int value) {
    _counter.SetText(std::to_string(value));
    _counter.SetActive(value > 0);
  }
};

}  // namespace halcyon
