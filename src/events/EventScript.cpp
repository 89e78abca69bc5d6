#include "events/GameEventSystem.h"

namespace halcyon {

void GameEventSystem::Update() { CountDown(); }

void GameEventSystem::RunNewGameEvents() {}

}  // namespace halcyon
