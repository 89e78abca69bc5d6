/*
 * Writes a warning naming the requested achievement; nothing is unlocked, stored or returned.
 */
#include "services/Achievements.h"

#include <string>

#include "platform/Log.h"

namespace halcyon {

void UnlockAchievement(std::string_view id) {
  Log::Warning("Failed to unlock " + std::string(id) + " achievement, steam not initialized");
}

}  // namespace halcyon
