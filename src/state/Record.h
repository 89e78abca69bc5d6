#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace halcyon {

// What every definition record has. Records are read once, never change, and outlive every game.
struct RecordBase {
  // Unique in its kind; saves name a record by it.
  std::string Name;
  // What rules, effects and texts call it. Each home city has a "houses_1" of its own.
  std::string Id;
};

template <typename T>
using RecordList = std::vector<const T*>;

template <typename T>
const T* FindByName(const RecordList<T>& records, std::string_view name) {
  const auto found = std::ranges::find(records, name, &RecordBase::Name);
  return found == records.end() ? nullptr : *found;
}

template <typename T>
const T* FindById(const RecordList<T>& records, std::string_view id) {
  const auto found = std::ranges::find(records, id, &RecordBase::Id);
  return found == records.end() ? nullptr : *found;
}

}  // namespace halcyon
