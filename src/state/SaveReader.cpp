/*
 * Turns the text of a save back into an entry and a game state, or into nothing if a check fails.
 * ReadSave parses the text into a tree, and the Read overloads walk it along each class's
 * VisitSaved list, filling objects in place. After that come the checks that a single field can't
 * show: known records, usable indices and matching list lengths. Require throws from whatever
 * depth it is called at, and ReadSave catches, so a half-filled state is dropped whole.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <map>

#include "state/Content.h"
#include "state/GameState.h"
#include "state/SaveData.h"
#include "state/SavedForm.h"

namespace halcyon {
namespace {

// With float as its number type, what was written reads back to the bit.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Far beyond any game, and few enough for the services to sort out at once.
constexpr std::size_t MaxContextsInList = 2000;

// Carries no reason, since ReadSave turns it into an empty result.
struct Unreadable {};

void Require(bool condition) {
  if (!condition) throw Unreadable();
}

// Null means that the member is absent, which callers may accept; a value that is no object
// refuses the save. The pointer leads into the parsed tree and lives only as long as it.
const Json* FindMember(const Json& object, std::string_view name) {
  Require(object.is_object());
  const auto member = object.find(name);
  return member == object.end() ? nullptr : &*member;
}

const Json& Member(const Json& object, std::string_view name) {
  const Json* member = FindMember(object, name);
  Require(member);
  return *member;
}

const Json::array_t& Elements(const Json& array) {
  Require(array.is_array());
  return array.get_ref<const Json::array_t&>();
}

// A struct only so that its overloads can call each other in any order.
struct SaveReader {
  static void Read(const Json& json, bool& value) {
    Require(json.is_boolean());
    value = json.get<bool>();
  }

  // The parser keeps numbers without a minus sign as unsigned and the others as signed, so each is
  // compared in its own type before it is narrowed. For an unsigned field -1 is refused, and so is
  // 2.0 for an integer field, as it was parsed as a float.
  template <std::integral T>
  static void Read(const Json& json, T& value) {
    Require(json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                      : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>()));
    value = json.get<T>();
  }

  template <typename Enum>
  requires std::is_enum_v<Enum>
  static void Read(const Json& json, Enum& value) {
    // Goes through int, as the writer does, so that the range is checked before the cast.
    int number = 0;
    Read(json, number);
    Require(IsInRange<Enum>(number));
    value = static_cast<Enum>(number);
  }

  // JSON has no number for NaN or the infinities, so these arrive as one of three fixed names.
  // Other texts are refused, even "1.5".
  static void Read(const Json& json, float& value) {
    using Limits = std::numeric_limits<float>;
    if (json.is_number()) {
      value = json.get<float>();
      return;
    }
    std::string text;
    Read(json, text);
    if (text == SavedName::NotANumber) {
      value = Limits::quiet_NaN();
    } else {
      Require(text == SavedName::Infinity || text == SavedName::NegativeInfinity);
      value = text == SavedName::Infinity ? Limits::infinity() : -Limits::infinity();
    }
  }

  static void Read(const Json& json, std::string& value) {
    Require(json.is_string());
    value = json.get_ref<const std::string&>();
  }

  static void Read(const Json& json, Sprite& sprite) { Read(json, sprite.Name); }

  // Found again by its id.
  static void Read(const Json&, const Paradigm*&) {}

  // Its value is among the context's packed ones.
  template <typename T>
  static void Read(const Json&, ContextProperty<T>&) {}

  // The length must match exactly, because a shorter array would leave elements unset and a longer
  // one would be written past its end.
  template <typename T, std::size_t Size>
  static void Read(const Json& json, std::array<T, Size>& array) {
    Require(Elements(json).size() == Size);
    for (std::size_t i = 0; i < Size; ++i) Read(json[i], array[i]);
  }

  template <typename T>
  static void Read(const Json& json, std::vector<T>& list) {
    list.clear();
    for (const Json& element : Elements(json)) Read(element, list.emplace_back());
  }

  // Appends without clearing, so it counts on a list that starts empty, as in the blank state that
  // ReadSave makes. The size is checked before the first context is added.
  template <typename T>
  static void Read(const Json& json, ContextList<T>& list) {
    Require(Elements(json).size() <= MaxContextsInList);
    for (const Json& element : Elements(json)) Read(element, list.Add());
  }

  template <HasSavedFields T>
  static void Read(const Json& json, T& object) {
    // A context's properties are filled here from its packed values; the visit below then passes
    // over them and reads the plain fields by name.
    if constexpr (std::derived_from<T, Context>) ReadContextHead(json, object);
    object.VisitSaved([&](std::string_view name, auto& field) { ReadMember(json, name, field); });
  }

  // One that is absent keeps its default, so that a new plain field leaves old saves readable.
  static void ReadMember(const Json& object, std::string_view name, auto& field) {
    if (const Json* member = FindMember(object, name)) Read(*member, field);
  }

  static void ReadContextHead(const Json& json, auto& context) {
    ReadIdentity(json, context);
    // The span shrinks from the front as properties take their values. With fields A, B and C of
    // which only B is plain, A takes the first packed value and C the second.
    std::span packed(Elements(Member(json, SavedName::FieldValues)));
    context.VisitSaved([&](std::string_view, auto& field) { Unpack(packed, field); });
    if constexpr (requires { context.ModelId; }) ReadMember(json, SavedName::ModelId, context.ModelId);
  }

  // Without a whole identity, a context keeps the fresh one that it was made with.
  static void ReadIdentity(const Json& json, Context& context) {
    const Json* id = FindMember(json, SavedName::Id);
    const Json* bytes = id ? FindMember(*id, SavedName::Guid) : nullptr;
    ContextId::Bytes guid{};
    // The writer gives an empty identity as an empty array, which ends here. An array of the right
    // length with a bad byte in it still refuses the save.
    if (!bytes || Elements(*bytes).size() != guid.size()) return;
    Read(*bytes, guid);
    context.Id = ContextId(guid);
  }

  // Takes the next packed value.
  template <typename T>
  static void Unpack(std::span<const Json>& packed, ContextProperty<T>& property) {
    // A save with fewer values than the class has properties is refused, so adding a property to a
    // saved list shuts out the saves written before it. Values left over at the end are ignored.
    Require(!packed.empty());
    const auto& saved = Elements(Member(packed.front(), SavedName::Bytes));
    packed = packed.subspan(1);

    PackedBytes<T> bytes{};
    // Surplus bytes are allowed and ignored; only the leading ones make up the value.
    Require(saved.size() >= bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) Read(saved[i], bytes[i]);

    if constexpr (std::is_enum_v<T>) Require(IsInRange<T>(std::bit_cast<int>(bytes)));
    // A bool may hold only 0 or 1 in memory, so its byte is tested rather than reinterpreted; any
    // nonzero byte counts as true.
    if constexpr (std::same_as<T, bool>) {
      property.SetOrigin(bytes.front() != 0);
    } else {
      property.SetOrigin(std::bit_cast<T>(bytes));
    }
  }
  static void Unpack(std::span<const Json>&, auto& /*plainField*/) {}
};

// Both records are looked up by Name, and the model is restored only once both are found.
void BindGame(GameContext& game, const Content& content) {
  const GameModel* home = FindByName(content.Homes, game.ModelId);
  game.SelectedParadigm = FindByName(content.Paradigms, game.SelectedParadigmId);
  Require(home && game.SelectedParadigm);
  game.RestoreModel(*home);
}

void CheckEntry(const SaveLoadEntry& entry, const Content& content) {
  // The next save is numbered one higher.
  Require(entry.Id >= 0 && entry.Id < MaxInt);
  // The entry refers to its city and paradigm by Id, while BindGame goes by Name.
  Require(FindById(content.Homes, entry.CityId) && FindById(content.Paradigms, entry.ParadigmId));
}

// Only what the rules look things up by. An odd amount is no reason to refuse a player their game.
void CheckIndices(const GameState& state, const Content& content) {
  // The upper bound is included: with five gold amounts, monument levels 0 to 5 pass, while -1 and
  // 6 are refused.
  const auto isCount = [](int number, std::size_t most) { return number >= 0 && std::cmp_less_equal(number, most); };
  Require(isCount(state.GameContext.AthensMonumentLevel.Value(), GameState::ATHENS_MONUMENT_GOLD.size()));
  Require(isCount(state.Blackboard.TrialIndex, CountOf<Trial>));
  Require(state.Blackboard.DorianShield >= 0 && state.Blackboard.PersianShield >= 0);

  for (const LocationContext& district : state.Locations) {
    const Location* record = FindByName(state.GameContext.Model().Locations, district.ModelId);
    // A district that the home city has no record of has nothing to be measured against.
    if (!record) continue;
    Require(district.Productivity.size() == record->OutputCount() &&
            district.Efficiency.size() == record->OutputCount());
  }
  const MapRecords& map = content.Map(state.GameContext.OpenedMapId.Value());
  for (const RegionContext& region : state.Regions) {
    const bool isOfThisMap = FindByName(map.Regions, region.ModelId);
    if (isOfThisMap && region.CanColonize()) Require(FindById(map.Cities, region.ColonyId));
  }
  for (const CityContext& city : state.Cities) {
    if (FindByName(map.Cities, city.ModelId)) Require(FindById(content.Stats, city.TradeStatId));
  }
}

}  // namespace

std::optional<SaveData> ReadSave(std::string_view text, const Content& content) {
  // Neither parsing nor freeing recurses, so no depth of nesting overflows the stack.
  const Json json = Json::parse(text, /*cb=*/nullptr, /*allow_exceptions=*/false);
  // A text that isn't JSON has parsed to a discarded value, which is no object, so the first
  // Member call refuses it.
  try {
    SaveData save{.GameState = std::make_shared<GameState>()};
    SaveReader::Read(Member(json, "Entry"), save.Entry);
    SaveReader::Read(Member(json, "GameState"), *save.GameState);
    CheckEntry(save.Entry, content);
    // Must come before CheckIndices, which reads the districts of the bound home city.
    BindGame(save.GameState->GameContext, content);
    CheckIndices(*save.GameState, content);
    return save;
  } catch (const Unreadable&) {
    return std::nullopt;
  }
}

}  // namespace halcyon
