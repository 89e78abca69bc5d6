#pragma once

#include <optional>

#include "core/GameSystem.h"
#include "state/PlayerProfile.h"

namespace halcyon {

// Carries the choices for a new game from the menu, or from a restart, to the game scene.
class SetupGameSystem final : public GameSystem {
 public:
  void Initialize() override { Add(*this); }

  // A city with its default paradigm and ruler, on Normal.
  static PlayerProfile DefaultProfile(const GameModel& city);

  // Goes through the loading screen to a new game, which replaces the one in memory.
  void BeginGame(PlayerProfile profile);

  std::optional<PlayerProfile> Profile;
};

inline SetupGameSystem& GameSetup() { return GameSystem::Require<SetupGameSystem>(); }

}  // namespace halcyon
