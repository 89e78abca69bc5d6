/*
 * Carries the trial of the new faith from its first followers to the age after it. Each turn of
 * the rise adds followers by stage and turns their share of the people into a cut on population
 * and culture and, inverted, into the chance of a riot, all kept on the blackboard. The end of the
 * rise queues the reforms, whose own end draws against that chance, reports the trial and starts
 * the age. The cut in force must be lifted before the share is worked out anew, since only the
 * latest one is remembered.
 */
#include "scenarios/civic/Christians.h"

#include <algorithm>
#include <array>

#include "platform/Random.h"
#include "scenarios/Trials.h"

namespace halcyon {
namespace {

enum PolicyCard { LowerCard = 1, RaiseCard = 2, ExpelCard = 3, EndCard = 4 };

// How fast the faithful grow at each stage, in percent of the people each turn. Any other stage adds one a turn.
constexpr std::array<float, 6> StageGrowth{1, 1.5f, 2, 4, 6, 15};
constexpr int FirstStage = 2;
// The share of the people who follow the new faith when it reaches the city.
constexpr float FirstShare = 0.1f;
// A riot cuts every stat's growth by at least this much.
constexpr float LeastRiotDebuff = 0.1f;
// The draw against the riot chance, in percent; both ends included.
constexpr int CertainRiot = 100;

// The turns on which word of the faith arrives, and its gift.
constexpr int GoldTurn = GameState::CHRIST_TURN_STAGE1;
constexpr int CultureTurn = GameState::CHRIST_TURN_STAGE2;
constexpr int PeopleTurn = GameState::CHRIST_TURN_STAGE3;

// Stages count from 1, so stage 2 reads the second entry, 1.5. Outside the table the factor is 0,
// and UpdateEffect falls back to its least growth.
float StageFactor(int stage) {
  if (stage < 1 || stage > static_cast<int>(StageGrowth.size())) return 0;
  return StageGrowth[static_cast<std::size_t>(stage - 1)];
}

float People() { return Stats().Population().CurValue.Value(); }

std::string Number(float value) { return Texts().ReplaceNumber(value); }

}  // namespace

// The rise.

void RiseOfCristians::ApplyPenalty(float penalty) {
  StatSystem& stats = Stats();
  for (StatContext* stat : {&stats.Population(), &stats.Culture()}) {
    stats.SetStatModifier(stat->Model(), StatModifierType::FromEvents, (*stat)[StatModifierType::FromEvents] + penalty);
  }
}

// A larger share slows growth more but makes a riot less likely: 2500 followers among 10000 people
// give a penalty of 0.25 and a riot chance of 0.75. Nothing is applied to the stats here.
void RiseOfCristians::CalculateChristians() {
  BlackboardContext& board = Blackboard();
  const float people = People();
  // An empty city has no share to speak of.
  board.CristianPercent = people > 0 ? static_cast<float>(board.ChristianHeretics) / people : 0;
  board.CristianPenalty = board.CristianPercent;
  board.ChristianRiotChance = 1 - board.CristianPercent;
}

void RiseOfCristians::ApplyEffect() {
  CalculateChristians();
  BlackboardContext& board = Blackboard();
  ApplyPenalty(-board.CristianPenalty);
  board.ChristianRiotDebuff = std::max(LeastRiotDebuff, 1 - board.CristianPenalty);
}

void RiseOfCristians::RunEffect() const {
  BlackboardContext& board = Blackboard();
  board.ChristianStage = FirstStage;
  board.ChristianHeretics = SafeFloorToInt(People() * FirstShare);
  ApplyEffect();
}

// The old cut is lifted first, because ApplyEffect overwrites CristianPenalty and the amount to
// give back would be lost. At stage 2, 1000 followers among 10000 people gain 150; they can never
// outnumber the people.
void RiseOfCristians::UpdateEffect() const {
  BlackboardContext& board = Blackboard();
  ApplyPenalty(board.CristianPenalty);
  const float people = People();
  const float growth = std::max(1.0f, StageFactor(board.ChristianStage) * people / 100);
  board.ChristianHeretics = SafeFloorToInt(std::min(people, growth + static_cast<float>(board.ChristianHeretics)));
  ApplyEffect();
}

// Each policy card is closed while that policy is in force, and expulsion opens only after
// lowering was chosen and while followers remain.
EventWindow RiseOfCristians::ShowEffect() const {
  const BlackboardContext& board = Blackboard();
  const auto card = [](int row, std::string effect, bool enabled) {
    const std::string prefix = "event_48_action_" + std::to_string(row);
    return EventCard{Text(prefix + "_title"), std::move(effect), Text(prefix + "_button"), enabled};
  };
  const std::string stage = Text("event_48_stage_" + std::to_string(board.ChristianStage));
  return {
      BadNews("event_48_title"),
      Text("event_48_descr", stage, Percent(board.CristianPercent), Percent(board.CristianPenalty),
           halcyon::TurnsLeft(*this)),
      {card(LowerCard, Text("event_48_action_1_effect"), board.ChristianDown == 0),
       card(RaiseCard, Text("event_48_action_2_effect"), board.ChristianUp == 0),
       card(ExpelCard, Text("event_48_action_3_effect", Number(static_cast<float>(board.ChristianHeretics))),
            board.ChristianDown > 0 && board.ChristianHeretics > 0),
       card(EndCard,
            Text("event_48_action_4_effect", Percent(board.ChristianRiotChance), Percent(board.ChristianRiotDebuff)),
            true)}};
}

// From stage 2, raising gives 3, and lowering after that takes off 2 and gives 1, the same as
// lowering at once.
void RiseOfCristians::ResolveAction(int index) const {
  BlackboardContext& board = Blackboard();
  switch (index) {
    case LowerCard:
      // Turning from the opposite policy undoes it as well.
      board.ChristianStage -= board.ChristianUp >= 1 ? 2 : 1;
      board.ChristianDown = 1;
      board.ChristianUp = 0;
      break;
    case RaiseCard:
      board.ChristianStage += board.ChristianDown >= 1 ? 2 : 1;
      board.ChristianDown = 0;
      board.ChristianUp = 1;
      break;
    case ExpelCard:
      // Lifted while its size is still known. The recount then finds a share of 0, so there is no
      // new cut to apply, but the riot chance becomes 1.
      ApplyPenalty(board.CristianPenalty);
      Stats().AddPopulation(-static_cast<float>(board.ChristianHeretics));
      board.ChristianHeretics = 0;
      CalculateChristians();
      break;
    case EndCard:
      // Ended by hand: the end is run here, once, and the countdown is dropped.
      EndEffect();
      EventSystem().AbortEvent(*this);
      return;
    default: return;
  }
  EventSystem().ShowEventInQueue(Name);
}

// The riot chance stays on the blackboard, where CristianReforms reads it.
void RiseOfCristians::EndEffect() const {
  ApplyPenalty(Blackboard().CristianPenalty);
  EventSystem().RunEventInQueue("CristianReforms");
}

// The influence.

EventWindow ChristiansInfluence::ShowEffect() const {
  // Showing the window is what raises the stage and grants the gift, so each further showing does
  // both again. On a turn without a gift the stage still rises.
  ++Blackboard().ChristianStage;
  StatSystem& stats = Stats();
  std::string text;
  switch (Game().Turn.Value()) {
    case GoldTurn:
      stats.AddGold(static_cast<float>(GoldBonus), true);
      text = Text("event_121_descr_1", Number(static_cast<float>(GoldBonus)));
      break;
    case CultureTurn:
      stats.AddCulture(static_cast<float>(CultBonus));
      text = Text("event_121_descr_2", Number(static_cast<float>(CultBonus)));
      break;
    case PeopleTurn:
      stats.AddPopulation(static_cast<float>(PoplBonus));
      text = Text("event_121_descr_3", Number(static_cast<float>(PoplBonus)));
      break;
    default: break;
  }
  return {GoodNews("event_121_title"), text};
}

// The reforms and what they end in.

void CristianReforms::EndEffect() const {
  const BlackboardContext& board = Blackboard();
  // A chance of 0.75 becomes 75: draws 0 to 75 bring the riot, 76 to 100 peace. Even a chance of 0
  // loses to a draw of 0.
  const int riotChance = SafeFloorToInt(board.ChristianRiotChance * 100);
  const int draw = Random::Rules().Range(0, CertainRiot + 1);
  if (riotChance < draw) {
    EventSystem().ShowEventInQueue("CristianVictory");
    ReportTrial(Trial::Christians, TrialOutcome::Won);
  } else {
    EventSystem().RunEventInQueue("CristianRiot");
    ReportTrial(Trial::Christians, TrialOutcome::Failed);
  }
  EventSystem().RunEventInQueue("CristianAge");
}

// The start passes 1 and the end -1, so the end takes back what the start added, provided ProdMod
// and ArmyMod have not changed between.
void CristianAge::Change(float sign) const {
  StatSystem& stats = Stats();
  StatContext& production = stats.Production();
  StatContext& army = stats.Army();
  production.SetModifier(StatModifierType::FromEvents, production[StatModifierType::FromEvents] + sign * ProdMod);
  army.SetModifier(StatModifierType::FromEvents, army[StatModifierType::FromEvents] - sign * ArmyMod);
  stats.CalculateProduction();
  stats.CalculateArmy();
}

}  // namespace halcyon
