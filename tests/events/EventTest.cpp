/*
 * Builds the event engine and battles for tests, over events and windows that the test controls.
 * The constructor fills the list with silent probes, Define swaps in the test's own, and Play or
 * Reload creates the services over that list. From then on the engine opens windows through
 * FakeWindows, which notes them, and Close answers as the player would and lets the queue go on.
 * Engine and Windows can be used only after Play, since no services exist before it.
 */
#include "events/EventTest.h"

#include "services/LocalizationSystem.h"
#include "state/Content.h"

namespace halcyon {
namespace {

// Every event that the turn's script, the new game, the world map and the services beneath them name.
// clang-format off
constexpr std::string_view History[] = {
    "MinoanEruption", "Hilon", "DorianInvasion", "PersianInvasion", "Periandr", "Solon", "MarchEastward",
    "RiseOfRome", "NewAgeBegins", "ClassicAge", "UnionGreece", "ScythiansInvade", "RiseOfCristians",
    "ChristiansInfluence", "HunnsInvade", "RomeEmpire", "RomeDivide", "UnionGreeceBizantia", "TradePartners",
    "RiskyInvestments", "RaidForSlaves", "RestoreOfRome", "RomeLegacy", "RomeLegacyMenu", "Plague", "ArabicRise",
    "ArabicInvade", "ArabicImprove", "ArabicDivide", "EndGameWarning", "ConquerWorld", "RandomEvent", "PeaceAges",
    "HungerRiot", "HungerRiotSparta", "OverPopulation", "GoldCollapse", "GoldCollapseSparta", "EnemyAttacksPlayer",
    "Migration", "Domination", "GrandGeneral", "WinnerGlory", "SlavesHuntReward", "SlavesHunt", "RequestCredit",
    "CreditFromPlayer", "WealthyAge", "GrandPhilosopher", "Walkout", "Insult", "DiplomacyEnemyRaid",
    "DiplomacyIncident", "DiplomacyMarriage", "DiplomacyCultureChange", "DiplomacyGifts", "UnionAttika",
    "SourceOfSlaves", "UsefulConnections", "PersianVictory", "NewEmpireBezantia", "NewEmpireAthens",
    "NewEmpireSparta", "NewEmpireCorinth", "FirstPurchases", "BuyingGreece", "GreeceConquest", "GreeceHegemon",
    "BoughtPolis", "ColonyInvestment", "CreateColony", "ExploreEventBonus", "ExploringRandom", "LuxuryLife",
    "LycurgusLaws", "Metropolis", "NewCityLevel", "NewLevelResearch", "PeopleGlory", "PlayerAttacksCity",
    "RandomChangeCulture", "RandomInvasion", "RandomRaid", "RandomSendGifts", "Revenge", "RomeLegionsArmy",
    "RomeLegions", "SpartaReforms", "TradeEventBonus",
};
// clang-format on

}  // namespace

// The opening is noted even when the window does not stay. The text is copied into the list first,
// because the line after moves it away.
void FakeWindows::Open(std::string what, GameEventContext* event) {
  _opened.push_back(what);
  if (StayOpen) _open = Window{std::move(what), event ? ContextRef(*event) : ContextRef<GameEventContext>()};
}

void FakeWindows::Close() {
  ASSERT_TRUE(_open) << "no window is open";
  // The window is taken out before the engine hears of it, because updating the queue may open the
  // next one in its place. A final screen ends here with nothing handed on, and the union window
  // has no event to destroy.
  const Window closing = *std::exchange(_open, std::nullopt);
  if (closing.Kind.starts_with("final")) return;
  if (closing.Kind != "union") EventSystem().DestroyEvent(closing.Event.Get());
  EventSystem().UpdateEventQueue();
}

void FakeWindows::OrderIcons(const std::vector<const GameEventContext*>& order) {
  Icons.clear();
  for (const GameEventContext* event : order) Icons.push_back(event->ModelId);
}

// Windows is declared before Events because Events is built with it, and so it is also destroyed
// after it.
struct EventTest::Services {
  explicit Services(const RecordList<GameEvent>& events) : Events(Windows, events) {
    for (GameSystem* service : std::initializer_list<GameSystem*>{&Texts, &Events, &Battles}) service->Initialize();
  }

  LocalizationSystem Texts{Records().Languages};
  FakeWindows Windows;
  GameEventSystem Events;
  BattleSystem Battles;
};

EventTest::EventTest() {
  // The journal is static and would otherwise carry notes over from the test before.
  Probe::Journal.clear();
  for (const std::string_view name : History) Define(name);
}

// Defined here because the unique_ptr can delete Services only where the type is complete.
EventTest::~EventTest() { _services.reset(); }

void EventTest::Play(std::string_view home, DifficultyLevel difficulty) {
  // The old engine goes before the world is replaced, and the new one starts last, over a state
  // that is ready.
  _services.reset();
  Begin(home, difficulty);
  Game().HungerLimit.SetValue(5);
  Game().WinTurns = {280, 290, 295, 300, 301};
  // So that no neighbour outgrows the village.
  Game().PopulationRawMax.SetValue(MaxInt);
  Stats().CalculatePopulation();
  Start();
}

void EventTest::Reload() {
  // The engine is gone before the load, so it cannot hold on to contexts of the old state.
  _services.reset();
  SaveAndLoad();
  Start();
}

void EventTest::Start() { _services = std::make_unique<Services>(_list); }

void EventTest::Replace(std::unique_ptr<GameEvent> record) {
  // A record of the same name is replaced at its place in the list. The old one stays in _records,
  // so references to it that a test got from Define remain valid.
  const auto same = std::ranges::find(_list, record->Name, &GameEvent::Name);
  if (same == _list.end()) {
    _list.push_back(record.get());
  } else {
    *same = record.get();
  }
  _records.push_back(std::move(record));
}

void EventTest::NextTurn() {
  Game().Turn.Add(1);
  Engine().Update();
}

// Jumps straight to the turn; the scripts of the turns between do not run.
void EventTest::RunTurn(int turn) {
  Game().Turn.SetValue(turn);
  Engine().Update();
}

GameEventContext* EventTest::Running(std::string_view name) {
  return State().Events.Find([&](const GameEventContext& ctx) { return ctx.ModelId == name; });
}

FakeWindows& EventTest::Windows() const { return _services->Windows; }

}  // namespace halcyon
