#pragma once

namespace halcyon {

// Gives a freshly built game its start values. All the game's services must be initialised.
void InitializeNewGame();

}  // namespace halcyon
