#pragma once

#include <memory>

#include "economy/StatSystem.h"
#include "platform/Random.h"
#include "support/SandboxTest.h"
#include "support/ScriptedScenario.h"
#include "world/DiplomacySystem.h"
#include "world/RegionSystem.h"

namespace halcyon {

// The world and the economy beneath it, without screens or events. The home city is a village of eight
// with no research and no paradigm, so that no tuning of the trees moves a figure here.
class WorldTest : public SandboxTest {
 protected:
  WorldTest();
  ~WorldTest() override;

  void Begin(std::string_view home, DifficultyLevel difficulty = DifficultyLevel::Normal);
  void SaveAndLoad();
  // For the other cities only.
  static void PassTurns(int turns);

  static ScriptedScenario& Events() { return GameSystem::Require<ScriptedScenario>(); }
  static CityContext& Town(std::string_view id) { return Diplomacy().RequireCity(id); }
  static RegionContext& Land(std::string_view id) { return Regions().RequireRegion(id); }
  // Puts an independent city on the map, explored.
  static CityContext& Meet(std::string_view id, int population);

 private:
  struct Services;

  void Play(std::shared_ptr<GameState> state);

  std::unique_ptr<Services> _services;
};

}  // namespace halcyon
