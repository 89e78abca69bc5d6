#pragma once

#include <functional>

#include "platform/controls/Node.h"

namespace halcyon {

// A node that takes input. Hidden, disabled or covered, it refuses a finger and a test alike.
class Control : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(InputControl)
  QML_UNCREATABLE("")
  Q_PROPERTY(bool interactable READ IsInteractable NOTIFY changed)

 public:
  using Node::Node;

  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { Assign(_interactable, interactable); }
  bool AcceptsInput() const { return _interactable && IsReachable(); }

 protected:
  // Through a copy, since a handler may replace itself.
  template <typename... Args>
  static void Call(const std::function<void(Args...)>& handler, std::type_identity_t<Args>... args) {
    if (handler) handler(args...);
  }

 private:
  bool _interactable = true;
};

}  // namespace halcyon
