// Tells where two saves hold different games, by the names of their fields. Identities are left aside: they are
// drawn from the decoration's chance, as is the date of saving from the clock.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "platform/Files.h"
#include "state/Content.h"
#include "state/GameState.h"
#include "state/SaveData.h"
#include "state/SavedForm.h"

using namespace halcyon;

namespace {

using Json = nlohmann::ordered_json;

// The codes follow the custom of diff: 0 for no difference, 1 for some, 2 for trouble, which here
// covers unreadable saves as well as a wrong call.
constexpr int ExitSame = 0;
constexpr int ExitDifferent = 1;
constexpr int ExitUsage = 2;
constexpr int MostShown = 12;

constexpr std::string_view Usage = "usage: halcyon-save-diff FIRST SECOND";

// Declared ahead because the overloads for properties and lists call it for what they hold, before
// its definition.
template <HasSavedFields T>
Json Named(const T& object);

Json Named(bool value) { return value; }
Json Named(std::integral auto value) { return value; }
Json Named(float value) { return value; }
Json Named(const std::string& value) { return value; }
Json Named(const Sprite& sprite) { return sprite.Name; }
Json Named(const Paradigm* paradigm) { return paradigm ? paradigm->Name : std::string(); }

// Enums are compared and shown as their numbers. They need the cast, as they do not count as
// integral.
template <typename Enum>
requires std::is_enum_v<Enum> Json Named(Enum value) { return static_cast<int>(value); }

// The wrapper leaves no level of its own in the path: a change shows under the field's name.
template <typename T>
Json Named(const ContextProperty<T>& property) {
  return Named(property.Value());
}

// A string is a range too, but the plain overload above wins for it, so text stays whole. Elements
// are matched by position: one put in at the front makes the later ones differ as well.
Json Named(const std::ranges::range auto& list) {
  Json array = Json::array();
  for (const auto& element : list) array.push_back(Named(element));
  return array;
}

template <HasSavedFields T>
Json Named(const T& object) {
  Json members = Json::object();
  if constexpr (requires { object.ModelId; }) members["ModelId"] = object.ModelId;
  // Each field goes back through the overloads, so nested objects and lists unfold to plain
  // values, and a path reads as the chain of field names.
  object.VisitSaved([&](std::string_view name, const auto& field) { members[std::string(name)] = Named(field); });
  return members;
}

std::optional<Json> ReadNamed(const std::filesystem::path& file) {
  const std::optional<std::string> text = Files::Exists(file) ? Files::Read(file) : std::nullopt;
  std::optional<SaveData> save = text ? ReadSave(*text, Records()) : std::nullopt;
  if (!save) return std::nullopt;
  save->Entry.Date.clear();
  return Json{{"Entry", Named(save->Entry)}, {"GameState", Named(*save->GameState)}};
}

std::string Shown(const Json& value) {
  constexpr std::size_t longest = 120;
  // Bytes that are not valid UTF-8 are replaced, where the default would throw and end the
  // comparison.
  const std::string text = value.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
  // The length is in bytes: a longer text keeps its first 117, and the dots bring it to 120.
  return text.size() <= longest ? text : text.substr(0, longest - 3) + "...";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << Usage << '\n';
    return ExitUsage;
  }
  try {
    const std::optional<Json> first = ReadNamed(argv[1]);
    const std::optional<Json> second = ReadNamed(argv[2]);
    for (const auto& [file, json] : {std::pair(argv[1], &first), std::pair(argv[2], &second)}) {
      if (!*json) {
        std::cerr << "halcyon-save-diff: cannot read the save " << file << '\n';
        return ExitUsage;
      }
    }
    // An empty patch means equal games; otherwise each entry carries the path of one change from
    // the first save to the second.
    const Json patch = Json::diff(*first, *second);
    int shown = 0;
    for (const Json& change : patch) {
      if (++shown > MostShown) break;
      const Json::json_pointer where(change["path"].get<std::string>());
      // A field may exist on one side only, and at would throw for the other.
      const std::string before = first->contains(where) ? Shown(first->at(where)) : "(none)";
      const std::string after = second->contains(where) ? Shown(second->at(where)) : "(none)";
      std::cout << fmt::format("{}: {} | {}\n", where.to_string(), before, after);
    }
    // With 15 changes, 12 are printed and this line tells of 3 more.
    if (patch.size() > MostShown) std::cout << fmt::format("... and {} more\n", patch.size() - MostShown);
    return patch.empty() ? ExitSame : ExitDifferent;
  } catch (const std::exception& error) {
    // A save's own fault or a malformed difference: either way, no answer about the two games.
    std::cerr << "halcyon-save-diff: " << error.what() << '\n';
    return ExitUsage;
  }
}
