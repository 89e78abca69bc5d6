#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/Files.h"
#include "state/GameEvent.h"

namespace halcyon {

// One class of event, and how to make its record.
struct EventClass {
  std::string_view Name;
  std::function<std::unique_ptr<GameEvent>()> Make;
};

template <typename T>
EventClass Event(std::string_view name) {
  return {name, [] { return std::make_unique<T>(); }};
}

// Every class of event that the game knows (EventList.cpp).
std::span<const EventClass> EventClasses();

// The records of the events: one for each class, filled from the records file. Throws ContentError at its first fault.
class EventRecords {
 public:
  explicit EventRecords(const std::filesystem::path& dataFolder = Files::DataFolder(),
                        std::span<const EventClass> classes = EventClasses());

  const RecordList<GameEvent>& All() const { return _list; }

 private:
  std::vector<std::unique_ptr<GameEvent>> _records;
  RecordList<GameEvent> _list;
};

// The game's own, read on first use.
const EventRecords& Events();

}  // namespace halcyon
