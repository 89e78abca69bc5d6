/*
 * Checks once a turn whether hunger, debt, a hostile coalition, migration or a larger rival calls
 * for an event. GameEventSystem::Update calls these methods after its countdown, so they see which
 * events have just ended. Each reads the current stats, keeps its own timers in Game() or
 * Blackboard(), and hands the event to the queue, which opens it at once or holds it behind an
 * open window.
 */
#include "economy/LocationSystem.h"
#include "economy/StatSystem.h"
#include "events/EventQuestions.h"
#include "events/GameEventSystem.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

// Above this many people each 50000 slow the growth by 0.02 of a ration.
constexpr float OverPopulationStep = 50000;
constexpr float OverPopulationMalus = 0.02f;
constexpr float Ration = 0.07f;

// Newcomers arrive while the fields could feed half as many again as live in the city.
constexpr float MigrationRoom = 1.5f;
constexpr int SmallestMigration = 2;
// A larger crowd is cut to a third of what the fields can hold.
constexpr int LargestMigration = 20000;
constexpr int MigrationShareOfFields = 3;

// Below this turn no one compares the cities.
constexpr int DominationFromTurn = 21;
constexpr int DominationLifeTime = 10;

}  // namespace

void GameEventSystem::ValidateHunger() {
  GameContext& game = Game();
  if (game.HungerLevel.Value() >= game.HungerLimit.Value()) {
    switch (Home().CityType) {
      case CityType::Trade:
      case CityType::Culture: ShowEventInQueue("HungerRiot"); break;
      case CityType::War: ShowEventInQueue("HungerRiotSparta"); break;
      default: break;
    }
    // Starting again from zero keeps the riot from returning on the next turn; hunger has to build
    // up to the limit anew.
    game.HungerLevel.SetValue(0);
  }

  // Reads the stat anew at each call, so the second check sees whatever EndEvent may have changed.
  const auto population = [this] { return _stats->Population().CurValue.Value(); };
  const auto limit = static_cast<float>(game.OverPopulation);
  if (population() < limit && IsEventStarted("OverPopulation")) {
    EndEvent("OverPopulation");
    game.OvergrowthModifier.SetValue(0);
  }
  if (population() >= limit) {
    game.OverPopulationDebuff = population() / OverPopulationStep;
    // Recomputed on every crowded turn: 100000 people give a debuff of 2 and a modifier of 2 *
    // 0.02 * 0.07 = 0.0028.
    game.OvergrowthModifier.SetValue(game.OverPopulationDebuff * OverPopulationMalus * Ration);
    // Running a started event again would add to its duration, hence the check.
    if (!IsEventStarted("OverPopulation")) RunEventInQueue("OverPopulation");
  }
}

void GameEventSystem::ValidateGoldCollapse() {
  if (_stats->Gold().CurValue.Value() >= 0) return;
  switch (Home().CityType) {
    case CityType::Culture:
    case CityType::Trade: {
      const auto* wayOut = dynamic_cast<const IWayOut*>(FindEventModel("GoldCollapse"));
      // With no action left to the player, the game ends in defeat without opening the crisis
      // window. A balance of exactly zero is not yet a collapse.
      if (wayOut && !wayOut->HasAnyAction()) return ShowFinalScreen(FinalResult::Defeat);
      ShowEventInQueue("GoldCollapse");
      break;
    }
    case CityType::War: ShowEventInQueue("GoldCollapseSparta"); break;
    default: break;
  }
}

void GameEventSystem::ValidateEnemyActions() {
  GameContext& game = Game();
  // The turn that brings the counter to zero still returns, so the forces are first compared on
  // the turn after it.
  if (game.EnemyAttackLifetime > 0) {
    --game.EnemyAttackLifetime;
    return;
  }
  if (game.CoalitionAttack.Value() > game.AllianceDefense.Value()) RunEventInQueue("EnemyAttacksPlayer");
}

void GameEventSystem::ValidateMigration() {
  BlackboardContext& board = Blackboard();
  const int turn = Game().Turn.Value();
  const float people = _stats->Population().CurValue.Value();
  const auto room = static_cast<float>(_stats->Population().MaxValue.Value());
  const LocationContext* fields = Locations().FindContext(LocationIds::Fields);
  // Without fields the limit is 0, and any population above zero then fails the check for room
  // below.
  const int fieldsLimit = fields ? fields->PopulationLimit() : 0;
  const auto fed = static_cast<float>(fieldsLimit);

  if (turn < SafeAdd(board.MigrationTurn, board.MigrationDelay)) return;
  if (people * MigrationRoom > fed || people * MigrationRoom > room) return;
  if (IsEventStarted("Plague")) return;

  int size = SmallestMigration;
  if (people < fed) {
    // Half of the free places are filled: 1000 people on fields for 3000 draw 1000 newcomers, or
    // fewer if the housing has less room. With 10000 people and fields for 60000, the 25000 is
    // over the cap and becomes 60000 / 3 = 20000.
    size = SafeFloorToInt(fed - people) / 2;
    if (room - people < static_cast<float>(size)) size = SafeFloorToInt(room - people);
    if (size > LargestMigration) size = fieldsLimit / MigrationShareOfFields;
  }
  board.MigrationSize = size;
  // MigrationTurn stays as it was here, so the next turn tries again instead of waiting out the
  // delay.
  if (size == 0) return;
  board.MigrationTurn = turn;
  ShowEventInQueue("Migration");
}

void GameEventSystem::ValidateDomination() {
  BlackboardContext& board = Blackboard();
  // After a showing the counter runs from 10 to 0, and the turn that reaches 0 compares again, ten
  // turns later.
  if (board.DominationLifeTime > 0) {
    --board.DominationLifeTime;
    if (board.DominationLifeTime > 0) return;
  }
  if (Game().Turn.Value() < DominationFromTurn) return;

  const int others = Diplomacy().GetAvgStatFromAllCities(StatCategory::Population);
  const int room = _stats->Population().MaxValue.Value();
  // Integer division: an average of 1900 against room for 1000 gives 1 and shows nothing, while
  // 2500 gives 2 and does. The others thus need at least twice the room.
  board.Domination = room == 0 ? 0 : others / room;
  if (board.Domination <= 1) return;
  board.DominationLifeTime = DominationLifeTime;
  ShowEventInQueue("Domination");
}

}  // namespace halcyon
