#include "services/AchievementsSystem.h"

#include <string>

#include "platform/Log.h"

namespace halcyon {

void AchievementsSystem::Unlock(std::string_view id) const {
  Log::Warning(std::string("Failed to unlock ").append(id).append(" achievement, store not initialized"));
}

}  // namespace halcyon
