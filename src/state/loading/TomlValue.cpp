/*
 * Loads a TOML file into a tree of TomlValue, each knowing its file, line and key, and hands out
 * typed values that throw a ContentError if the type or range is wrong. Lookups by key go through
 * Find, which marks the field as asked for. RejectUnknownFields then walks the tree and fails on a
 * table's field without that mark, so it must run after all reading.
 */
#include "state/loading/TomlValue.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/Files.h"
#include "state/ContentError.h"

namespace halcyon {

class TomlConverter {
 public:
  // All values of one file share this one text, which lives on with them after the converter is
  // gone.
  explicit TomlConverter(const std::string& file) : _file(std::make_shared<const std::string>(file)) {}

  TomlValue Convert(const toml::node& node, std::string_view key) const {
    TomlValue value;
    value._file = _file;
    value._line = node.source().begin.line;
    value._key = key;
    // Dates and times match no branch and stay monostate, so every typed read of them fails.
    node.visit([&]<typename Node>(const Node& typed) {
      if constexpr (toml::is_table<Node>) {
        value._value = TomlValue::Table();
        for (const auto& [name, field] : typed) value._children.push_back(Convert(field, name.str()));
      } else if constexpr (toml::is_array<Node>) {
        value._value = TomlValue::Array();
        for (const toml::node& element : typed) value._children.push_back(Convert(element, key));
      } else if constexpr (toml::is_boolean<Node> || toml::is_number<Node> || toml::is_string<Node>) {
        value._value = typed.get();
      }
    });
    return value;
  }

 private:
  std::shared_ptr<const std::string> _file;
};

TomlValue TomlValue::Load(const std::filesystem::path& file) {
  const auto text = Files::Read(file);
  if (!text) throw ContentError(file, 1, "the file cannot be read");
  try {
    return TomlConverter(file).Convert(toml::parse(*text), {});
  } catch (const toml::parse_error& error) {
    // A syntax error thus reaches the caller like any other content error, with its line.
    throw ContentError(file, error.source().begin.line, std::string(error.description()));
  }
}

template <typename T>
const T& TomlValue::As(std::string_view description) const {
  if (!std::holds_alternative<T>(_value)) Fail(fmt::format("'{}' must be {}", _key, description));
  return std::get<T>(_value);
}

bool TomlValue::Bool() const { return As<bool>("true or false"); }

int TomlValue::Int() const {
  const std::int64_t number = As<std::int64_t>("a whole number");
  // 3000000000 fits the 64 bits that TOML gives a whole number but not an int, and fails here.
  if (!std::in_range<int>(number)) Fail(fmt::format("'{}' is out of range", _key));
  return static_cast<int>(number);
}

float TomlValue::Float() const {
  if (const auto* whole = std::get_if<std::int64_t>(&_value)) return static_cast<float>(*whole);
  const double number = As<double>("a number");
  // Written as a negation so that NaN, for which the comparison is false, fails too, along with
  // infinity and 1e39.
  if (!(std::abs(number) <= std::numeric_limits<float>::max())) Fail(fmt::format("'{}' is out of range", _key));
  return static_cast<float>(number);
}

const std::string& TomlValue::Text() const { return As<std::string>("a text"); }

std::span<const TomlValue> TomlValue::List() const {
  // Called only for its check, as the elements are in _children.
  As<Array>("a list");
  return _children;
}

std::span<const TomlValue> TomlValue::List(std::size_t size) const {
  if (List().size() != size) Fail(fmt::format("'{}' must be a list of {}", _key, size));
  return _children;
}

const TomlValue& TomlValue::operator[](std::string_view key) const {
  const TomlValue* field = Find(key);
  if (!field) Fail(fmt::format("missing field '{}'", key));
  return *field;
}

const TomlValue* TomlValue::Find(std::string_view key) const {
  As<Table>("a table");
  const auto field = std::ranges::find(_children, key, &TomlValue::_key);
  if (field == _children.end()) return nullptr;
  field->_asked = true;
  return &*field;
}

std::span<const TomlValue> TomlValue::Each(std::string_view key) const {
  const TomlValue* list = Find(key);
  // Only absence gives an empty list; a field that is there but is no list still fails.
  return list ? list->List() : std::span<const TomlValue>();
}

void TomlValue::RejectUnknownFields() const {
  if (_skipped) return;
  for (const TomlValue& child : _children) {
    // A list's elements need no mark and are only searched further. A misspelt optional field,
    // such as "Dpeth", is noticed only here, since Find merely returned null for "Depth".
    if (std::holds_alternative<Table>(_value) && !child._asked)
      child.Fail(fmt::format("unknown field '{}'", child._key));
    child.RejectUnknownFields();
  }
}

void TomlValue::Fail(const std::string& reason) const { throw ContentError(*_file, _line, reason); }

}  // namespace halcyon
