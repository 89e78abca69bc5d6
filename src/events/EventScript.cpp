/*
 * Drives the events of each turn: countdowns first, then crises, events bound to fixed turns, the
 * lottery of random events, diplomacy and the age of peace. RunEventInQueue starts an event that
 * stays active, while ShowEventInQueue only opens its window; both wait behind a window that is
 * already open, so the order of calls is the order in which the player sees them. Most choices
 * depend on the type of the home city, and the blackboard carries the flags and timers between
 * turns.
 */
#include <algorithm>
#include <array>

#include "economy/StatSystem.h"
#include "events/EventQuestions.h"
#include "events/GameEventSystem.h"
#include "platform/Random.h"
#include "ports/ITutorial.h"
#include "services/AchievementsSystem.h"
#include "world/WorldMap.h"

namespace halcyon {
namespace {

// The turns of history that are not kept with the rest of the calendar.
namespace Turns {
constexpr int MinoanEruption = 15;
constexpr int Hilon = 18;  // as a late city counts it
constexpr int DorianInvasion = 20;
constexpr int PersianInvasion = 42;
constexpr int Periandr = 44;
constexpr int Solon = 45;
constexpr int MarchEastward = 57;
constexpr int RiseOfRome = 80;
constexpr int NewAge = 100;
constexpr int ClassicAge = 130;
constexpr int RiseOfChristians = 145;
constexpr int RomeDivides = 179;
constexpr int EndGameWarning = 290;
}  // namespace Turns

constexpr std::array ChristianStages{GameState::CHRIST_TURN_STAGE1, GameState::CHRIST_TURN_STAGE2,
                                     GameState::CHRIST_TURN_STAGE3};
constexpr std::array ArabicCities{GameState::CORDOBA_FOUNDATION_TURN, GameState::BAGHDAD_FOUNDATION_TURN,
                                  GameState::CAIRO_FOUNDATION_TURN};
// Turns are looked up by a linear search for an exact match.
constexpr std::array LotteryTurns{25,  36,  47,  61,  74,  86,  96,  110, 119, 137, 145, 157, 175, 182, 202,
                                  232, 242, 252, 262, 276, 283, 295, 300, 320, 340, 360, 380, 400, 450, 500};

// A special event of the city's type comes on a lottery turn below this draw.
constexpr float SpecialEventChance = 0.4f;
constexpr float GrandGeneralChance = 0.5f;
constexpr float RequestCreditChance = 0.5f;
constexpr float GrandPhilosopherChance = 0.75f;
// A credit asks for so many turns of gold.
constexpr float CreditTurns = 5;
constexpr int WorldDominationGoal = 100;
// So many turns without defending a battle bring an age of peace.
constexpr int PeaceTurns = 33;

// The quest that each type of city pursues on the map of the world; while it runs, Rome is not restored.
struct WorldQuest {
  CityType Type;
  std::string_view Quest;
  std::string_view NewEmpire;
};
constexpr std::array WorldQuests{
    WorldQuest{CityType::Culture, "TradePartners", "NewEmpireAthens"},
    WorldQuest{CityType::Trade, "RiskyInvestments", "NewEmpireCorinth"},
    WorldQuest{CityType::War, "RaidForSlaves", "NewEmpireSparta"},
};

// Gives null for a city type without a quest, which callers have to check.
const WorldQuest* FindWorldQuest(CityType type) {
  const auto* const found = std::ranges::find(WorldQuests, type, &WorldQuest::Type);
  return found == WorldQuests.end() ? nullptr : &*found;
}

bool IsHome(CityType type) { return Home().CityType == type; }

template <typename List>
bool Contains(const List& turns, int turn) {
  return std::ranges::find(turns, turn) != turns.end();
}

}  // namespace

void GameEventSystem::Update() {
  BlackboardContext& board = Blackboard();
  if (board.ArabicRaidDelay > 0) --board.ArabicRaidDelay;
  // Runs before the checks below, so an event whose time is up no longer counts as started for
  // them. Events started later in this pass lose their first turn on the next one.
  CountDown();
  // Counted up on each turn; BattleSystem::ExecuteCombat sets it back to zero when the player
  // defends.
  ++Game().WithoutSigesTurns;

  ValidateHunger();
  ValidateGoldCollapse();
  ValidateEnemyActions();
  ValidateMigration();
  ValidateDomination();

  // This comes ahead of RunScriptedEvents, so on the turn that starts the event its effect is not
  // yet applied here.
  if (IsEventStarted("RiseOfCristians")) {
    if (const auto* christians = dynamic_cast<const ITurnEffect*>(FindEventModel("RiseOfCristians"))) {
      christians->UpdateEffect();
    }
  }
  RunScriptedEvents();
  // The special event is tried on lottery turns alone, and its failure falls back to the common
  // random event.
  if (IsLotteryTurn(Game().Turn.Value()) && !TryRunSpecialRandomEvent()) {
    ShowEventInQueue("RandomEvent");
  }
  if (!Game().TutorialEnabled) ValidateDiplomacyEvents();

  if (Game().WithoutSigesTurns >= PeaceTurns) {
    Game().WithoutSigesTurns = 0;
    ShowEventInQueue("PeaceAges");
  }
}

// Most entries match one exact turn and so fire once, on that turn's update. Those tested on every
// turn carry extra checks, because running a started event again would lengthen it.
void GameEventSystem::RunScriptedEvents() {
  GameContext& game = Game();
  BlackboardContext& board = Blackboard();
  const int turn = game.Turn.Value();

  if (turn == Turns::MinoanEruption) RunEventInQueue("MinoanEruption");
  if (game.TurnUnscaled() == Turns::Hilon && IsHome(CityType::War)) RunEventInQueue("Hilon");
  if (turn == Turns::DorianInvasion) {
    RunEventInQueue("DorianInvasion");
    Tutorial().ShowEventHints();
  }
  if (turn == Turns::PersianInvasion) RunEventInQueue("PersianInvasion");
  if (turn == Turns::Periandr && IsHome(CityType::Trade)) RunEventInQueue("Periandr");
  if (turn == Turns::Solon && IsHome(CityType::Culture)) RunEventInQueue("Solon");
  if (turn == Turns::MarchEastward) RunEventInQueue("MarchEastward");
  if (turn == Turns::RiseOfRome) RunEventInQueue("RiseOfRome");
  if (turn == Turns::NewAge) ShowEventInQueue("NewAgeBegins");
  if (turn == Turns::ClassicAge && IsHome(CityType::Culture) && !IsEventStarted("ClassicAge") &&
      !IsEventStarted("UnionGreece")) {
    RunEventInQueue("ClassicAge");
  }
  if (turn == GameState::SKIFS_START_TURN) RunEventInQueue("ScythiansInvade");
  if (turn == Turns::RiseOfChristians) RunEventInQueue("RiseOfCristians");
  // A stage shows its window only while the event from turn 145 is still running.
  if (Contains(ChristianStages, turn) && IsEventStarted("RiseOfCristians")) {
    ShowEventInQueue("ChristiansInfluence");
  }
  if (turn == GameState::HUNS_START_TURN) RunEventInQueue("HunnsInvade");
  if (turn == Turns::RomeDivides && IsEventStarted("RomeEmpire")) {
    // Asked for first, so the window of the division comes ahead of the one for the union.
    ShowEventInQueue("RomeDivide");
    if (!IsEventStarted("UnionGreeceBizantia") && game.OpenedMapId.Value() == OpenedMap::Greece) {
      RunEventInQueue("UnionGreeceBizantia");
    }
  }
  // City types differ between the quests, so at most one entry matches. IsRomeFailed is set
  // further down, which means the restoration can start no earlier than the turn after Rome fails.
  for (const WorldQuest& quest : WorldQuests) {
    if (!IsEventStarted("RestoreOfRome") && !IsEventStarted(quest.Quest) && board.IsRomeFailed && !board.RomeRestored &&
        IsHome(quest.Type)) {
      RunEventInQueue("RestoreOfRome");
    }
  }
  if (turn == GameState::ROME_FAILING_TURN_START) {
    if (IsEventStarted("RomeEmpire")) EndEvent("RomeEmpire");
    board.IsRomeFailed = true;
    ShowEventInQueue("RomeLegacy");
    ShowEventInQueue("RomeLegacyMenu");
  }
  if (turn == GameState::PLAGUE_START_TURN) RunEventInQueue("Plague");
  if (turn == GameState::ARABS_START_TURN) {
    ShowEventInQueue("ArabicRise");
    RunEventInQueue("ArabicInvade");
  }
  if (Contains(ArabicCities, turn)) ShowEventInQueue("ArabicImprove");
  if (turn == GameState::ARABS_DIVIDED_TURN) ShowEventInQueue("ArabicDivide");
  if (turn == Turns::EndGameWarning) ShowEventInQueue("EndGameWarning");
  // Tested on every turn from the division on, so the quest can still start later, once the events
  // that block it have ended.
  if (turn >= GameState::ARABS_DIVIDED_TURN && !IsEventStarted("ConquerWorld") && !IsEventStarted("TradePartners") &&
      !IsEventStarted("RestoreOfRome") && board.WorldDomination < WorldDominationGoal) {
    RunEventInQueue("ConquerWorld");
  }
  // WinTurns must not be empty, since back() reads its last entry. The final screen waits until no
  // window is open or queued, so events of this same turn are seen first.
  if (turn >= game.WinTurns.back() && game.WinInTurn.Value() == 0) {
    game.FinalRewardAchieved = true;
    ShowFinalScreen(FinalResult::Victory);
  }
}

bool GameEventSystem::IsLotteryTurn(int turn) { return Contains(LotteryTurns, turn); }

// Returns false when no special event fits, which makes Update show RandomEvent instead. In each
// condition the draw stands first, so it is taken whatever events are running.
bool GameEventSystem::TryRunSpecialRandomEvent() {
  Random& random = Random::Rules();
  if (random.Value() >= SpecialEventChance) return false;
  GameContext& game = Game();

  switch (Home().CityType) {
    case CityType::War:
      if (random.Value() < GrandGeneralChance && !IsEventStarted("WinnerGlory")) {
        game.IsLastEventNegative = false;
        // The general's window is requested first, and the glory then waits in the queue behind
        // it.
        ShowEventInQueue("GrandGeneral");
        RunEventInQueue("WinnerGlory");
        return true;
      }
      // With the reward still running, the turn goes to the common random event.
      if (IsEventStarted("SlavesHuntReward")) return false;
      game.IsLastEventNegative = false;
      RunEventInQueue("SlavesHunt");
      return true;

    case CityType::Trade: {
      game.IsLastEventNegative = false;
      // Five turns of income, rounded down: a growth of 12.5 asks for 62. Income too small or
      // negative fails the check for at least 1, and the player must own more than the credit, not
      // just as much.
      const int credit = SafeFloorToInt(CreditTurns * _stats->Gold().Growth.Value());
      if (random.Value() < RequestCreditChance && credit >= 1 && _stats->Gold().CurValue.Value() > credit &&
          !IsEventStarted("CreditFromPlayer")) {
        // Stored before the event runs, because RunEventInQueue may start it and open its window
        // at once.
        Blackboard().RequestCreditGold[0] = credit;
        RunEventInQueue("RequestCredit");
      } else {
        ShowEventInQueue("WealthyAge");
      }
      return true;
    }

    case CityType::Culture:
      if (random.Value() < GrandPhilosopherChance && !IsEventStarted("GrandPhilosopher")) {
        game.IsLastEventNegative = false;
        RunEventInQueue("GrandPhilosopher");
        return true;
      }
      if (IsEventStarted("Walkout")) return false;
      game.IsLastEventNegative = true;
      RunEventInQueue("Walkout");
      return true;

    default: return false;
  }
}

// Gives a new game its first quest by city type; a type not listed starts without one.
void GameEventSystem::RunNewGameEvents() {
  switch (Home().CityType) {
    case CityType::Culture: RunEventInQueue("UnionAttika"); break;
    case CityType::War: RunEventInQueue("SourceOfSlaves"); break;
    case CityType::Trade: RunEventInQueue("UsefulConnections"); break;
    default: break;
  }
}

// The call below needs its leading qualifier to reach the free function, as the plain name would
// find this member. The window of the new empire is requested before the quest, so the quest's own
// window comes after it.
void GameEventSystem::UnlockWorldMap(bool isBezantia) {
  ::halcyon::UnlockWorldMap();
  AchievementsSystem::Unlock("achiv5ach");

  const WorldQuest* quest = FindWorldQuest(Home().CityType);
  if (isBezantia) {
    if (IsEventStarted("PersianVictory")) EndEvent("PersianVictory");
    Game().IsBizantia.SetValue(true);
    Game().HasBizantiaBonus.SetValue(true);
    ShowEventInQueue("NewEmpireBezantia");
  } else if (quest) {
    // Only reached without the Byzantine choice; a city type without a quest gets neither a window
    // nor a quest.
    ShowEventInQueue(quest->NewEmpire);
  }
  // Runs after either choice. While this quest is started, RunScriptedEvents does not begin
  // RestoreOfRome.
  if (quest) RunEventInQueue(quest->Quest);
}

}  // namespace halcyon
