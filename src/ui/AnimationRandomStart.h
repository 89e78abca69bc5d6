#pragma once

#include "platform/controls/Node.h"

namespace halcyon {

// Gives its layout's looping animation a random point of its cycle to start from, so that copies never move as one.
class AnimationRandomStart : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  // From 0 to 1.
  Q_PROPERTY(float phase READ Phase CONSTANT)

 public:
  explicit AnimationRandomStart(Node* parent);

  float Phase() const { return _phase; }

 private:
  float _phase;
};

}  // namespace halcyon
