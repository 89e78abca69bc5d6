#pragma once

#include "core/GameSystem.h"

namespace halcyon {

// The quick-save and quick-load keys.
class InputSystem final : public GameSystem {
 public:
  void Update() override;

 private:
  bool _quickSaveWanted = false;
};

}  // namespace halcyon
