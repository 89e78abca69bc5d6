#include "services/Achievements.h"

#include <string>

#include "platform/Log.h"

namespace halcyon {

void UnlockAchievement(std::string_view id) {
  Log::Warning("Achievement " + std::string(id) + " not unlocked: no store is connected");
}

}  // namespace halcyon
