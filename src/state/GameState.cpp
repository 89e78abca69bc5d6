/*
 * Starts a new game from the profile's choices; the paradigm is kept both as a pointer and by its
 * name.
 */
#include "state/GameState.h"

namespace halcyon {

GameState::GameState(const PlayerProfile& profile) : GameContext(*profile.City) {
  GameContext.SelectedParadigm = profile.Paradigm;
  GameContext.SelectedParadigmId = profile.Paradigm->Name;
  GameContext.Difficulty = profile.Difficulty;
  GameContext.TutorialEnabled = profile.TutorialEnabled;
  GameContext.RulerName = profile.RulerName;
}

}  // namespace halcyon
