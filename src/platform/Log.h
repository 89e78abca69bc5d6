#pragma once

#include <string_view>

#include "platform/Broadcast.h"

namespace halcyon {

enum class LogType { Info, Warning, Error };

// The log prints nothing by itself: whoever runs the game subscribes a printer, a reporter or a test's watch.
namespace Log {

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

[[nodiscard]] Subscription Subscribe(std::function<void(LogType, std::string_view)> listener);
[[nodiscard]] Subscription PrintToConsole();

}  // namespace Log
}  // namespace halcyon
