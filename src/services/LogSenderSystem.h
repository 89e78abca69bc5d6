#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/GameSystem.h"
#include "platform/FormSender.h"
#include "platform/Log.h"

namespace halcyon {

// Reports each distinct error of the run, once, to a web form: with the version, the turn, the system and the device.
// Without an address nothing leaves the machine, and the log is not even listened to.
class LogSenderSystem final : public GameSystem {
 public:
  static constexpr std::string_view VersionField = "entry.694412953";
  static constexpr std::string_view LogsField = "entry.2056390540";

  // The address is read here, once for the run; settings.toml gives it.
  LogSenderSystem();
  LogSenderSystem(std::string baseUrl, std::chrono::milliseconds timeout);

  // Listens to the log. Nothing asks for the reporter, so it stays out of the registry.
  void Initialize() override;
  void HandleLog(std::string_view logString, std::string_view stackTrace, LogType type);

  // Reports posted and not yet answered or given up.
  int InFlight() const { return _sender ? _sender->InFlight() : 0; }

 private:
  void Post(const std::string& text);

  const std::string BaseUrl;
  // Only with an address.
  std::optional<FormSender> _sender;
  Subscription _listening;
  // Of every text reported in this run, by whichever reporter: equal hashes count as one text.
  static inline std::unordered_set<std::uint32_t> _sendLogs;
};

}  // namespace halcyon
