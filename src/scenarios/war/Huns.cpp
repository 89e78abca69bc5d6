/*
 * Runs a horde invasion as three events that share the blackboard. HunnsInvade::RunEffect must
 * come first, because it writes the army, the power factor, the modifiers and the number of dead
 * that the rest reads. While the countdown lasts, ResolveAction trades gold for a smaller horde,
 * culture or production for a higher defence multiplier, or opens HunnsBattle at once; EndEffect
 * opens the same battle as the Huns' attack. HunnsAttackType tells the battle which of the two it
 * is. A defeat, or giving way to the Huns, leads to HunnsVictory, which lowers growth until its
 * EndEffect.
 */
#include "scenarios/war/Huns.h"

#include <array>
#include <cmath>

#include "scenarios/Trials.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

// The figures of the horde in Hunns; the others are unused.
enum HordeFigure : std::size_t { HordeArmy = 0, PowerFactor = 1, ShownPower = 3 };
// HunnsModifiers: what a battle takes off the horde's power factor, the city's defence multiplier and what one
// fortification adds to it.
enum HordeModifier : std::size_t { BattleCut = 1, DefenceMultiplier = 2, FortificationGain = 3 };
// The multiplier starts at 1, which leaves the defence as it is; two fortifications bring it to
// 1.4.
constexpr std::array<float, 4> StartModifiers{0, 0.25f, 1, 0.2f};

// HunnsAttackType.
constexpr int HunsAttack = 0;
constexpr int PlayerAttack = 1;

// By difficulty: Easy, Normal, Hard.
constexpr Per<DifficultyLevel, float> HordeArmies{{{8'000'000, 9'000'000, 11'000'000}}};
constexpr Per<DifficultyLevel, float> KilledPeople{{{200'000, 300'000, 300'000}}};
// Base is asked on HUNS_START_TURN itself, and PerTurn is added for each turn since.
struct BribePrice {
  int Base;
  int PerTurn;
};
constexpr Per<DifficultyLevel, BribePrice> BribePrices{
    {{{2'000'000, 90'000}, {3'000'000, 100'000}, {4'000'000, 120'000}}}};
// Each bribe paid makes the next one dearer.
constexpr int PerBribeSent = 350'000;
// A bribe sends a third of the horde home.
constexpr float BribeKeeps = 0.66f;
// Used only for the figure on the bribe card. The horde itself shrinks by BribeKeeps, so the two
// must be changed together.
constexpr float BribeCut = 0.33f;

// Recorded when the horde arrives, for a bribe of a million riders.
constexpr int BribeArmy = 1'000'000;

// Percent of army power that the war traditions promise, on the attack card.
constexpr int TraditionsPercent = 30;

// The numbers are both the indexes that ResolveAction receives and the N in the text keys
// "event_61_action_N", so renumbering a card also changes its texts.
enum Choice { BribeCard = 1, CultureWallCard = 2, ProductionWallCard = 3, AttackCard = 4 };

}  // namespace

// The invasion.

void HunnsInvade::RunEffect() const {
  BlackboardContext& board = Blackboard();
  board.HunnsAttackType = HunsAttack;
  board.Hunns[HordeArmy] = HordeArmies[Game().Difficulty];
  // Taken once, when the horde arrives. Bribes change only the army, and the battle starts from
  // this same factor.
  board.Hunns[PowerFactor] = 1 + BattleSystem::GetEnemyPowerModifier(ArmyType::Pro, BattleType::Attack);
  board.Hunns[ShownPower] = board.Hunns[PowerFactor] * board.Hunns[HordeArmy];
  board.HunnsModifiers = StartModifiers;
  board.HunnsBribeArmy = BribeArmy;
  board.HunnnsBribePower = board.Hunns[PowerFactor] * static_cast<float>(BribeArmy);
  // Kept on the blackboard so that the windows announce the same number that HunnsVictory later
  // takes.
  board.HunnsKilledPeople = KilledPeople[Game().Difficulty];
}

// Base price, plus the turns waited, plus the bribes already paid. On Normal, 10 turns after the
// start and with 2 bribes sent: 3'000'000 + 10 * 100'000 + 2 * 350'000 = 4'700'000.
float HunnsInvade::BribeCost() const {
  const BribePrice price = BribePrices[Game().Difficulty];
  const int waited = SafeSubtract(Game().Turn.Value(), GameState::HUNS_START_TURN);
  const int sent = SafeMultiply(Blackboard().HunnsBribesSent, PerBribeSent);
  return static_cast<float>(SafeAdd(SafeAdd(SafeMultiply(waited, price.PerTurn), sent), price.Base));
}

EventWindow HunnsInvade::ShowEffect() const {
  // Comes before the alliance's attack and defence are read for the text.
  Diplomacy().UpdateAlliancePower();
  const BlackboardContext& board = Blackboard();
  const GameContext& game = Game();
  LocalizationSystem& texts = Texts();
  const float power = board.Hunns[ShownPower];
  const float bribe = BribeCost();
  const std::string text =
      Text("event_61_descr", texts.ReplaceNumber(std::floor(power)),
           texts.ReplaceNumber(std::floor(game.AllianceAttack.Value())),
           texts.ReplaceNumber(std::floor(game.AllianceDefense.Value() * board.HunnsModifiers[DefenceMultiplier])),
           Debuff * 100, DebuffTurns, texts.ReplaceNumber(std::floor(board.HunnsKilledPeople)), TurnsLeft(*this));
  const auto card = [](int number, std::string effect, bool enabled) {
    const std::string prefix = "event_61_action_" + std::to_string(number);
    return EventCard{Text(prefix + "_title"), std::move(effect), Text(prefix + "_button"), enabled};
  };
  const float culture = static_cast<float>(CultureCost);
  const float production = static_cast<float>(ProductionCost);
  return {
      BadNews("event_61_title"),
      text,
      {card(BribeCard,
            Text("event_61_action_1_effect", texts.ReplaceNumber(std::floor(power * BribeCut)),
                 texts.ReplaceNumber(bribe)),
            bribe <= Stats().Gold().CurValue.Value()),
       card(CultureWallCard, Text("event_61_action_2_effect", CultureBuff * 100, texts.ReplaceNumber(culture)),
            Stats().Culture().CurValue.Value() >= culture),
       card(ProductionWallCard, Text("event_61_action_3_effect", CultureBuff * 100, texts.ReplaceNumber(production)),
            Stats().Production().CurValue.Value() >= production),
       card(AttackCard,
            Text("event_61_action_4_effect", texts.ReplaceNumber(std::floor(board.HunnsModifiers[BattleCut] * 100)),
                 TraditionsPercent),
            true)}};
}

// The caller has already taken the payment. The gain is added, not compounded: 1, 1.2, 1.4.
// Queuing the event again shows the window with the new defence.
void HunnsInvade::Fortify() const {
  std::array<float, 4>& modifiers = Blackboard().HunnsModifiers;
  modifiers[DefenceMultiplier] += modifiers[FortificationGain];
  EventSystem().ShowEventInQueue(Id);
}

// Takes the payment without looking at the stock again, and so relies on the enabled flags that
// ShowEffect gives the cards.
void HunnsInvade::ResolveAction(int index) const {
  BlackboardContext& board = Blackboard();
  switch (index) {
    case BribeCard:
      Stats().AddGold(-BribeCost(), true);
      board.Hunns[HordeArmy] = board.Hunns[HordeArmy] * BribeKeeps;
      // The window reads this stored product, so it has to follow the army. On Normal one bribe
      // leaves 5'940'000 riders of 9'000'000, and a second takes its cut from what is left.
      board.Hunns[ShownPower] = board.Hunns[HordeArmy] * board.Hunns[PowerFactor];
      EventSystem().ShowEventInQueue(Id);
      // Raised after the payment, so this bribe costs what its card said and only the next one is
      // dearer.
      board.HunnsBribesSent = SafeAdd(board.HunnsBribesSent, 1);
      break;
    case CultureWallCard:
      Stats().AddCulture(-static_cast<float>(CultureCost));
      Fortify();
      break;
    case ProductionWallCard:
      Stats().AddProduction(-static_cast<float>(ProductionCost), true);
      Fortify();
      break;
    case AttackCard:
      // Set before the battle is queued, since HunnsBattle reads it for its walls, its texts and
      // whether it may be closed. The countdown goes on, so an attack that is called off still
      // leaves the Huns coming.
      board.HunnsAttackType = PlayerAttack;
      EventSystem().ShowEventInQueue("HunnsBattle");
      break;
    default: break;
  }
}

// The countdown is over: the Huns attack.
void HunnsInvade::EndEffect() const {
  // Overwrites the PlayerAttack that a called-off attack may have left behind.
  Blackboard().HunnsAttackType = HunsAttack;
  EventSystem().ShowEventInQueue("HunnsBattle");
}

// The battle.

bool HunnsBattle::PlayerAttacks() const { return Blackboard().HunnsAttackType == PlayerAttack; }

// The city's own attack may be called off; the Huns' must be answered.
bool HunnsBattle::CanCloseEvent() const { return PlayerAttacks(); }

BattleEvent::Enemy HunnsBattle::EnemySide() const {
  const BlackboardContext& board = Blackboard();
  // The cut is subtracted from the factor, not taken as a share of it: 1.5 becomes 1.25, and
  // 9'000'000 riders fight with a power of 11'250'000.
  const float modifier = board.Hunns[PowerFactor] - board.HunnsModifiers[BattleCut];
  return {"event_63_tribe", static_cast<int>(Shield::Huns), board.Hunns[HordeArmy], modifier,
          board.Hunns[HordeArmy] * modifier};
}

// Walls stand only against an attack.
BattleSide HunnsBattle::PlayerSide() const {
  BattleSide player = BattleEvent::PlayerSide();
  if (PlayerAttacks()) return player;
  // The walls raised against the Huns.
  const float walls = Blackboard().HunnsModifiers[DefenceMultiplier];
  // Power is multiplied by the walls, while the modifier gains only their part above 1: walls of
  // 1.4 add 0.4 to it.
  player.Power *= walls;
  player.Modifier = player.Modifier + walls - 1;
  return player;
}

EventText HunnsBattle::Describe() const {
  return {News(PlayerAttacks(), "event_63_title"),
          Text("event_63_descr", Debuff * 100, DebuffTurns,
               Texts().ReplaceNumber(std::floor(Blackboard().HunnsKilledPeople)))};
}

std::string HunnsBattle::YieldEffect() const { return WayOutWords(!PlayerAttacks(), !PlayerAttacks()); }

void HunnsBattle::FollowBattle(const BattleResult& result) const {
  // Whoever wins, the horde does not come a second time.
  EventSystem().AbortEvent("HunnsInvade");
  if (!result.IsPlayerWin) return RunHunnsVictory();
  ReportTrial(Trial::Huns, TrialOutcome::Won);
  // Only a victory in the city's own attack brings this event; beating off the Huns does not.
  if (PlayerAttacks()) EventSystem().ShowEventInQueue("WarTraditions");
}

// Calling off the city's own attack leaves the trial undecided and the invasion untouched.
void HunnsBattle::Yield() const {
  if (!PlayerAttacks()) RunHunnsVictory();
}

std::vector<std::string> HunnsBattle::StatusLines(const BattleResult& result) const {
  if (result.IsPlayerWin) return {Text("battle_result_status_1")};
  return {Text("battle_result_status_20", Texts().ReplaceNumber(Blackboard().HunnsKilledPeople))};
}

void HunnsBattle::RunHunnsVictory() const {
  ReportTrial(Trial::Huns, TrialOutcome::Failed);
  EventSystem().RunEventInQueue("HunnsVictory");
}

// The Huns' victory.

void HunnsVictory::LowerStats(float amount) const {
  StatSystem& stats = Stats();
  for (StatContext* stat :
       {&stats.Population(), &stats.Production(), &stats.Culture(), &stats.Fleet(), &stats.Army(), &stats.Gold()}) {
    stat->SetModifier(StatModifierType::FromEvents, (*stat)[StatModifierType::FromEvents] - amount);
  }
  // Once, after all six modifiers are in place.
  stats.CalculateAllStats();
}

void HunnsVictory::RunEffect() const {
  Stats().AddPopulation(-Blackboard().HunnsKilledPeople);
  LowerStats(Debuff);
}

// The dead stay dead.
void HunnsVictory::EndEffect() const { LowerStats(-Debuff); }

EventWindow HunnsVictory::ShowEffect() const {
  return {BadNews("event_62_title"), Text("event_62_descr", Percent(Debuff), TurnsLeft(*this))};
}

}  // namespace halcyon
