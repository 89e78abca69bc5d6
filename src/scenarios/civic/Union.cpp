/*
 * Takes the city from Greece to the world map, enlarges it as the eastern empire, and runs the
 * closing event of four unions that can win the game. The world event keeps its state on the
 * blackboard: RunEffect must store the prices there before ShowEffect can offer them and
 * ResolveAction can charge them. Each union taken sets its flag and adds points, after which the
 * event either ends or queues its own window again. EndEffect turns a finished event into the
 * victory screen and an achievement.
 */
#include "scenarios/civic/Union.h"

#include "economy/LocationSystem.h"
#include "services/AchievementsSystem.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

// The values start at 1 because they serve three ends: the suffix of the text keys, the index that
// ResolveAction receives, and, less one, the slot in WorldBonuses.
enum UnionCard { CitiesCard = 1, TradeCard = 2, CultureCard = 3, DefenceCard = 4 };
// The slots of the prices, set when the unions are offered.
enum UnionPrice { GoldPrice = 0, CulturePrice = 1, ArmyPrice = 2 };

// By difficulty: Easy, Normal, Hard.
constexpr Per<DifficultyLevel, int> WealthPrices{{{100'000'000, 200'000'000, 300'000'000}}};
constexpr Per<DifficultyLevel, int> WarCityArmyPrices{{{7'000'000, 8'000'000, 9'000'000}}};
constexpr Per<DifficultyLevel, int> ArmyPrices{{{2'000'000, 3'000'000, 4'000'000}}};
// The allies and colonies that the union of cities asks for.
constexpr Per<DifficultyLevel, int> CityGoals{{{8, 9, 10}}};

std::string N(int number) { return Texts().ReplaceNumber(static_cast<float>(number)); }

}  // namespace

// The union of Greece.

EventWindow UnionGreeceBizantia::ShowEffect() const { return {GoodNews("event_122_title"), Text("event_122_descr")}; }

void UnionGreeceBizantia::ResolveAction(int /*index*/) const {
  GameEventSystem& events = EventSystem();
  // Divided Rome leaves its eastern half to be taken over; otherwise the city chooses.
  if (Game().IsRomeDivided) {
    events.UnlockWorldMap(/*isBezantia=*/true);
  } else {
    // The screen takes over the choice of banner, so this event is closed below in either case.
    events.ShowUnionScreen();
  }
  events.AbortEvent(*this);
}

// The eastern empire.

EventWindow NewEmpireBezantia::ShowEffect() const {
  // The limits are raised while the window is built, so each call raises them again: with the
  // default values two calls would add 100000 to the army limit instead of 50000.
  Locations().AddPopulationLimitModifierToAllLocations(WorkerLimit);
  Stats().AddArmyMax(static_cast<float>(ArmyBonus));
  Stats().AddFleetMax(FleetBonus);
  return {GoodNews("event_82_title"),
          Text("event_82_descr", WorkerLimit * 100, Texts().ReplaceNumber(StatSystem::EmpirePopulationBonus),
               Texts().ReplaceNumber(StatSystem::EmpireWealthBonus), N(ArmyBonus), N(FleetBonus))};
}

// World domination.

void ConquerWorld::RunEffect() const {
  AllStatsBonus::RunEffect();
  Locations().AddPopulationLimitModifierToAllLocations(WorkerLimit);
  const DifficultyLevel difficulty = Game().Difficulty;
  // The prices are fixed once at the start, so the window and the payment read the same numbers. A
  // city of war on Hard gets 300 million gold, 300 million culture and 9 million army; another
  // city there needs only 4 million army.
  std::array<int, 3>& prices = Blackboard().ConquerWorldCost;
  prices[GoldPrice] = WealthPrices[difficulty];
  prices[CulturePrice] = WealthPrices[difficulty];
  prices[ArmyPrice] = Home().CityType == CityType::War ? WarCityArmyPrices[difficulty] : ArmyPrices[difficulty];
}

EventText ConquerWorld::Describe() const {
  const BlackboardContext& board = Blackboard();
  return {GoodNews("event_99_title"),
          Text("event_99_descr", WorkerLimit * 100, EventBonus * 100, board.WorldDomination, board.WorldDominationMax)};
}

EventWindow ConquerWorld::ShowEffect() const {
  const BlackboardContext& board = Blackboard();
  const std::array<int, 3>& prices = board.ConquerWorldCost;
  const auto card = [&](UnionCard row, std::string effect, bool affordable) {
    // The row picks the texts and the flag together: card 3 reads the keys of event_99_action_3
    // and the flag in slot 2. A union already taken stays closed however rich the city is.
    const std::string prefix = "event_99_action_" + std::to_string(row);
    return EventCard{Text(prefix + "_title"), std::move(effect), Text(prefix + "_button"),
                     !board.WorldBonuses[row - 1] && affordable};
  };
  const int allies = Diplomacy().GetAllyCities();
  const int goal = CityGoals[Game().Difficulty];
  StatSystem& stats = Stats();
  const EventText text = Describe();
  return {text.Title,
          text.Text,
          {card(CitiesCard, Text("event_99_action_1_effect", allies, goal, DominationFromCitiesUnion), allies >= goal),
           card(TradeCard, Text("event_99_action_2_effect", N(prices[GoldPrice]), DominationFromTradeUnion),
                stats.Gold().CurValue.Value() >= static_cast<float>(prices[GoldPrice])),
           card(CultureCard, Text("event_99_action_3_effect", N(prices[CulturePrice]), DominationFromCultureUnion),
                stats.Culture().CurValue.Value() >= static_cast<float>(prices[CulturePrice])),
           card(DefenceCard, Text("event_99_action_4_effect", N(prices[ArmyPrice]), DominationFromDefenceUnion),
                stats.Army().CurValue.Value() >= static_cast<float>(prices[ArmyPrice]))}};
}

void ConquerWorld::ResolveAction(int index) const {
  BlackboardContext& board = Blackboard();
  const std::array<int, 3>& prices = board.ConquerWorldCost;
  StatSystem& stats = Stats();
  int points = 0;
  switch (index) {
    // The allies are a condition and not a price, so this union takes nothing from the city.
    case CitiesCard: points = DominationFromCitiesUnion; break;
    case TradeCard:
      stats.AddGold(-static_cast<float>(prices[GoldPrice]), true);
      points = DominationFromTradeUnion;
      break;
    case CultureCard:
      stats.AddCulture(-static_cast<float>(prices[CulturePrice]));
      points = DominationFromCultureUnion;
      break;
    case DefenceCard:
      stats.AddArmy(-static_cast<float>(prices[ArmyPrice]));
      points = DominationFromDefenceUnion;
      break;
    // Leaving here keeps the slot below within 0 to 3, and an unknown index neither pays nor
    // queues the window.
    default: return;
  }
  // The flag must be set before the window is queued again, or the same union would be offered
  // twice.
  board.WorldBonuses[static_cast<std::size_t>(index - 1)] = true;
  board.WorldDomination = SafeAdd(board.WorldDomination, points);
  // With the default points the four unions bring 50 + 25 + 25 + 25 = 125, and the event ends as
  // soon as the sum reaches the maximum, even with cards left.
  if (CanFinish()) return EventSystem().EndEvent(Name);
  // Again, with the cards that are left.
  EventSystem().ShowEventInQueue(Id);
}

bool ConquerWorld::CanFinish() const {
  const BlackboardContext& board = Blackboard();
  return board.WorldDomination >= board.WorldDominationMax;
}

void ConquerWorld::EndEffect() const {
  // The base class closes its bonus on the stats before the final screen is called up.
  AllStatsBonus::EndEffect();
  EventSystem().ShowFinalScreen(FinalResult::Victory);
  AchievementsSystem::Unlock("achiv11ach");
}

}  // namespace halcyon
