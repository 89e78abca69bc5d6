/*
 * Sends logged errors to a report address, each distinct text once. Initialize subscribes to the
 * log, HandleLog sifts out what is not an error or was already sent, and Post adds the version,
 * turn and device. Without an address no sender is made, and the whole service stays idle.
 */
#include "services/LogSenderSystem.h"

#include <fmt/format.h>

#include "platform/Application.h"
#include "state/Config.h"
#include "state/GameState.h"

namespace halcyon {
namespace {

constexpr std::uint32_t FnvOffsetBasis = 2166136261u;
constexpr std::uint32_t FnvPrime = 16777619u;

// FNV-1a: the same text gives the same hash on every run and every device.
std::uint32_t Hash(std::string_view text) {
  std::uint32_t hash = FnvOffsetBasis;
  // The cast keeps bytes above 127 from being sign-extended, which would flip the upper bits. The
  // product wraps modulo 2^32, as FNV intends.
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * FnvPrime;
  return hash;
}

int CurrentTurn() {
  const auto& state = GameState::Current();
  // Errors can come before a game has started; the report then says turn -1.
  return state ? state->GameContext.Turn.Value() : -1;
}

}  // namespace

LogSenderSystem::LogSenderSystem() : LogSenderSystem(Config::ReportAddress(), FormSender::DefaultTimeout) {}

LogSenderSystem::LogSenderSystem(std::string baseUrl, std::chrono::milliseconds timeout) : BaseUrl(std::move(baseUrl)) {
  // An empty address leaves _sender unset, and the other methods take that as switched off.
  if (!BaseUrl.empty()) _sender.emplace(BaseUrl, timeout);
}

void LogSenderSystem::Initialize() {
  if (!_sender) return;
  // Our log keeps no stack, so the trace of a report is empty.
  _listening = Log::Subscribe([this](LogType type, std::string_view message) { HandleLog(message, {}, type); });
}

void LogSenderSystem::HandleLog(std::string_view logString, std::string_view stackTrace, LogType type) {
  if (type != LogType::Error || !_sender) return;
  const std::string text = std::string(logString) + "\n" + std::string(stackTrace);
  // Marked before posting, so a failed report is not tried again. The set is not cleared here, so
  // an error logged every frame is sent once.
  if (!_sendLogs.insert(Hash(text)).second) return;
  Post(text);
}

// Needs _sender to be set, which HandleLog has checked.
void LogSenderSystem::Post(const std::string& text) {
  const std::string version = fmt::format("{0}{1}, turn:'{2}', OS:'{3}', device '{4}'", Application::Version(), "",
                                          CurrentTurn(), Application::OperatingSystem(), Application::DeviceName());
  _sender->Post(BaseUrl, {{std::string(VersionField), version}, {std::string(LogsField), text}});
}

}  // namespace halcyon
