/*
 * Plays out the Dorian trial: an invasion that is fought or yielded to, the choice of a reward
 * after a win, and a bonus to war power that stacks. The enemy's strength is fixed on the
 * blackboard when the invasion starts, and the battle window reads it from there. A win queues the
 * reward and the glory and reports the trial as won, while a defeat and a surrender share the same
 * losses and the same failed trial. The events start one another by name through the event system
 * instead of calling each other directly.
 */
#include "scenarios/war/Dorians.h"

#include <fmt/format.h>

#include <array>
#include <vector>

#include "scenarios/Trials.h"
#include "services/IconTags.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

// The army of the Dorians by difficulty: Easy, Normal, Hard.
constexpr Per<DifficultyLevel, float> DorianArmies{{{15, 20, 30}}};

// The cities that hear of the victor's envoys, where they stand on the map of Greece.
constexpr std::array<std::string_view, 7> EnvoyCities{"sparta",  "athens",  "thebes", "olympia",
                                                      "larissa", "knossos", "corinth"};

enum RewardCard { PeaceCard = 1, GoldCard = 2, CaptivesCard = 3, EnvoysCard = 4 };

// The free cities among them; not every map holds all seven.
std::vector<CityContext*> EnvoysReach() {
  std::vector<CityContext*> reached;
  for (const std::string_view id : EnvoyCities) {
    CityContext* city = Diplomacy().FindCityContext(id);
    // Skips cities that are missing from the map as well as those no longer independent, so the
    // list may be empty.
    if (city && city->IsActiveIndependent()) reached.push_back(city);
  }
  return reached;
}

std::string EnvoysReachNames() {
  std::vector<std::string> names;
  for (const CityContext* city : EnvoysReach()) names.push_back(Texts().GetCityName(city->Model().Id));
  return fmt::format("{}", fmt::join(names, ", "));
}

// The war power that one win adds; the product is single precision, a hair below 0.1.
float GloryStep() { return static_cast<float>(WinnerGlory::Bonus) * 0.01f; }

}  // namespace

// The invasion.

void DorianInvasion::RunEffect() const {
  BlackboardContext& board = Blackboard();
  // Fixed once at the start, so the window shows the same enemy before and after the countdown.
  board.DorianArmy = DorianArmies[Game().Difficulty];
  const float modifier = 1 + BattleSystem::GetEnemyPowerModifier(ArmyType::Militia, BattleType::Attack);
  // Power is the army times its modifier: on Hard, 30 with a modifier of 1.1 would give 33.
  board.DorianPower = board.DorianArmy * modifier;
  board.DorianArmyMod = modifier;
  // Kept as an index because this event uses the default EnemyShield, which looks the picture up
  // by number.
  board.DorianShield = static_cast<int>(Shield::Dorians);
}

// The countdown is over: the battle window comes back, and now it must be answered.
void DorianInvasion::EndEffect() const { EventSystem().ShowEventInQueue(Id); }

BattleEvent::Enemy DorianInvasion::EnemySide() const {
  const BlackboardContext& board = Blackboard();
  return {"event_25_enemy_name", board.DorianShield, board.DorianArmy, board.DorianArmyMod, board.DorianPower};
}

EventText DorianInvasion::Describe() const {
  const std::string losses =
      fmt::format("{} {}, {} {}", TargetPopulation, ToIconTag("population"), TargetProduction, ToIconTag("production"));
  return {BadNews("event_25_title"), LocalizationSystem::ReplaceTags(Text("event_25_descr", losses))};
}

std::string DorianInvasion::FightEffect() const {
  return Text("event_25_action_1_effect", BattleSystem::WinPowerBonus, BattleSystem::WinPowerTurns);
}

std::string DorianInvasion::YieldEffect() const { return WayOutWords(/*costsTheCity=*/true, /*failsTheTrial=*/true); }

void DorianInvasion::ChargeBattle(const BattleResult& result) const {
  // A defeat is charged before the report opens; the failed trial and its follow-up wait for
  // FollowBattle.
  if (!result.IsPlayerWin) ChargeDefeat();
}

void DorianInvasion::FollowBattle(const BattleResult& result) const {
  if (!result.IsPlayerWin) return GenerateDorianVictory();
  // The reward is chosen before the report opens.
  EventSystem().ShowEventInQueue("DorianDefeat");
  ReportTrial(Trial::Dorians, TrialOutcome::Won);
  EventSystem().RunEventInQueue("WinnerGlory");
}

void DorianInvasion::Yield() const {
  // Giving way costs the same as losing, but no battle is run, so both halves of a defeat are
  // called here directly.
  ChargeDefeat();
  GenerateDorianVictory();
}

std::vector<std::string> DorianInvasion::StatusLines(const BattleResult& result) const {
  if (result.IsPlayerWin) return {Text("battle_result_status_1")};
  return {Text("battle_result_status_2", -TargetPopulation), Text("battle_result_status_3", -TargetProduction)};
}

void DorianInvasion::ChargeDefeat() const {
  Stats().AddPopulation(-static_cast<float>(TargetPopulation));
  Stats().AddProduction(-static_cast<float>(TargetProduction), true);
}

void DorianInvasion::GenerateDorianVictory() const {
  ReportTrial(Trial::Dorians, TrialOutcome::Failed);
  EventSystem().RunEventInQueue("DorianVictory");
}

// The reward.

EventWindow DorianDefeat::ShowEffect() const {
  // The row is both the card's place and the number in its text ids, so card 2 reads
  // event_28_action_2_title. The RewardCard values must keep to this order.
  const auto card = [](int row, std::string effect) {
    const std::string prefix = "event_28_action_" + std::to_string(row);
    return EventCard{Text(prefix + "_title"), std::move(effect), Text(prefix + "_button")};
  };
  return {GoodNews("event_28_title"),
          Text("event_28_descr"),
          {card(PeaceCard, Text("event_28_action_1_effect", CulturePercent, CultureTurns)),
           card(GoldCard, Text("event_28_action_2_effect", FreeGold)),
           card(CaptivesCard, Text("event_28_action_3_effect", Population, ProductionPercent, ProductionTurns)),
           card(EnvoysCard, Text("event_28_action_4_effect", Relation, EnvoysReachNames()))}};
}

void DorianDefeat::ResolveAction(int index) const {
  switch (index) {
    case PeaceCard: EventSystem().RunEventInQueue("Peacemaker"); break;
    case GoldCard: Stats().AddGold(FreeGold, true); break;
    case CaptivesCard: TakeCaptives(); break;
    case EnvoysCard: SendEnvoys(); break;
    default: break;
  }
}

// Room is made for the captives, so that none of them is turned away.
void DorianDefeat::TakeCaptives() const {
  StatContext& population = Stats().Population();
  const float incoming = static_cast<float>(Population);
  // How many captives would not fit. With 80 people, a limit of 100 and 50 captives it is 30, so
  // the limit rises to 130 before they are added. With room to spare it is zero or less and the
  // limit stays.
  const float beyond = population.CurValue.Value() + incoming - static_cast<float>(population.MaxValue.Value());
  if (beyond > 0) Stats().AddPopulationMax(SafeRoundToInt(beyond));
  Stats().AddPopulation(incoming);
  EventSystem().RunEventInQueue("NewSlaves");
}

void DorianDefeat::SendEnvoys() const {
  DiplomacySystem& diplomacy = Diplomacy();
  // The list is built again at the moment of choice, so it holds the cities that are free now,
  // whatever the card showed.
  for (CityContext* city : EnvoysReach()) diplomacy.AddCityRelationToPlayer(*city, static_cast<float>(Relation));
  // Called once, after the last relation has changed, so that it works from the final values.
  diplomacy.UpdateCityAttack();
}

// The glory.

void WinnerGlory::RunEffect() const {
  GameContext& game = Game();
  game.PlayerWarPowerModifier.SetValue(game.PlayerWarPowerModifier.Value() + GloryStep());
  // The army is calculated after the modifier changes, here and in EndEffect, so that the new
  // value counts.
  Stats().CalculateArmy();
  game.WinnerGloryEventStack = SafeAdd(game.WinnerGloryEventStack, 1);
}

void WinnerGlory::EndEffect() const {
  GameContext& game = Game();
  // Takes back the steps of all stacked wins at once: after three wins about 0.3 comes off. It
  // uses the same GloryStep as RunEffect, so that the sums match and other bonuses in the modifier
  // remain.
  const float stacked = static_cast<float>(game.WinnerGloryEventStack) * GloryStep();
  game.PlayerWarPowerModifier.SetValue(game.PlayerWarPowerModifier.Value() - stacked);
  Stats().CalculateArmy();
  // Without this reset the next glory would take off steps that were already removed.
  game.WinnerGloryEventStack = 0;
}

EventText WinnerGlory::Describe() const {
  return {GoodNews("event_10_title"),
          Text("event_10_descr", SafeMultiply(Game().WinnerGloryEventStack, Bonus), TurnsLeft())};
}

}  // namespace halcyon
