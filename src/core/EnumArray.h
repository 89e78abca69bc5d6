#pragma once

#include <array>
#include <cstddef>

namespace halcyon {

// A fixed table with one entry for each value of an enumeration that counts up from 0.
template <typename Enum, typename T, std::size_t Count>
struct EnumArray : std::array<T, Count> {
  constexpr T& operator[](Enum key) { return this->at(static_cast<std::size_t>(key)); }
  constexpr const T& operator[](Enum key) const { return this->at(static_cast<std::size_t>(key)); }
};

}  // namespace halcyon
