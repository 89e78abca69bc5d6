#pragma once

#include <string_view>

namespace halcyon {

// Asks the store for an achievement, "achiv5ach". No store client is built in, so the request is only logged.
void UnlockAchievement(std::string_view id);

}  // namespace halcyon
