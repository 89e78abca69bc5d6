#pragma once

#include "ports/ITutorial.h"

// Answers for the ports that no service answers.
namespace halcyon {

class SilentTutorial final : public GameSystem, public ITutorial {
 public:
  void Initialize() override { Add<ITutorial>(*this); }
};

}  // namespace halcyon
