#pragma once

#include <string>

#include "state/HomeRecords.h"

namespace halcyon {

// A level of a technology or a building as it stands at this moment.
struct TreeLevel {
  const TreeRecord* Record = nullptr;
  // The levels of a line share one.
  int Cell = 0;
  // Without its level.
  std::string Name;
  Sprite Ground;
  float Cost = 0;
  bool Done = false;
  bool Marked = false;
  // Nothing stands in its way but, perhaps, the price.
  bool Open = false;
  // It can be bought now.
  bool Ready = false;
};

// The levels of one cell, lowest first.
using TreeLine = std::vector<TreeLevel>;

}  // namespace halcyon
