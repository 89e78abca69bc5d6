/*
 * Keeps the preferences as one JSON object in memory, which the getters and setters work on
 * directly. Load replaces it from the file and Save writes it whole; a getter that finds no entry,
 * or one of another type, gives the fallback.
 */
#include "platform/Preferences.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "platform/Files.h"
#include "platform/Log.h"

namespace halcyon::Preferences {
namespace {

using Json = nlohmann::json;

constexpr int Indent = 2;

// Stays an object at all times, since the setters' indexing by key would throw on an array or a
// number.
Json store = Json::object();
// A store that cannot be written is told of once; the game goes on with what it holds in memory.
bool toldUnwritable = false;
Broadcast<> notKept;

std::filesystem::path File() { return Files::UserConfigFolder() / "preferences.json"; }

}  // namespace

void Load() {
  // Without exceptions a failed parse yields a discarded value, which the check below turns into
  // an empty object, as it does any other non-object.
  store = Json::parse(Files::Read(File()).value_or(""), nullptr, /*allow_exceptions=*/false);
  if (!store.is_object()) store = Json::object();
  toldUnwritable = false;
}

void Save() {
  // Invalid UTF-8 in a string is replaced; by default dump would throw on it.
  const std::string text = store.dump(Indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
  const std::error_code error = Files::WriteAtomically(File(), text);
  // A success returns before the flag is touched. The first failure sets it and goes on to warn;
  // later ones stop here until Load clears it.
  if (!error || std::exchange(toldUnwritable, true)) return;
  Log::Warning("Preferences not saved: " + error.message());
  notKept.Notify();
}

Subscription OnNotKept(std::function<void()> listener) { return notKept.Subscribe(std::move(listener)); }

bool HasKey(const std::string& key) { return store.contains(key); }
void DeleteKey(const std::string& key) { store.erase(key); }

int GetInt(const std::string& key, int fallback) {
  const auto entry = store.find(key);
  if (entry == store.end() || !entry->is_number_integer()) return fallback;
  const auto value = entry->get<std::int64_t>();
  // A stored 3000000000 does not fit an int and gives the fallback instead of a wrapped number.
  return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

void SetInt(const std::string& key, int value) { store[key] = value; }

std::string GetString(const std::string& key, const std::string& fallback) {
  const auto entry = store.find(key);
  return entry != store.end() && entry->is_string() ? entry->get<std::string>() : fallback;
}

void SetString(const std::string& key, const std::string& value) { store[key] = value; }

}  // namespace halcyon::Preferences
