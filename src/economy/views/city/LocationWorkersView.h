#pragma once

#include "economy/views/city/MapObjectView.h"

namespace halcyon {

// The figures of one district. Its buildings bring new groups of them, of which one is on the map at a time.
class LocationWorkersView {
 public:
  void AddGroup(std::string building, MapObjectViews figures);

  void SetWorkers(int amount);
  // Changes to the group of the latest building.
  void UpdateState();

 private:
  struct Group {
    std::string Building;
    MapObjectViews Figures;
  };

  int GetCurrentWorkersIndex() const;

  std::vector<Group> _groups;
  int _currentGroup = 0;
  int _currentAmount = 0;
};

}  // namespace halcyon
