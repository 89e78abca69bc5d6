/*
 * Answers an unlock with a logged warning only, and keeps no state.
 */
#include "services/AchievementsSystem.h"

#include <string>

#include "platform/Log.h"

namespace halcyon {

void AchievementsSystem::Unlock(std::string_view id) {
  Log::Warning("The achievement " + std::string(id) + " stays locked: no store is connected");
}

}  // namespace halcyon
