/*
 * Turns the turn at which a game ends into civ points and sells bonuses for them. EndGame adds the
 * points to the game's balance while building its window, so its ShowEffect must run once per
 * ending. The shop spends from the same balance: ShowEffect enables the cards that are affordable
 * and not waiting, ResolveAction takes the price, grants the bonus and starts the wait, and
 * CanFinish counts the waits down.
 */
#include "scenarios/civic/EndGame.h"

#include <algorithm>
#include <cmath>

#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

// These values serve as the index in ResolveAction and as the number in the text keys, so they
// must follow the order of the cards in the window, counted from 1.
enum ShopCard { ResourcesCard = 1, PeopleCard = 2, LimitsCard = 3 };

// The points for ending by each medal's last turn, best first.
constexpr std::array<int, MedalCount> MedalPoints{50, 40, 30, 20, 10};

int PointsByTurn() {
  const GameContext& game = Game();
  // Takes the first medal whose last turn has not passed, so the turns must stand in ascending
  // order, matching MedalPoints. The last turn itself still counts; after the final one there are
  // no points.
  const auto* const medal = std::ranges::find_if(game.WinTurns, [&](int last) { return game.Turn.Value() <= last; });
  if (medal == game.WinTurns.end()) return 0;
  const int points = MedalPoints[static_cast<std::size_t>(medal - game.WinTurns.begin())];
  switch (game.Difficulty) {
    // The third medal's 30 points become 15 on easy and 60 on hard.
    case DifficultyLevel::Easy: return points / 2;
    case DifficultyLevel::Hard: return SafeMultiply(points, 2);
    default: return points;
  }
}

std::string N(float number) { return Texts().ReplaceNumber(number); }

// What a card costs, or how long until it can be bought again, either figure written as the card writes its cost.
template <typename Figure>
std::string CostLine(int cooldown, int cost, Figure figure) {
  // A wait of zero shows the price; any other shows the turns left instead.
  const std::string text =
      cooldown == 0 ? Text("event_action_cost_1", figure(cost)) : Text("event_action_cost_2", figure(cooldown));
  return LocalizationSystem::ReplaceTags(Colored("red", text));
}

std::string NumberText(int number) { return N(static_cast<float>(number)); }
std::string Plain(int number) { return std::to_string(number); }

}  // namespace

EventWindow EndGame::ShowEffect() const {
  const int points = PointsByTurn();
  GameContext& game = Game();
  game.CivPoints = SafeAdd(game.CivPoints, points);
  const std::string granted =
      Colored("green", Text("event_civ_points", Texts().ToModifier(static_cast<float>(points))));
  return {GoodNews("event_128_title"), Text("event_128_descr", granted)};
}

// The shop.

float CivPoints::LimitBonus() { return std::max(static_cast<float>(Game().Turn.Value()) / 500.0f, 0.1f); }

// LimitBonus is a five-hundredth of the turn, but at least 0.1, which holds up to turn 50. At turn
// 250 it is 0.5, so an average city gold of 100 gives 0.5 * 20 * 100 = 1000.
float CivPoints::ResourceBonus() {
  const float cityGold = static_cast<float>(Diplomacy().GetAvgStatFromAllCities(StatCategory::Gold));
  return std::floor(LimitBonus() * (20 * cityGold));
}

// A share of the limit, not of the people present, so a half-empty city gains as much as a full
// one with the same limit.
float CivPoints::PopulationBonus() { return static_cast<float>(Stats().Population().MaxValue.Value()) * 0.25f; }

float CivPoints::ArmyBonus() { return static_cast<float>(Stats().Army().MaxValue.Value()) * 0.33f; }

EventWindow CivPoints::ShowEffect() const {
  const int points = Game().CivPoints;
  const BlackboardContext& board = Blackboard();
  const auto card = [&](ShopCard row, std::string title, std::string effect, int cost, int cooldown) {
    // The button is enabled only with the wait at zero and enough points. ResolveAction tests
    // neither, so this is the shop's only guard.
    const std::string prefix = "event_127_action_" + std::to_string(row);
    return EventCard{std::move(title), std::move(effect), Text(prefix + "_button"), cooldown == 0 && points >= cost};
  };
  const int resourceWait = board.CivPointsResourceBonusLifeTime;
  const int peopleWait = board.CivPointsPeopleBonusLifeTime;
  const int limitsWait = board.CivPointsExpLimitsLifeTime;
  return {GoodNews("event_title_127"),
          Text("event_descr_127", points),
          {card(ResourcesCard, Text("event_127_action_1_title", ResourceBonusTurns),
                Text("event_127_action_1_effect", N(ResourceBonus()),
                     CostLine(resourceWait, ResourceBonusCost, NumberText)),
                ResourceBonusCost, resourceWait),
           card(PeopleCard, Text("event_127_action_2_title", NumberText(PeopleBonusTurns)),
                Text("event_127_action_2_effect", N(PopulationBonus()), N(ArmyBonus()),
                     CostLine(peopleWait, PeopleBonusCost, NumberText)),
                PeopleBonusCost, peopleWait),
           card(LimitsCard, Text("event_127_action_3_title", LimitsBonusTurns),
                Text("event_127_action_3_effect", N(LimitBonus() * 100), CostLine(limitsWait, LimitsBonusCost, Plain)),
                LimitsBonusCost, limitsWait),
           EventCard::Hidden()}};
}

void CivPoints::ResolveAction(int index) const {
  GameContext& game = Game();
  BlackboardContext& board = Blackboard();
  StatSystem& stats = Stats();
  switch (index) {
    case ResourcesCard: {
      game.CivPoints = SafeAdd(game.CivPoints, -ResourceBonusCost);
      // Worked out once, so production, culture and gold all receive the same amount.
      const float bonus = ResourceBonus();
      stats.AddProduction(bonus, true);
      stats.AddCulture(bonus);
      stats.AddGold(bonus, true);
      // The card can be bought only with its wait at zero, so this addition sets the wait to the
      // full number of turns.
      board.CivPointsResourceBonusLifeTime = SafeAdd(board.CivPointsResourceBonusLifeTime, ResourceBonusTurns);
      break;
    }
    case PeopleCard: {
      game.CivPoints = SafeAdd(game.CivPoints, -PeopleBonusCost);
      const float people = PopulationBonus();
      const float army = ArmyBonus();
      stats.AddPopulation(people);
      stats.AddArmy(army);
      board.CivPointsPeopleBonusLifeTime = SafeAdd(board.CivPointsPeopleBonusLifeTime, PeopleBonusTurns);
      break;
    }
    case LimitsCard: {
      game.CivPoints = SafeAdd(game.CivPoints, -LimitsBonusCost);
      // Added to each modifier rather than multiplied: at turn 250 a modifier of 1.0 becomes 1.5.
      // A later purchase adds on top of it.
      const float bonus = LimitBonus();
      for (ContextProperty<float>* limit :
           {&game.PopulationMaxModifier, &game.FleetMaxModifier, &game.ArmyMaxModifier}) {
        limit->SetValue(limit->Value() + bonus);
      }
      // The limits depend on the modifiers just changed, so all three stats are reckoned again
      // after the loop.
      stats.CalculatePopulation();
      stats.CalculateFleet();
      stats.CalculateArmy();
      board.CivPointsExpLimitsLifeTime = SafeAdd(board.CivPointsExpLimitsLifeTime, LimitsBonusTurns);
      break;
    }
    default: break;
  }
}

// Never reached: each turn only brings the bonuses nearer to being bought again.
bool CivPoints::CanFinish() const {
  // The countdown lives inside this check, so each call counts as one turn and an extra call would
  // shorten the waits.
  BlackboardContext& board = Blackboard();
  for (int* wait : {&board.CivPointsResourceBonusLifeTime, &board.CivPointsPeopleBonusLifeTime,
                    &board.CivPointsExpLimitsLifeTime}) {
    // Stops at zero, because the shop takes exactly zero to mean that a card is ready.
    if (*wait > 0) --*wait;
  }
  return false;
}

}  // namespace halcyon
