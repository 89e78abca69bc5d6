#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

// What the writer and the reader of saves agree on.
namespace halcyon {

namespace SavedName {

inline constexpr std::string_view Id = "Id";
inline constexpr std::string_view Guid = "_serializedGuid";
inline constexpr std::string_view FieldValues = "_fieldValues";
inline constexpr std::string_view Bytes = "Array";
inline constexpr std::string_view ModelId = "ModelId";

// JSON has no number for these, so they are written as texts.
inline constexpr std::string_view NotANumber = "NaN";
inline constexpr std::string_view Infinity = "Infinity";
inline constexpr std::string_view NegativeInfinity = "-Infinity";

}  // namespace SavedName

template <typename T>
concept HasSavedFields = requires(const T& object) {
  object.VisitSaved([](std::string_view, const auto&) {});
};

// A property's value is saved as its bytes, least significant first.
static_assert(std::endian::native == std::endian::little && sizeof(bool) == 1 && sizeof(int) == 4);

template <typename T>
using PackedBytes = std::array<std::uint8_t, sizeof(T)>;

}  // namespace halcyon
