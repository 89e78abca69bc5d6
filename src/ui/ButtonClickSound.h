#pragma once

#include "platform/Broadcast.h"

namespace halcyon {

// While it lives, every button that is not silent sounds when it is pressed, clicked or, on a desktop, hovered.
class ButtonClickSound {
 public:
  ButtonClickSound();

 private:
  Subscription _feedback;
};

}  // namespace halcyon
