#include "services/Achievements.h"

#include <string>

#include "platform/Log.h"

namespace halcyon {

void UnlockAchievement(std::string_view id) {
  Log::Warning("The achievement " + std::string(id) + " stays locked: no store is connected");
}

}  // namespace halcyon
