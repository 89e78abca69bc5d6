#include "shell/SetupGameSystem.h"

#include "services/LocalizationSystem.h"
#include "shell/SceneLoadSystem.h"
#include "state/GameState.h"

namespace halcyon {

PlayerProfile SetupGameSystem::DefaultProfile(const GameModel& city) {
  return {.City = &city,
          .Paradigm = city.Paradigms.at(city.DefaultParadigmIndex),
          .RulerName = Text("city_ruler_name_" + city.Id),
          .Difficulty = DifficultyLevel::Normal};
}

void SetupGameSystem::BeginGame(PlayerProfile profile) {
  Profile = std::move(profile);
  SceneLoader().LoadGameScene([] {
    GameState::SetCurrent(nullptr);
    return true;
  });
}

}  // namespace halcyon
