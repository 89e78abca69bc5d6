#include "scenarios/EventRecords.h"
#include "scenarios/war/Dorians.h"

namespace halcyon {

std::span<const EventClass> EventClasses() {
  static const std::vector<EventClass> classes{
      Event<Peacemaker>("Peacemaker"),
  };
  return classes;
}

}  // namespace halcyon
