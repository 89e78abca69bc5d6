/*
 * Plays out the rise of Rome, the battles against it and its rule. RiseOfRome counts down while
 * tributes buy more turns; its end, an attack by the city or a later rising all open RomeBattle
 * through StartBattle, which notes the kind of battle on the blackboard. Submission, defeat and
 * giving way lead to RomeEmpire, which lowers growth until it ends. From there a rising leads back
 * to RomeBattle, and victory in any of the battles shows RomeDefeat.
 */
#include "scenarios/war/Rome.h"

#include <algorithm>
#include <array>

#include "scenarios/Trials.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

// Matches the order in which ShowEffect lists its cards.
enum RiseCard { TributeCard = 1, AttackCard = 2, SubmitCard = 3 };

// The tributes grow, and after the third Rome asks a fortune for every further one.
constexpr std::array<int, 4> Tributes{20'000, 50'000, 100'000, 1'000'000};

// The growth that Roman rule takes, as its texts announce it.
constexpr int RuleDebuffPercent = 15;

// Positions in the result of CalculateRomeArmy: the army met before Roman rule, and the one a
// rising has to beat.
enum RomeArmy { RiseArmy = 0, EmpireArmy = 1 };

// The kind is written before the window is queued, because RomeBattle takes its enemy, its texts
// and its consequences from it.
void StartBattle(RomeBattleKind kind) {
  Blackboard().RomeBattleType = static_cast<int>(kind);
  EventSystem().ShowEventInQueue("RomeBattle");
}

// Adds to what events already give, so their other bonuses stay. RomeEmpire calls it with -Debuff
// and later with Debuff, which cancel out as long as Debuff stays the same.
void AddToGrowthOfAllStats(float amount) {
  StatSystem& stats = Stats();
  for (StatContext* stat :
       {&stats.Population(), &stats.Production(), &stats.Culture(), &stats.Fleet(), &stats.Army(), &stats.Gold()}) {
    stats.SetStatModifier(stat->Model(), StatModifierType::FromEvents, (*stat)[StatModifierType::FromEvents] + amount);
  }
  stats.CalculateAllStats();
}

}  // namespace

// The rise.

int RiseOfRome::Cost() const {
  // The number of tributes already paid picks the price: 0 gives 20'000, 2 gives 100'000, and from
  // 3 on it stays at 1'000'000. The clamp keeps the index inside the array for any count.
  const int paid = Blackboard().RiseOfRomePayment;
  return Tributes[static_cast<std::size_t>(std::clamp(paid, 0, static_cast<int>(Tributes.size()) - 1))];
}

EventWindow RiseOfRome::ShowEffect() const {
  Diplomacy().UpdateAlliancePower();
  const BattleSide rome = BattleSystem::CalculateRomeArmy()[RiseArmy];
  const GameEventContext* ctx = EventSystem().FindContext(*this);
  // Without a running context the full Duration is shown.
  const int turnsLeft = ctx ? ctx->Duration.Value() : Duration;
  const LocalizationSystem& texts = Texts();
  const bool canPay = Stats().Gold().CurValue.Value() >= static_cast<float>(Cost());
  return {BadNews("event_42_title"),
          Text("event_42_descr", texts.ReplaceNumber(rome.Power), texts.ReplaceNumber(Game().AllianceDefense.Value()),
               turnsLeft),
          {{Text("event_42_action_1_title"),
            Text("event_42_action_1_effect", PayTurns, texts.ReplaceNumber(static_cast<float>(Cost()))),
            Text("event_42_action_1_button"), canPay},
           {Text("event_42_action_2_title"),
            Text("event_42_action_2_effect", texts.ReplaceNumber(Game().AllianceAttack.Value())),
            Text("event_42_action_2_button")},
           {Text("event_42_action_3_title"), Text("event_42_action_3_effect", RuleDebuffPercent),
            Text("event_42_action_3_button")},
           EventCard::Hidden()}};
}

void RiseOfRome::ResolveAction(int index) const {
  switch (index) {
    case TributeCard: PayTribute(); break;
    case AttackCard: StartBattle(RomeBattleKind::PlayerAttacks); break;
    case SubmitCard:
      // Aborted, so that Rome does not attack at the end of a countdown that no longer matters.
      EventSystem().AbortEvent(*this);
      EventSystem().RunEventInQueue("RomeEmpire");
      break;
    default: break;
  }
}

// The price is read before the count goes up; the other way round, the first tribute would cost
// 50'000 instead of 20'000.
void RiseOfRome::PayTribute() const {
  Stats().AddGold(-static_cast<float>(Cost()), true);
  BlackboardContext& board = Blackboard();
  board.RiseOfRomePayment = SafeAdd(board.RiseOfRomePayment, 1);
  if (GameEventContext* ctx = EventSystem().FindContext(*this)) {
    // The turns are added to those left, so paying early loses none of them.
    ctx->Duration.SetValue(SafeAdd(ctx->Duration.Value(), PayTurns));
  }
  // Shows the window again with the next price and the longer countdown.
  EventSystem().ShowEventInQueue(Name);
}

void RiseOfRome::EndEffect() const { StartBattle(RomeBattleKind::RomeAttacks); }

// The battle.

RomeBattleKind RomeBattle::Kind() { return static_cast<RomeBattleKind>(Blackboard().RomeBattleType); }

BattleEvent::Enemy RomeBattle::EnemySide() const {
  const BattleSide rome = BattleSystem::CalculateRomeArmy()[Kind() == RomeBattleKind::Rising ? EmpireArmy : RiseArmy];
  return {"event_46_enemy", static_cast<int>(Shield::Rome), rome.Army, rome.Modifier, rome.Power};
}

// Rome stands as the attacker in every battle, but a city that marches out brings its attack.
bool RomeBattle::PlayerBringsAttack() const { return Kind() != RomeBattleKind::RomeAttacks; }

EventText RomeBattle::Describe() const {
  if (Kind() == RomeBattleKind::Rising) return {GoodNews("event_46_title_2"), Text("event_46_descr_2")};
  return {BadNews("event_46_title_1"), Text("event_46_descr_1")};
}

// Only when Rome attacks does giving way cost the city and fail the trial, in step with Yield.
std::string RomeBattle::YieldEffect() const {
  const bool romeAttacks = Kind() == RomeBattleKind::RomeAttacks;
  return WayOutWords(romeAttacks, romeAttacks);
}

// A rising is settled apart, since Rome already rules and the trial has been decided. The other
// two kinds share their ending.
void RomeBattle::FollowBattle(const BattleResult& result) const {
  GameEventSystem& events = EventSystem();
  const RomeBattleKind kind = Kind();
  if (kind == RomeBattleKind::Rising) {
    // A failed rising leaves Roman rule as it was.
    if (!result.IsPlayerWin) return;
    // RomeEmpire::EndEffect holds the return of the lost growth. The legions end only if they have
    // started.
    events.EndEvent("RomeEmpire");
    if (events.IsEventStarted("RomeLegions")) events.EndEvent("RomeLegions");
    events.ShowEventInQueue("RomeDefeat");
    return;
  }
  // The city struck first, so the countdown is dropped whatever the result; otherwise Rome would
  // still attack at its end.
  if (kind == RomeBattleKind::PlayerAttacks) events.AbortEvent("RiseOfRome");
  if (!result.IsPlayerWin) {
    // The failed trial is not reported here, because RomeEmpire::RunEffect does it.
    events.RunEventInQueue("RomeEmpire");
    return;
  }
  events.ShowEventInQueue("RomeDefeat");
  ReportTrial(Trial::Rome, TrialOutcome::Won);
}

// Giving way to Rome's own attack means its rule; before that, the city only thinks better of its own attack.
void RomeBattle::Yield() const {
  // After a called-off attack the countdown of RiseOfRome still runs, and after a called-off
  // rising Rome still rules.
  if (Kind() == RomeBattleKind::RomeAttacks) EventSystem().RunEventInQueue("RomeEmpire");
}

std::vector<std::string> RomeBattle::StatusLines(const BattleResult& result) const {
  const bool won = result.IsPlayerWin;
  if (Kind() == RomeBattleKind::Rising) return {Text(won ? "battle_result_status_15" : "battle_result_status_14")};
  return {Text(won ? "battle_result_status_13" : "battle_result_status_16")};
}

// Rome beaten.

EventWindow RomeDefeat::ShowEffect() const {
  GameContext& game = Game();
  game.PlayerWarPowerModifier.SetValue(game.PlayerWarPowerModifier.Value() + Bonus);
  Stats().CalculateArmy();
  return {GoodNews("event_77_title"), Text("event_77_descr", Bonus * 100)};
}

// Roman rule.

void RomeEmpire::RunEffect() const {
  GameEventSystem& events = EventSystem();
  // Rome ends the Persians' hold on the city.
  if (events.IsEventStarted("PersianVictory")) events.EndEvent("PersianVictory");
  AddToGrowthOfAllStats(-Debuff);
  // Reported here so that submission, a lost battle and giving way, which all run this event, need
  // no report of their own.
  ReportTrial(Trial::Rome, TrialOutcome::Failed);
  events.RunEventInQueue("RomeLegions");
}

void RomeEmpire::EndEffect() const { AddToGrowthOfAllStats(Debuff); }

EventWindow RomeEmpire::ShowEffect() const {
  Diplomacy().UpdateAlliancePower();
  const BattleSide garrison = BattleSystem::CalculateRomeArmy()[EmpireArmy];
  const LocalizationSystem& texts = Texts();
  return {BadNews("event_43_title"),
          Text("event_43_descr", texts.ReplaceNumber(Debuff * 100), texts.ReplaceNumber(garrison.Power))};
}

// No city rises against Rome while its legions march for it.
bool RomeEmpire::SubmitEnabled() const { return !EventSystem().IsEventStarted("RomeLegionsArmy"); }

// Whatever card is pressed, the answer is the rising; SubmitEnabled is what holds it back while
// the legions march.
void RomeEmpire::ResolveAction(int /*index*/) const { StartBattle(RomeBattleKind::Rising); }

}  // namespace halcyon
