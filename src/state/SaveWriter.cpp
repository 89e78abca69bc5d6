/*
 * Writes a save as JSON in one pass, appending to a single string. WriteSave opens the outer
 * object, and the Write overloads descend through each class's VisitSaved list, in the order that
 * the reader counts on for packed properties. Commas are not tracked but inferred from the last
 * character written, so elements and keys must go through Separate first.
 */
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

#include "state/GameState.h"
#include "state/SaveData.h"
#include "state/SavedForm.h"

namespace halcyon {
namespace {

// Writes straight into the text: an autosave happens in the middle of a frame, and building a tree first is slow.
class SaveWriter {
 public:
  // Moves the text out, so it can be called only on a writer that is being given up.
  std::string Finish() && { return std::move(_text); }

  template <typename T>
  void Member(std::string_view name, const T& value) {
    Key(name);
    Write(value);
  }

  void Object(auto writeMembers) { Enclose('{', writeMembers, '}'); }

 private:
  void Write(bool value) { _text += value ? "true" : "false"; }
  void Write(std::integral auto value) { Digits(value); }

  template <typename Enum>
  requires std::is_enum_v<Enum>
  void Write(Enum value) { Digits(static_cast<int>(value)); }

  void Write(float value) {
    if (std::isnan(value)) return Quote(SavedName::NotANumber);
    if (std::isinf(value)) return Quote(value > 0 ? SavedName::Infinity : SavedName::NegativeInfinity);
    // Marks where this number begins, so that the search below ignores earlier text. 3 becomes
    // "3.0", while 0.5 and 1e+20 already show that they are floats.
    const std::size_t start = _text.size();
    Digits(value);
    // Read as an integer, a negative zero would lose its sign.
    if (_text.find_first_of(".e", start) == std::string::npos) _text += ".0";
  }

  // Bytes that aren't valid UTF-8 are replaced instead of making the dump throw, so a damaged name
  // can't stop a save.
  void Write(const std::string& value) {
    _text += nlohmann::json(value).dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
  }

  void Write(const Sprite& sprite) { Write(sprite.Name); }
  void Write(const Paradigm* paradigm) { Write(paradigm ? paradigm->Name : std::string()); }

  // Its value is among the context's packed ones.
  template <typename T>
  void Write(const ContextProperty<T>&) {
    _text += "{}";
  }

  void Write(const std::ranges::range auto& list) {
    Array([&] {
      for (const auto& element : list) {
        Separate();
        Write(element);
      }
    });
  }

  template <HasSavedFields T>
  void Write(const T& object) {
    Object([&] {
      if constexpr (std::derived_from<T, Context>) WriteContextHead(object);
      object.VisitSaved([&](std::string_view name, const auto& field) { Member(name, field); });
    });
  }

  void WriteContextHead(const auto& context) {
    Key(SavedName::Id);
    const std::span guid = context.Id.Guid();
    // An empty identity is written as an array of no bytes, at which the reader keeps the
    // context's fresh one.
    Object([&] { Member(SavedName::Guid, guid.first(context.Id == ContextId::Empty() ? 0 : guid.size())); });

    Key(SavedName::FieldValues);
    // Plain fields add nothing here, so a value's position counts properties only.
    Array([&] { context.VisitSaved([&](std::string_view, const auto& field) { Pack(field); }); });

    if constexpr (requires { context.ModelId; }) Member(SavedName::ModelId, context.ModelId);
  }

  template <typename T>
  void Pack(const ContextProperty<T>& property) {
    Separate();
    Object([&] { Member(SavedName::Bytes, std::bit_cast<PackedBytes<T>>(property.Value())); });
  }
  void Pack(const auto& /*plainField*/) {}

  void Array(auto writeElements) { Enclose('[', writeElements, ']'); }

  void Enclose(char open, auto writeInside, char close) {
    _text += open;
    writeInside();
    _text += close;
  }

  // The first item after an opening bracket gets no comma. A text that ends in a bracket can't
  // mislead this, because its closing quote comes last. The text must not be empty, so the
  // outermost object is opened first.
  void Separate() {
    if (_text.back() != '{' && _text.back() != '[') _text += ',';
  }

  void Key(std::string_view name) {
    Separate();
    Quote(name);
    _text += ':';
  }

  // Only for texts that need no escapes.
  void Quote(std::string_view text) {
    Enclose(
        '"', [&] { _text += text; }, '"');
  }

  // The buffer holds the longest 64-bit integer and the shortest exact form of a float with room
  // to spare, so the result's error code isn't consulted.
  void Digits(auto number) {
    std::array<char, 32> digits;
    _text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
  }

  std::string _text;
};

}  // namespace

std::string WriteSave(const SaveData& save) {
  SaveWriter writer;
  writer.Object([&] {
    writer.Member("Entry", save.Entry);
    // The reader requires this member, so a save without a game gets a blank one.
    if (save.GameState) {
      writer.Member("GameState", *save.GameState);
    } else {
      writer.Member("GameState", GameState());
    }
  });
  return std::move(writer).Finish();
}

}  // namespace halcyon
