/*
 * Starts games, steers their windows and sets their state for the story tests. Top decides which
 * window is in front, and the helpers that read, press or close a window go through it, so they
 * act on the same one. The ASSERT macros return only from the helper they stand in: the failure is
 * recorded, but the calling test runs on.
 */
#include "scenarios/StoryTest.h"

#include "platform/Random.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
void StoryTest::Begin(std::string_view home, DifficultyLevel difficulty) {
  StartGame(home, difficulty);
  // All three are called off whatever the home city is, so the caller need not know which quest
  // belongs to it.
  for (const char* quest : {"UnionAttika", "SourceOfSlaves", "UsefulConnections"}) Engine().AbortEvent(quest);
  CloseAll();
}

void StoryTest::BeginWithQuests(std::string_view home) {
  StartGame(home);
  CloseAll();
}

void StoryTest::SaveLoad() {
  ASSERT_FALSE(Top()) << "A game with an open window is not saved";
  SaveAndLoad();
}

// The order of the list is the order of precedence: with a battle's result and a dialog both
// active, the result is returned.
EventWindowView* StoryTest::Top() const {
  EventScreens& screens = Screens();
  for (EventWindowView* window : std::initializer_list<EventWindowView*>{screens.battleResult(), screens.bigDialog(),
                                                                         screens.battle(), screens.dialog()}) {
    if (window->IsActive()) return window;
  }
  return nullptr;
}

std::string StoryTest::Showing() const {
  const EventWindowView* top = Top();
  if (!top) return "none";
  EventScreens& screens = Screens();
  // Whatever is not one of the first three counts as a dialog, so a new kind of window in Top
  // needs its own branch here.
  const char* kind = top == screens.battleResult() ? "result"
                     : top == screens.bigDialog()  ? "cards"
                     : top == screens.battle()     ? "battle"
                                                   : "dialog";
  return std::string(kind) + " " + top->Event()->Name;
}

std::string StoryTest::Message() const {
  if (!Top()) return "";
  if (Top() == Screens().battleResult()) return Screens().battleResult()->result()->Text();
  return Top()->message()->Text();
}

// Cards are numbered from 1, their list from 0. The function returns a reference, where an ASSERT
// macro cannot be used, so a wrong window is reported by throwing.
EventActionView& StoryTest::Card(int card) const {
  const auto index = static_cast<std::size_t>(card - 1);
  if (Top() == Screens().battle()) return *Screens().battle()->Cards().at(index);
  if (Top() == Screens().bigDialog()) return *Screens().bigDialog()->Cards().at(index);
  throw std::logic_error("No window with cards is on top: " + Showing());
}

void StoryTest::Press(int card) {
  // Read before the click, which may close or replace the window that a failure has to name.
  const std::string window = Showing();
  ASSERT_TRUE(Card(card).actionButton()->click()) << "Card " << card << " of " << window;
}

void StoryTest::Close() {
  const std::string window = Showing();
  ASSERT_TRUE(Top() && Top()->closeButton()->click()) << "Closing " << window;
}

void StoryTest::CloseAll() {
  // The limit ends the loop when a window does not close, since a failed Close returns here.
  for (int windows = 0; Top() && windows < 20; ++windows) Close();
}

void StoryTest::TapIcon(std::string_view eventId) {
  const GameEventContext* running = Engine().FindContext(*Engine().FindEventModel(eventId));
  ASSERT_TRUE(running) << eventId << " is not running";
  EventIconView* icon = Screens().FindIcon(*running);
  ASSERT_TRUE(icon && icon->button()->click()) << "The icon of " << eventId;
}

void StoryTest::PassTurns(int turns) {
  for (int turn = 0; turn < turns; ++turn) {
    // A draw above every special event's chance leaves the city's own fortunes out of the story.
    if (!_fortunes && GameEventSystem::IsLotteryTurn(Game().Turn.Value() + 1)) Random::Rules().Script({0.99f});
    // The draw is scripted by now, for the turn about to begin, because the update below is what
    // plays that turn.
    Game().Turn.Add(1);
    Engine().Update();
    // The turn's stroke of fortune is read and put aside, as a player passing the turns would.
    if (Showing() == "dialog RandomEvent") Close();
  }
}

void StoryTest::Muster(float army) {
  // The limit is raised and recalculated before the army is set, and the alliance's power comes
  // last so that it counts the new army.
  Game().ArmyMaxRaw.SetValue(army);
  Stats().CalculateArmy();
  Stats().Army().CurValue.SetValue(army);
  Diplomacy().UpdateAlliancePower();
}

void StoryTest::SetPopulation(float people, int limit) {
  // A modifier of 1 lets the limit count as given, without earlier bonuses.
  Game().PopulationMaxModifier.SetValue(1);
  Game().PopulationRawMax.SetValue(limit);
  Stats().CalculatePopulation();
  Stats().Population().CurValue.SetValue(people);
}

void StoryTest::AllyFirstCities(int count) {
  DiplomacySystem& diplomacy = Diplomacy();
  for (CityContext& city : State().Cities) {
    // Allies from before count too, so a call for 9 and then one for 10 adds a single city.
    if (diplomacy.GetAllyCities() >= count) return;
    if (city.Model().Id == Home().Id) continue;
    if (!city.Unlocked.Value()) diplomacy.UnlockCity(city, CityStatus::Independent, 1000);
    city.Enabled.SetValue(true);
    city.IsAlly = true;
  }
}

}  // namespace halcyon
