/*
 * Runs the plague from its first level to the verdict on the city's population. RunEffect seeds
 * the level, its floor and its growth, UpdateEventEffect raises the level, ShowEffect offers the
 * measures, and ResolveAction applies the one chosen and queues the window again. EndEffect undoes
 * the modifiers, brings the evacuated home and then judges the outcome. The running state lives in
 * the blackboard and the game context. Once RunEffect is done, the level has to move through
 * AddPlagueLevel, because EndEffect takes back exactly PlagueMod times the current level.
 */
#include "scenarios/civic/Plague.h"

#include "scenarios/Trials.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

// The values double as the row number in the text keys and as the index that ResolveAction
// switches on, so they count from 1 and the cards in ShowEffect keep the same order.
enum MeasureCard { BlockCard = 1, IsolateCard = 2, CloseAllCard = 3, EvacuateCard = 4 };

// The level the plague starts at, which is also the floor that no measure may take it below, and its growth each turn.
struct Outbreak {
  int Level;
  int Growth;
};
// Indexed by difficulty. The second entry starts at 200 and grows by 50, so it stands at 250 after
// one update if no measure is taken.
constexpr Per<DifficultyLevel, Outbreak> Outbreaks{{{{200, 25}, {200, 50}, {250, 50}}}};

// The turn at which the plague is over, and with it every measure.
constexpr int PlagueEndTurn = 219;
// The people a war city must keep, and any other.
constexpr int WarPopulationToWin = 150000;
constexpr int PopulationToWinElsewhere = 300000;
// Once the fleet's growth is cut by more than half, there is nothing left to close.
constexpr float LeastFleetGrowth = -0.5f;
// The others are never so hostile as to strike a city in mourning.
constexpr float LeastRelation = 3;

// Adds the same amount to the FromEvents modifier of every stat, without recalculating them.
void AddToEveryStat(float amount) {
  StatSystem& stats = Stats();
  for (StatContext* stat :
       {&stats.Population(), &stats.Production(), &stats.Culture(), &stats.Fleet(), &stats.Army(), &stats.Gold()}) {
    // Builds on the present value, so that what other events have put into FromEvents is kept.
    stat->SetModifier(StatModifierType::FromEvents, (*stat)[StatModifierType::FromEvents] + amount);
  }
}

float People() { return Stats().Population().CurValue.Value(); }

std::string Number(int value) { return Texts().ReplaceNumber(static_cast<float>(value)); }

// The outcome, and after it the return of the evacuated, of whom there may be none.
std::string Outcome(std::string_view key) {
  const int evacuated = Blackboard().PlagueEvacuated;
  if (evacuated <= 0) return Text(key);
  return Text(key) + " " + Text("event_91_evacuated_home", Number(evacuated));
}

}  // namespace

int Plague::PopulationToWin() {
  return Home().CityType == CityType::War ? WarPopulationToWin : PopulationToWinElsewhere;
}

// Takes out the share of the old level, moves the level, then puts in the share of the new one, so
// that anything else held in PlagueModifier survives. With PlagueMod at 0.0007, going from 200 to
// 250 moves the share from 0.14 to 0.175. The floor is checked in ShowEffect, not here.
void Plague::AddPlagueLevel(int value) const {
  BlackboardContext& board = Blackboard();
  GameContext& game = Game();
  game.PlagueModifier.SetValue(game.PlagueModifier.Value() - PlagueMod * static_cast<float>(board.CurPlagueLevel));
  board.CurPlagueLevel = SafeAdd(board.CurPlagueLevel, value);
  game.PlagueModifier.SetValue(game.PlagueModifier.Value() + PlagueMod * static_cast<float>(board.CurPlagueLevel));
  Stats().CalculateAllStats();
}

void Plague::BlockCityFromPlague(bool value) {
  // The flag is set before the colony and trade updates so that they work from it, and the full
  // recalculation comes last to pick up their results.
  Game().PlagueBlocked = value;
  StatSystem& stats = Stats();
  stats.UpdateColonyStatModifiers();
  stats.UpdateTradeBonuses();
  stats.CalculateAllStats();
}

void Plague::RunEffect() const {
  BlackboardContext& board = Blackboard();
  const Outbreak& outbreak = Outbreaks[Game().Difficulty];
  board.MinPlagueLevel = outbreak.Level;
  board.PlagueLevelGrowth = outbreak.Growth;
  board.CurPlagueLevel = outbreak.Level;
  // Overwrites the modifier instead of adding to it, so the share of the starting level is all
  // that it holds.
  Game().PlagueModifier.SetValue(PlagueMod * static_cast<float>(board.CurPlagueLevel));
  Game().PlagueBlocked = false;
  // EndEffect gives both of these back, so each plague has to start them from zero.
  board.PlagueEvacuated = 0;
  board.PlagueDebuff = 0;
  EventSystem().AbortEvent("EnemyAttacksPlayer");
  Diplomacy().SetMinRelationForAllCities(LeastRelation);
  Stats().CalculateAllStats();
}

void Plague::UpdateEventEffect() const { AddPlagueLevel(Blackboard().PlagueLevelGrowth); }

EventWindow Plague::ShowEffect() const {
  Diplomacy().UpdateAlliancePower();
  const BlackboardContext& board = Blackboard();
  const int level = board.CurPlagueLevel;
  // A measure is open only if the level stays at or above the floor after it. With a floor of 200
  // and a level of 275, the block leaves 225 and is allowed, while isolation would leave 175 and
  // is not.
  const auto lowers = [&](int bonus) { return SafeSubtract(level, bonus) >= board.MinPlagueLevel; };
  const auto card = [](int row, std::string effect, bool enabled) {
    const std::string prefix = "event_91_action_" + std::to_string(row);
    return EventCard{Text(prefix + "_title"), std::move(effect), Text(prefix + "_button"), enabled};
  };
  const StatSystem& stats = Stats();
  const float people = People();
  // Closing looks at everything events have done to the fleet's growth, not at PlagueDebuff alone,
  // so a bonus from elsewhere leaves room for more closings. Evacuation compares the number
  // already out: at 40000 a time it is open at 0, 40000 and 80000, and shut at 120000.
  return {
      BadNews("event_91_title"),
      Text("event_91_descr", Number(PopulationToWin()), level, TurnsLeft(*this)),
      {card(BlockCard, Text("event_91_action_1_effect", CityBlockBonus),
            !Game().PlagueBlocked && lowers(CityBlockBonus)),
       card(IsolateCard, Text("event_91_action_2_effect", Number(PopulationToIsolate), IsolateBonus),
            people > static_cast<float>(PopulationToIsolate) && lowers(IsolateBonus)),
       card(CloseAllCard, Text("event_91_action_3_effect", CloseAllDebuff * 100, CloseAllBonus),
            stats.Fleet()[StatModifierType::FromEvents] >= LeastFleetGrowth && lowers(CloseAllBonus)),
       card(EvacuateCard,
            Text("event_91_action_4_effect", Number(EvacuateCost), Number(EvacuateSize), Number(board.PlagueEvacuated)),
            stats.Gold().CurValue.Value() >= static_cast<float>(EvacuateCost) &&
                people >= static_cast<float>(EvacuateSize) && board.PlagueEvacuated < EvacuateMax)}};
}

// Relies on ShowEffect for the conditions of each card and doesn't test them again. An index that
// matches no card changes nothing and queues nothing.
void Plague::ResolveAction(int index) const {
  switch (index) {
    case BlockCard: return BlockCity();
    case IsolateCard: return IsolateSick();
    case CloseAllCard: return CloseAll();
    case EvacuateCard: return Evacuate();
    default: return;
  }
}

void Plague::BlockCity() const {
  AddPlagueLevel(-CityBlockBonus);
  BlockCityFromPlague(true);
  // Queues this event's own window again, with cards rebuilt from the new state. The block card
  // then comes back disabled, since PlagueBlocked is now set.
  EventSystem().ShowEventInQueue(Id);
  RunUntilPlagueEnds("PlagueCityBlock");
}

void Plague::IsolateSick() const {
  Stats().AddPopulation(-static_cast<float>(PopulationToIsolate));
  AddPlagueLevel(-IsolateBonus);
  EventSystem().ShowEventInQueue(Id);
}

void Plague::CloseAll() const {
  // Keeps the running total of the cuts, which EndEffect returns in one step. Two closings at 0.1
  // leave 0.2 here.
  Blackboard().PlagueDebuff += CloseAllDebuff;
  AddToEveryStat(-CloseAllDebuff);
  GameContext& game = Game();
  game.ConstructionUpkeepModifier.SetValue(game.ConstructionUpkeepModifier.Value() - CloseAllDebuff);
  // Comes after the modifiers because it recalculates every stat, which AddToEveryStat leaves to
  // its caller.
  AddPlagueLevel(-CloseAllBonus);
  EventSystem().ShowEventInQueue(Id);
  RunUntilPlagueEnds("PlagueCloseAll");
}

void Plague::Evacuate() const {
  Stats().AddGold(-static_cast<float>(EvacuateCost), true);
  Stats().AddPopulation(-static_cast<float>(EvacuateSize));
  BlackboardContext& board = Blackboard();
  // Remembered both to close the card at EvacuateMax and to bring these people home in EndEffect.
  board.PlagueEvacuated = SafeAdd(board.PlagueEvacuated, EvacuateSize);
  EventSystem().ShowEventInQueue(Id);
}

void Plague::RunUntilPlagueEnds(std::string_view eventId) {
  if (GameEventContext* notice = EventSystem().RunEventInQueue(eventId)) {
    // Duration is a number of turns, not an end turn: a measure taken on turn 200 gets 19. Without
    // a context there is nothing to set.
    notice->Duration.SetValue(PlagueEndTurn - Game().Turn.Value());
  }
}

// Leaves PlagueEvacuated in place after the return, because the victory and defeat notices read it
// when they word their outcome.
void Plague::EndEffect() const {
  BlackboardContext& board = Blackboard();
  GameContext& game = Game();
  game.PlagueModifier.SetValue(game.PlagueModifier.Value() - PlagueMod * static_cast<float>(board.CurPlagueLevel));
  BlockCityFromPlague(false);
  game.ConstructionUpkeepModifier.SetValue(game.ConstructionUpkeepModifier.Value() + board.PlagueDebuff);
  AddToEveryStat(board.PlagueDebuff);
  // BlockCityFromPlague recalculated before the cuts were given back, so the stats need another
  // pass before people are added.
  Stats().CalculateAllStats();
  // The evacuated come home, as far as there is room for them.
  Stats().AddPopulation(static_cast<float>(board.PlagueEvacuated));

  // Judged after the return, so the evacuated count as kept. A war city with 120000 people and
  // room for 40000 more reaches 160000 and passes its mark of 150000.
  if (People() >= static_cast<float>(PopulationToWin())) {
    EventSystem().ShowEventInQueue("PlagueVictory");
    ReportTrial(Trial::Plague, TrialOutcome::Won);
  } else {
    EventSystem().ShowEventInQueue("PlagueDefeat");
    ReportTrial(Trial::Plague, TrialOutcome::Failed);
  }
  // The new life follows victory and defeat alike.
  EventSystem().RunEventInQueue("PlagueNewLife");
  Diplomacy().ApplyPlagueToWorld();
}

// What follows.

EventText PlagueCloseAll::Describe() const {
  // Reads the live total, so the text follows each further closing.
  return {BadNews("event_93_title"), Text("event_93_descr", Blackboard().PlagueDebuff * 100)};
}

EventText PlagueDefeat::Describe() const { return {BadNews("event_94_title"), Outcome("event_94_descr")}; }

EventText PlagueVictory::Describe() const { return {GoodNews("event_95_title"), Outcome("event_95_descr")}; }

EventText PlagueNewLife::Describe() const {
  return {GoodNews("event_96_title"), Text("event_96_descr", Percent(Bonus1), Percent(Bonus2), TurnsLeft())};
}

// Called with 1 at the start and -1 at the end, so both bonuses must keep their values in between
// for the two calls to cancel out. Population is handled apart because it takes Bonus2, and one
// recalculation covers all the stats.
void PlagueNewLife::Grow(float sign) const {
  StatSystem& stats = Stats();
  const float others = sign * Bonus1;
  for (StatContext* stat : {&stats.Production(), &stats.Culture(), &stats.Fleet(), &stats.Army(), &stats.Gold()}) {
    stat->SetModifier(StatModifierType::FromEvents, (*stat)[StatModifierType::FromEvents] + others);
  }
  StatContext& population = stats.Population();
  population.SetModifier(StatModifierType::FromEvents, population[StatModifierType::FromEvents] + sign * Bonus2);
  stats.CalculateAllStats();
}

}  // namespace halcyon
