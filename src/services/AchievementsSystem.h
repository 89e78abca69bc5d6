#pragma once

#include <string_view>

#include "core/GameSystem.h"

namespace halcyon {

// Unlocks achievements on the store's service, which this build never has: it only notes the attempt.
class AchievementsSystem final : public GameSystem {
 public:
  void Initialize() override { Add(*this); }

  // "achiv12ach"
  void Unlock(std::string_view id) const;
};

inline AchievementsSystem& Achievements() { return GameSystem::Require<AchievementsSystem>(); }

}  // namespace halcyon
