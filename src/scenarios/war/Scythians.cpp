#include "scenarios/war/Scythians.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Random.h"
#include "scenarios/Trials.h"
#include "state/EventPaintings.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

// The figures of a tribe. Only the army keeps itself up to date; the rest hold their last computation.
enum Figure : std::size_t { TribeArmy, AttackModifier, DefenseModifier, AttackPower, DefensePower };
using TribeFigures = std::array<float, 5>;

// The tribes are numbered 1 to 3, in the order of TribeOf.
bool IsTribe(int number) { return number >= 1 && number <= 3; }

// ScythiansAttackType: a tribe attacks the city (its number), the city attacks all three, or takes its revenge on a
// tribe (its number + 4).
constexpr int AllTribes = 4;
constexpr int RevengeOffset = 4;
bool IsTribeAttack(int type) { return IsTribe(type); }

// What follows a tribe's win, by its number.
constexpr std::array<std::string_view, 3> TribeVictories{"VictoryOstrogoths", "VictorySarmatians", "VictoryDacians"};
std::string_view VictoryOf(int tribe) { return TribeVictories.at(static_cast<std::size_t>(tribe - 1)); }

// The smallest tribe's army, by difficulty: Easy, Normal, Hard; a war city on Hard meets more.
constexpr Per<DifficultyLevel, float> TribeArmies{{{2'000'000, 4'000'000, 5'000'000}}};
constexpr float HardWarTribeArmy = 8'000'000;
// How much larger than the smallest a tribe may come.
constexpr float ArmySpread = 0.5f;

// The bribe costs its price and more each turn that the tribes wait, by difficulty.
constexpr int ArrivalTurn = GameState::SKIFS_START_TURN;
struct BribePrice {
  int Price;
  int PerTurn;
};
constexpr Per<DifficultyLevel, BribePrice> BribePrices{{{{500'000, 30'000}, {500'000, 50'000}, {600'000, 60'000}}}};
// Merchants and soldiers know the tribes' chiefs.
constexpr float KnownChiefsDiscount = 0.8f;
// The share of its army that a bribed tribe throws at its target, and loses.
constexpr float BribeShare = 0.4f;

// Percent of army power that the war traditions promise, on the attack card.
constexpr int TraditionsPercent = 30;

TribeFigures& TribeOf(int number) {
  BlackboardContext& board = Blackboard();
  switch (number) {
    case 1: return board.Ostrogoths;
    case 2: return board.Sarmatians;
    default: return board.Dacians;
  }
}

std::string TribeName(int number) { return Text("event_53_tribe_" + std::to_string(number)); }

void CompleteQuestsOfGreece() {
  for (const std::string_view quest : {"BuyingGreece", "GreeceConquest", "GreeceHegemon"}) {
    EventSystem().TryCompleteEvent(quest, false);
  }
}

}  // namespace

// The invasion.

void ScythiansInvade::RunEffect() const {
  const bool hardWar = Game().Difficulty == DifficultyLevel::Hard && Home().CityType == CityType::War;
  const float base = hardWar ? HardWarTribeArmy : TribeArmies[Game().Difficulty];
  for (const int number : {1, 2, 3}) {
    TribeFigures& tribe = TribeOf(number);
    tribe = {};
    tribe[TribeArmy] = base + std::floor(Random::Rules().Value() * ArmySpread * base);
  }
}

void ScythiansInvade::CalculateTribes() const {
  const float attack = 1 + BattleSystem::GetEnemyPowerModifier(ArmyType::Militia, BattleType::Attack);
  const float defense = 1 + BattleSystem::GetEnemyPowerModifier(ArmyType::Militia, BattleType::Defense);
  for (const int number : {1, 2, 3}) {
    TribeFigures& tribe = TribeOf(number);
    tribe[AttackModifier] = attack;
    tribe[DefenseModifier] = defense;
    tribe[AttackPower] = tribe[TribeArmy] * attack;
    tribe[DefensePower] = tribe[TribeArmy] * defense;
  }
}

// Each tribe is set upon the stronger of the other two; of equal ones, upon the lower number.
void ScythiansInvade::UpdateTribes() const {
  BlackboardContext& board = Blackboard();
  const float o = board.Ostrogoths[AttackPower];
  const float s = board.Sarmatians[AttackPower];
  const float d = board.Dacians[AttackPower];
  board.TargetScythianTribes = {d > s ? 3 : 2, d > o ? 3 : 1, s > o ? 2 : 1};
}

void ScythiansInvade::UpdateEffect() const {
  CalculateTribes();
  Diplomacy().UpdateAlliancePower();
  const BribePrice price = BribePrices[Game().Difficulty];
  const int waited = SafeSubtract(Game().Turn.Value(), ArrivalTurn);
  const int bracket = SafeAdd(price.Price, SafeMultiply(waited, price.PerTurn));
  const CityType type = Home().CityType;
  const float discount = type == CityType::Trade || type == CityType::War ? KnownChiefsDiscount : 1.0f;
  Blackboard().ScythiansBribe = discount * static_cast<float>(bracket);
  UpdateTribes();
}

std::array<float, 5>& ScythiansInvade::GetEnemy(int index) const {
  const int target = Blackboard().TargetScythianTribes.at(static_cast<std::size_t>(index));
  if (!IsTribe(target)) Log::Error("INVALID SCYTHIANS");
  return TribeOf(target);
}

std::string ScythiansInvade::GetEnemyName(int index) const {
  const int target = Blackboard().TargetScythianTribes.at(static_cast<std::size_t>(index));
  return TribeName(IsTribe(target) ? target : 1);
}

EventCard ScythiansInvade::BribeCard(int tribe) const {
  const float power = TribeOf(tribe)[AttackPower];
  const float target = GetEnemy(tribe - 1)[AttackPower];
  const float bribe = Blackboard().ScythiansBribe;
  LocalizationSystem& texts = Texts();
  const std::string prefix = "event_53_action_" + std::to_string(tribe);
  return {Text(prefix + "_title"),
          Text(prefix + "_effect", texts.ReplaceNumber(std::floor(BribeShare * power)),
               GetEnemyName(tribe - 1) + " -" + texts.ReplaceNumber(std::min(BribeShare * power, target)),
               texts.ReplaceNumber(bribe)),
          Text(prefix + "_button"), Stats().Gold().CurValue.Value() >= bribe};
}

EventWindow ScythiansInvade::ShowEffect() const {
  UpdateEffect();
  const BlackboardContext& board = Blackboard();
  const float o = board.Ostrogoths[AttackPower];
  const float s = board.Sarmatians[AttackPower];
  const float d = board.Dacians[AttackPower];
  LocalizationSystem& texts = Texts();
  const std::string text = Text("event_53_descr", texts.ReplaceNumber(std::floor(o)),
                                texts.ReplaceNumber(std::floor(s)), texts.ReplaceNumber(std::floor(d)),
                                texts.ReplaceNumber(std::floor(Game().AllianceDefense.Value())), TurnsLeft(*this));
  const EventCard attack{Text("event_53_action_4_title"),
                         Text("event_53_action_4_effect", texts.ReplaceNumber(std::floor(o + s + d)),
                              texts.ReplaceNumber(Game().AllianceAttack.Value()), TraditionsPercent),
                         Text("event_53_action_4_button")};
  return {BadNews("event_53_title"), text, {BribeCard(1), BribeCard(2), BribeCard(3), attack}};
}

void ScythiansInvade::Bribe(int tribe) const {
  Stats().AddGold(-Blackboard().ScythiansBribe, true);
  TribeFigures& bribed = TribeOf(tribe);
  TribeFigures& target = GetEnemy(tribe - 1);
  const float thrown = BribeShare * bribed[TribeArmy];
  bribed[TribeArmy] -= thrown;
  target[TribeArmy] -= std::min(target[TribeArmy], thrown);
  EventSystem().ShowEventInQueue(Id);
}

void ScythiansInvade::ResolveAction(int index) const {
  if (IsTribe(index)) return Bribe(index);
  if (index == AllTribes) {
    Blackboard().ScythiansAttackType = AllTribes;
    EventSystem().ShowEventInQueue("ScythiansBattle");
  }
}

// The strongest tribe comes; of equal ones, the lower number.
void ScythiansInvade::EndEffect() const {
  CalculateTribes();
  BlackboardContext& board = Blackboard();
  const float o = board.Ostrogoths[AttackPower];
  const float s = board.Sarmatians[AttackPower];
  const float d = board.Dacians[AttackPower];
  int attacker = s > o ? 2 : 1;
  if (d > std::max(o, s)) attacker = 3;
  board.ScythiansAttackType = attacker;
  EventSystem().ShowEventInQueue("ScythiansBattle");
}

// The battle.

namespace {

int BattleKind() { return Blackboard().ScythiansAttackType; }

// The tribe that fights alone, or 0 when all three do.
int FightingTribe() {
  const int type = BattleKind();
  if (type == AllTribes) return 0;
  return IsTribeAttack(type) ? type : type - RevengeOffset;
}

}  // namespace

bool ScythiansBattle::PlayerAttacks() const { return !IsTribeAttack(BattleKind()); }

BattleEvent::Enemy ScythiansBattle::EnemySide() const {
  const int number = FightingTribe();
  if (number == 0) {
    const BlackboardContext& board = Blackboard();
    const float armies = board.Ostrogoths[TribeArmy] + board.Sarmatians[TribeArmy] + board.Dacians[TribeArmy];
    const float modifier = board.Ostrogoths[AttackModifier];
    return {"event_53_tribe_4", static_cast<int>(Shield::Scythians), armies, modifier, armies * modifier};
  }
  const TribeFigures& tribe = TribeOf(number);
  // A tribe met in its camp fights at its defence.
  const bool atCamp = PlayerAttacks();
  return {"event_53_tribe_" + std::to_string(number), static_cast<int>(Shield::Ostrogoths) + number - 1,
          tribe[TribeArmy], tribe[atCamp ? DefenseModifier : AttackModifier],
          tribe[atCamp ? DefensePower : AttackPower]};
}

EventText ScythiansBattle::Describe() const {
  const int type = BattleKind();
  if (IsTribeAttack(type)) return {BadNews("event_57_title_" + std::to_string(type)), Text("event_57_descr_1")};
  return {GoodNews("event_57_title_4"), Text(type == AllTribes ? "event_57_descr_2" : "event_57_descr_3")};
}

std::string ScythiansBattle::YieldEffect() const {
  const bool defends = IsTribeAttack(BattleKind());
  return WayOutWords(defends, defends);
}

void ScythiansBattle::FollowBattle(const BattleResult& result) const {
  const int type = BattleKind();
  const bool won = result.IsPlayerWin;
  if (type == AllTribes) {
    // Won or lost, the tribes are scattered, and no attack follows the countdown.
    EventSystem().AbortEvent("ScythiansInvade");
    ReportTrial(Trial::Scythians, won ? TrialOutcome::Won : TrialOutcome::Failed);
    if (won) EventSystem().ShowEventInQueue("WarTraditions");
  } else if (IsTribeAttack(type)) {
    ReportTrial(Trial::Scythians, won ? TrialOutcome::Won : TrialOutcome::Failed);
    if (!won) GenerateScythiansVictory();
  } else if (won) {
    // The revenge lifts the penalty at once.
    EventSystem().EndEvent(VictoryOf(FightingTribe()));
  }
  if (won) CompleteQuestsOfGreece();
  if (type != AllTribes) TribeOf(FightingTribe())[TribeArmy] -= result.EnemyCasualty;
}

void ScythiansBattle::Yield() const {
  if (!IsTribeAttack(BattleKind())) return;
  ReportTrial(Trial::Scythians, TrialOutcome::Failed);
  GenerateScythiansVictory();
}

std::vector<std::string> ScythiansBattle::StatusLines(const BattleResult& result) const {
  const int type = BattleKind();
  if (!result.IsPlayerWin) return {Text(IsTribeAttack(type) ? "battle_result_status_19" : "battle_result_status_4")};
  if (IsTribeAttack(type)) return {Text("battle_result_status_1")};
  return {Text(type == AllTribes ? "battle_result_status_17" : "battle_result_status_18")};
}

void ScythiansBattle::GenerateScythiansVictory() const {
  if (IsTribeAttack(BattleKind())) EventSystem().RunEventInQueue(VictoryOf(BattleKind()));
}

// A tribe's victory.

void TribeVictory::LowerPopulation(float amount) const {
  GameContext& game = Game();
  game.PopulationMaxModifier.SetValue(game.PopulationMaxModifier.Value() - amount);
  StatContext& population = Stats().Population();
  population.SetModifier(StatModifierType::FromEvents, population[StatModifierType::FromEvents] - amount);
  Stats().CalculatePopulation();
}

void TribeVictory::RunEffect() const { LowerPopulation(Debuff); }

void TribeVictory::EndEffect() const { LowerPopulation(-Debuff); }

EventWindow TribeVictory::ShowEffect() const {
  Diplomacy().UpdateAlliancePower();
  TribeFigures& tribe = TribeOf(Tribe());
  tribe[DefenseModifier] = 1 + BattleSystem::GetEnemyPowerModifier(ArmyType::Militia, BattleType::Defense);
  tribe[DefensePower] = tribe[TribeArmy] * tribe[DefenseModifier];
  LocalizationSystem& texts = Texts();
  return {BadNews("event_54_title_" + std::to_string(Tribe())),
          Text("event_54_descr_1", TribeName(Tribe()), Percent(Debuff), texts.ReplaceNumber(tribe[DefensePower]),
               texts.ReplaceNumber(Game().AllianceAttack.Value()), TurnsLeft(*this))};
}

// The revenge, as often as the city wants while the tribe stays.
void TribeVictory::ResolveAction(int /*index*/) const {
  Blackboard().ScythiansAttackType = Tribe() + RevengeOffset;
  EventSystem().ShowEventInQueue("ScythiansBattle");
}

// The war traditions.

EventWindow WarTraditions::ShowEffect() const {
  StatContext& army = Stats().Army();
  army.SetModifier(StatModifierType::FromEvents, army[StatModifierType::FromEvents] + Bonus);
  Stats().CalculateArmy();
  EventWindow window{GoodNews("event_108_title"), Text("event_108_descr", Bonus * 100)};
  // The horde comes long after the tribes have gone, and is the foe beaten from then on.
  if (Game().Turn.Value() >= GameState::HUNS_START_TURN) window.Painting = EventPainting("victory_huns");
  return window;
}

}  // namespace halcyon
