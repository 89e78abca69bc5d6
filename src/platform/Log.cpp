/*
 * Passes each message, with its type, to whoever has subscribed. Info, Warning and Error feed one
 * broadcast, and the console printer is an ordinary subscriber to it, so it prints for as long as
 * its subscription lasts.
 */
#include "platform/Log.h"

#include <iostream>

namespace halcyon::Log {
namespace {

Broadcast<LogType, std::string_view> messages;

std::string_view Prefix(LogType type) {
  switch (type) {
    case LogType::Warning: return "warning: ";
    case LogType::Error: return "error: ";
    // Info falls here and is printed bare.
    default: return "";
  }
}

}  // namespace

void Info(std::string_view message) { messages.Notify(LogType::Info, message); }
void Warning(std::string_view message) { messages.Notify(LogType::Warning, message); }
void Error(std::string_view message) { messages.Notify(LogType::Error, message); }

Subscription Subscribe(std::function<void(LogType, std::string_view)> listener) {
  return messages.Subscribe(std::move(listener));
}

Subscription PrintToConsole() {
  return Subscribe([](LogType type, std::string_view message) { std::cerr << Prefix(type) << message << '\n'; });
}

}  // namespace halcyon::Log
