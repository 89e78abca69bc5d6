#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace halcyon {

// A value of a TOML file that knows where it stands. Asking it for what it is not throws a ContentError with that
// place.
class TomlValue {
 public:
  // The file's top table.
  static TomlValue Load(const std::filesystem::path& file);

  bool Bool() const;
  int Int() const;
  float Float() const;
  const std::string& Text() const;
  std::span<const TomlValue> List() const;
  std::span<const TomlValue> List(std::size_t size) const;

  // A field that must be there, one that may be, and a list that is empty if it isn't.
  const TomlValue& operator[](std::string_view key) const;
  const TomlValue* Find(std::string_view key) const;
  std::span<const TomlValue> Each(std::string_view key) const;

  // The last step of reading a file: a field that nobody asked for is a misspelling.
  void RejectUnknownFields() const;
  // Exempts this value and all within it from that check.
  void Skip() const { _skipped = true; }

  [[noreturn]] void Fail(const std::string& reason) const;

 private:
  friend class TomlConverter;

  struct Array {};
  struct Table {};

  template <typename T>
  const T& As(std::string_view description) const;

  std::shared_ptr<const std::string> _file;
  unsigned _line = 0;
  // A list's elements bear the list's key.
  std::string _key;
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Table> _value;
  std::vector<TomlValue> _children;
  mutable bool _asked = false;
  mutable bool _skipped = false;
};

}  // namespace halcyon
