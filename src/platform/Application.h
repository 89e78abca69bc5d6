#pragma once

#include <string>

// The running program and the device around it.
namespace halcyon::Application {

std::string Version();
// Today, in the device's short date format.
std::string Today();

// Asks the desktop not to blank the screen for as long as the game runs.
void KeepScreenAwake();
void OpenUrl(const std::string& address);
void Quit();

}  // namespace halcyon::Application
