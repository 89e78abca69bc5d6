#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace halcyon {

// A context's identity: a globally unique identifier, fresh unless it is given.
class ContextId {
 public:
  // In the saved layout: the first three groups of the text form have their least significant byte first.
  using Bytes = std::array<std::uint8_t, 16>;

  ContextId();
  explicit ContextId(const Bytes& guid) : _guid(guid) {}
  static ContextId Empty() { return ContextId(Bytes{}); }

  const Bytes& Guid() const { return _guid; }
  std::string ToString() const;

  bool operator==(const ContextId&) const = default;

 private:
  Bytes _guid;
};

}  // namespace halcyon
