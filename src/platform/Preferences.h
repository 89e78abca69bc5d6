#pragma once

#include <functional>
#include <string>

#include "platform/Broadcast.h"

// The player's lasting choices. A change stays in memory until Save.
namespace halcyon::Preferences {

// Reads the store from the player's folder; a missing or damaged one is empty.
void Load();
void Save();
// Heard once a run, from the first Save that cannot write the store; the game goes on with what it holds.
[[nodiscard]] Subscription OnNotKept(std::function<void()> listener);

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);

int GetInt(const std::string& key, int fallback);
void SetInt(const std::string& key, int value);
std::string GetString(const std::string& key, const std::string& fallback = {});
void SetString(const std::string& key, const std::string& value);

}  // namespace halcyon::Preferences
