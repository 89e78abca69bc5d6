#pragma once

#include "platform/controls/Node.h"

namespace halcyon {

// The earthquake: the city trembles under a red glare.
class ShakeEffectController : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  // How far the map is thrown, from 0 to 1.
  Q_PROPERTY(float shake MEMBER _shake NOTIFY changed)
  Q_PROPERTY(float glare MEMBER _glare NOTIFY changed)

 public:
  explicit ShakeEffectController(Node* parent) : Node(parent) { SetActive(false); }

  void Shake();

 private:
  Routine Play();

  float _shake = 0;
  float _glare = 0;
  RoutineHost _playing;
};

}  // namespace halcyon
