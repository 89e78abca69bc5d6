#pragma once

#include <string>

#include "state/HomeRecords.h"

namespace halcyon {

// The choices with which a game starts.
struct PlayerProfile {
  const GameModel* City = nullptr;
  const halcyon::Paradigm* Paradigm = nullptr;
  std::string RulerName;
  bool TutorialEnabled = false;
  DifficultyLevel Difficulty = DifficultyLevel::Easy;
};

}  // namespace halcyon
