/*
 * Plays one turn for the whole game. The turn number moves first and the year is derived from it,
 * so the systems updated afterwards see the new date.
 */
#include "shell/Turn.h"

#include "economy/StatSystem.h"
#include "ports/ITutorial.h"
#include "shell/Calendar.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

constexpr int TutorialEndTurn = 22;

void CountDownFreeSpecialists(GameContext& game) {
  const Per<FreeSpecialist, ContextProperty<int>*> counts{{&game.Scouts, &game.Generals, &game.Envoys}};
  for (const FreeSpecialist slot : AllOf<FreeSpecialist>()) {
    if (!game.FreeStat[slot]) continue;
    int& turnsLeft = game.FreeStatLifeTimes[slot];
    // With a period of 5 the count runs 5, 4, 3, 2, 1; reaching 0 adds one specialist and starts
    // again at 5.
    turnsLeft = SafeSubtract(turnsLeft, 1);
    if (turnsLeft != 0) continue;
    counts[slot]->Add(1);
    turnsLeft = game.FreeStatTurns[slot];
  }
}

}  // namespace

void AdvanceTurn(GameSystem& scenario) {
  GameContext& game = Game();
  game.Turn.Add(1);
  game.PlayedTurns.Add(1);
  game.Year.SetValue(ToYear(game.Turn.Value()));

  Diplomacy().Update();
  CountDownFreeSpecialists(game);
  // Read before Stats().Update() can change the growth.
  if (Stats().Population().Growth.Value() < 0) game.HungerLevel.Add(1);
  Stats().Update();

  if (game.Turn.Value() == TutorialEndTurn) {
    Tutorial().HideAllHints();
    game.TutorialEnabled = false;
  }
  scenario.Update();
  Stats().UpdateTradeBonuses();
}

}  // namespace halcyon
