#include "shell/SetupGameSystem.h"

#include "services/LocalizationSystem.h"
#include "state/Content.h"

namespace halcyon {

PlayerProfile SetupGameSystem::DefaultProfile(const GameModel& city) {
  return {.City = &city,
          .Paradigm = city.Paradigms.at(city.DefaultParadigmIndex),
          .RulerName = Text("city_ruler_name_" + city.Id),
          .Difficulty = DifficultyLevel::Normal};
}

}  // namespace halcyon
