#pragma once

#include "platform/controls/Node.h"

namespace halcyon {

// The root view of a screen.
class Scene : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")

 public:
  virtual void Start() {}
  virtual void Update() {}
};

}  // namespace halcyon
