#pragma once

#include <string_view>

#include "core/GameSystem.h"

namespace halcyon {

// The store's achievements, "achiv5ach". No store client is built in, so an unlock is only logged.
class AchievementsSystem final : public GameSystem {
 public:
  void Initialize() override { Add(*this); }

  static void Unlock(std::string_view id);
};

}  // namespace halcyon
