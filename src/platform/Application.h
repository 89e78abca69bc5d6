#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// The running program and the device around it.
namespace halcyon::Application {

std::string Version();
// The system with its release, as a person would name it, and the name the owner gave the device.
std::string OperatingSystem();
std::string DeviceName();
// Today, in the device's short date format.
std::string Today();
// A date in the form that Today() writes; nothing for a text that is not one.
std::optional<std::chrono::sys_days> ReadDate(std::string_view text);

// Asks the desktop not to blank the screen for as long as the game runs.
void KeepScreenAwake();
void OpenUrl(const std::string& address);
void Quit();

}  // namespace halcyon::Application
