/*
 * Plays the Arab invasion from its first news to its outcome, through state shared on the
 * blackboard. ArabicInvade sets the armies and the raid chance, sells ways to lower them, rolls
 * for raids and at its end sends the whole army. Raids and the final battle share one event,
 * ArabicBattle, so ArabicAttackType must be set before it is queued. The armies are kept as sizes,
 * and UpdateArabicPower must run after a change of size or turn for the power to follow. The final
 * battle leads to ArabicDefeat or ArabicVictory, while a raid only costs resources.
 */
#include "scenarios/war/Arabs.h"

#include <algorithm>
#include <array>

#include "platform/Random.h"
#include "scenarios/Trials.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

// The Arab armies as the invasion begins, and its chance of a raid each turn, by difficulty.
struct Invasion {
  // Both armies are sizes before the power factor is applied; the chance is in percent.
  float Total;
  float Raid;
  int RaidChance;
};
constexpr Per<DifficultyLevel, Invasion> Invasions{
    {{{30000000, 800000, 10}, {35000000, 1000000, 20}, {40000000, 1200000, 30}}}};

// What each new Arab city adds to their army, by difficulty.
constexpr Per<DifficultyLevel, int> ImprovedArmies{{{4500000, 5000000, 6000000}}};

// The values are both the suffix of the text keys and the index that ResolveAction receives.
enum InvadeCard { GoldCard = 1, CultureCard = 2, BorderCard = 3, TradeCard = 4 };
enum AttackKind { Raid = 1, FinalBattle = 2 };

// Diplomacy and trade each leave the whole Arab army at this share.
constexpr float ArmyKept = 0.66f;
// The culture price rises by its whole amount every ten turns after this one.
constexpr int CultureDebuffTurn = 247;
constexpr float CultureCostBase = 30000000;
constexpr int WarCultureCost = 20000000;
constexpr int MaxRaidChance = 100;

// The Arab cities that the divided Arab world leaves open to friendship, and what each keeps of its army.
constexpr std::array<std::string_view, 4> ArabicCities{"mecca", "cordoba", "baghdad", "cairo"};
constexpr float DividedRelation = 3.9f;
constexpr float DividedArmyKept = 0.3f;

// The Arab cities that rise in the turns of the three improvements.
struct NewCity {
  int Turn;
  std::string_view Id;
};
// The turn is the search key in ArabicImprove, so a turn that is not listed here gives a window
// without a city name.
constexpr std::array NewCities{NewCity{GameState::CORDOBA_FOUNDATION_TURN, "cordoba"},
                               NewCity{GameState::BAGHDAD_FOUNDATION_TURN, "baghdad"},
                               NewCity{GameState::CAIRO_FOUNDATION_TURN, "cairo"}};

// What an Arab soldier is worth at the current turn.
float PowerFactor() { return 1 + BattleSystem::GetEnemyPowerModifier(ArmyType::Pro, BattleType::Attack); }

// Any value other than Raid is treated as the final battle, with all that losing it means.
bool IsRaid() { return Blackboard().ArabicAttackType == Raid; }

bool PaysWithPeople() {
  const CityType type = Home().CityType;
  return type == CityType::Culture || type == CityType::Trade;
}

std::string Number(float value) { return Texts().ReplaceNumber(value); }

EventCard Card(int card, const std::string& effect, bool enabled) {
  const std::string prefix = "event_101_action_" + std::to_string(card);
  return {Text(prefix + "_title"), LocalizationSystem::ReplaceTags(effect), Text(prefix + "_button"), enabled};
}

}  // namespace

// The rise.

// Those whom the plague sent abroad are remembered, if there were any.
EventWindow ArabicRise::ShowEffect() const {
  const int evacuated = Blackboard().PlagueEvacuated;
  std::string text = Text("event_100_descr");
  if (evacuated > 0) text += " " + Text("event_100_evacuated", Number(static_cast<float>(evacuated)));
  return {BadNews("event_100_title"), text};
}

// The invasion.

void ArabicInvade::UpdateArabicPower() {
  // In both arrays slot 0 is the size, slot 1 the worth of a soldier and slot 2 their product.
  // With a factor of 1.5 a raid of 800000 has a power of 1200000. Only slots 1 and 2 are written,
  // so repeated calls do not pile up.
  BlackboardContext& board = Blackboard();
  const float factor = PowerFactor();
  board.ArabicRaid[1] = factor;
  board.ArabicRaid[2] = factor * board.ArabicRaid[0];
  board.ArabicTotal[1] = factor;
  board.ArabicTotal[2] = factor * board.ArabicTotal[0];
}

void ArabicInvade::RunEffect() const {
  BlackboardContext& board = Blackboard();
  const Invasion& invasion = Invasions[Game().Difficulty];
  // The sizes must be in place before the update below, which multiplies them.
  board.ArabicTotal[0] = invasion.Total;
  board.ArabicRaid[0] = invasion.Raid;
  board.ArabicRaidChance = invasion.RaidChance;
  UpdateArabicPower();
}

int ArabicInvade::GoldCost() const { return Game().Difficulty == DifficultyLevel::Hard ? 18000000 : 15000000; }

int ArabicInvade::ProductionCost() const { return Game().Difficulty == DifficultyLevel::Hard ? 7000000 : 5000000; }

int ArabicInvade::CultureCost() const {
  if (Home().CityType == CityType::War) return WarCultureCost;
  // The division is in floats, so the price climbs each turn and not in steps. It stays at 30
  // million up to turn 257; turn 262 gives 1.5 and 45 million, turn 267 gives 2 and 60 million. A
  // city of war has left above with its fixed price.
  const float debuff = std::max(1.0f, static_cast<float>(Game().Turn.Value() - CultureDebuffTurn) / 10);
  return SafeFloorToInt(debuff * CultureCostBase);
}

int ArabicInvade::TradeCost() const { return Home().CityType == CityType::War ? 40000000 : 20000000; }

int ArabicInvade::PowerCut() const {
  const BlackboardContext& board = Blackboard();
  // The power now, less the power of the army after the cut. An army of 30 million with a factor
  // of 1 would keep 19.8 million, so the card promises about 10.2 million. Slot 2 must be up to
  // date, which ShowEffect sees to first.
  return SafeFloorToInt(board.ArabicTotal[2] - board.ArabicTotal[1] * (board.ArabicTotal[0] * ArmyKept));
}

EventWindow ArabicInvade::ShowEffect() const {
  // Both sides are reckoned anew before the texts read them, since the turn and the size of the
  // army may have changed since the last window.
  Diplomacy().UpdateAlliancePower();
  UpdateArabicPower();
  const BlackboardContext& board = Blackboard();
  const float gold = Stats().Gold().CurValue.Value();
  // With no raid chance left, the gold and the border works have nothing to lower, so both cards
  // close. By the default steps of 5 a chance of 10 is used up after two purchases.
  const bool raids = board.ArabicRaidChance > 0;
  const bool borderWorks = Stats().Population().CurValue.Value() >= static_cast<float>(PopulationCost) &&
                           Stats().Production().CurValue.Value() >= static_cast<float>(ProductionCost()) && raids;
  const char* borderKey = PaysWithPeople() ? "event_101_action_3_effect_1" : "event_101_action_3_effect_2";
  return {BadNews("event_101_title"),
          Text("event_101_descr", board.ArabicRaidChance, Number(board.ArabicRaid[2]), Number(board.ArabicTotal[2]),
               Number(Game().AllianceDefense.Value()), TurnsLeft(*this)),
          {Card(GoldCard, Text("event_101_action_1_effect", Number(GoldCost()), RaidChanceForGold),
                raids && gold >= static_cast<float>(GoldCost())),
           Card(CultureCard, Text("event_101_action_2_effect", Number(CultureCost()), Number(PowerCut())),
                Stats().Culture().CurValue.Value() >= static_cast<float>(CultureCost())),
           Card(BorderCard, Text(borderKey, Number(ProductionCost()), Number(PopulationCost), RaidChanceForBorder),
                borderWorks),
           Card(TradeCard, Text("event_101_action_4_effect", Number(TradeCost()), Number(PowerCut())),
                gold >= static_cast<float>(TradeCost()))}};
}

void ArabicInvade::CutArmy() {
  BlackboardContext& board = Blackboard();
  // Only the size changes here; the power follows when the window is shown again. Cuts build on
  // each other: 30 million falls to 19.8 million and then to about 13.07 million.
  board.ArabicTotal[0] = board.ArabicTotal[0] * ArmyKept;
}

void ArabicInvade::ResolveAction(int index) const {
  BlackboardContext& board = Blackboard();
  switch (index) {
    case GoldCard:
      board.ArabicRaidChance -= RaidChanceForGold;
      Stats().AddGold(-static_cast<float>(GoldCost()), true);
      break;
    case CultureCard:
      CutArmy();
      Stats().AddCulture(-static_cast<float>(CultureCost()));
      break;
    case BorderCard:
      board.ArabicRaidChance -= RaidChanceForBorder;
      // The same test chooses the text of the card, so the people are taken just where the window
      // names them as a price.
      if (PaysWithPeople()) Stats().AddPopulation(-static_cast<float>(PopulationCost));
      Stats().AddProduction(-static_cast<float>(ProductionCost()), true);
      break;
    case TradeCard:
      CutArmy();
      Stats().AddGold(-static_cast<float>(TradeCost()), true);
      break;
    // An index without a card changes nothing and does not bring the window back.
    default: return;
  }
  // Each choice may be made again while it can be paid for.
  EventSystem().ShowEventInQueue(Id);
}

void ArabicInvade::UpdateEventEffect() const {
  BlackboardContext& board = Blackboard();
  // While the delay set by the last battle window lasts, no roll is made at all.
  if (board.ArabicRaidDelay > 0) return;
  // With a chance of 20, rolls from 0 to 19 bring a raid and higher ones end the check. A chance
  // of 0 stops every raid.
  if (Random::Rules().Range(0, 100) >= board.ArabicRaidChance) return;
  // The battle only reads the stored power, so it is brought up to the current turn before the
  // window is queued.
  UpdateArabicPower();
  board.ArabicAttackType = Raid;
  EventSystem().ShowEventInQueue("ArabicBattle");
}

// The whole army comes with the power last reckoned.
void ArabicInvade::EndEffect() const {
  // The kind of attack must be set first, or the battle could still take itself for the raid
  // before it.
  Blackboard().ArabicAttackType = FinalBattle;
  EventSystem().ShowEventInQueue("ArabicBattle");
}

// The battle.

int ArabicBattle::RaidPopulationCost() const { return Game().Difficulty == DifficultyLevel::Easy ? 200000 : 300000; }

EventWindow ArabicBattle::ShowEffect() const {
  BlackboardContext& board = Blackboard();
  // The pause is counted from the opening of the window, whatever the outcome, and is added to
  // what remains: 0 becomes 4 by default.
  board.ArabicRaidDelay = SafeAdd(board.ArabicRaidDelay, RaidNextDelay);
  return BattleEvent::ShowEffect();
}

BattleEvent::Enemy ArabicBattle::EnemySide() const {
  const BlackboardContext& board = Blackboard();
  // Size, factor and power are passed on as stored, without a new reckoning, so they are as fresh
  // as the last update.
  const std::array<float, 3>& army = IsRaid() ? board.ArabicRaid : board.ArabicTotal;
  return {"event_103_enemy", static_cast<int>(Shield::Arabs), army[0], army[1], army[2]};
}

EventText ArabicBattle::Describe() const {
  if (!IsRaid()) return {BadNews("event_103_title_2"), Text("event_103_descr_2")};
  return {BadNews("event_103_title_1"),
          LocalizationSystem::ReplaceTags(Text("event_103_descr_1", Number(static_cast<float>(RaidResourcesCost)),
                                               Number(static_cast<float>(RaidPopulationCost())),
                                               Number(static_cast<float>(RaidArmyReward))))};
}

std::string ArabicBattle::YieldEffect() const {
  // Giving way has a cost in either case, but fails the trial only in the final battle.
  return WayOutWords(/*costsTheCity=*/true, /*failsTheTrial=*/!IsRaid());
}

void ArabicBattle::ChargeBattle(const BattleResult& result) const {
  // Only a lost raid is paid for here; the final battle has its consequences in FollowBattle.
  if (!result.IsPlayerWin && IsRaid()) ChargeRaid();
}

void ArabicBattle::FollowBattle(const BattleResult& result) const {
  // A raid ends with its charge, and the invasion goes on without a report on the trial.
  if (IsRaid()) return;
  if (!result.IsPlayerWin) return LoseTrial();
  ReportTrial(Trial::Arabs, TrialOutcome::Won);
  EventSystem().RunEventInQueue("ArabicDefeat");
}

void ArabicBattle::Yield() const {
  // Giving way to a raid costs exactly what losing it does.
  if (IsRaid()) return ChargeRaid();
  LoseTrial();
}

std::vector<std::string> ArabicBattle::StatusLines(const BattleResult& result) const {
  if (result.IsPlayerWin) return {Text(IsRaid() ? "battle_result_status_21" : "battle_result_status_22")};
  if (!IsRaid()) return {Text("battle_result_status_23")};
  // These are the values that ChargeRaid uses, so the report and the loss stay in step when the
  // tuning changes.
  return {Text("battle_result_status_24", Number(static_cast<float>(RaidResourcesCost)),
               Number(static_cast<float>(RaidPopulationCost())), Number(static_cast<float>(RaidArmyReward)))};
}

// The raiders carry off people and stores, and their fame brings the Arabs about as much power as RaidArmyReward.
void ArabicBattle::ChargeRaid() const {
  const auto resources = static_cast<float>(RaidResourcesCost);
  Stats().AddPopulation(-static_cast<float>(RaidPopulationCost()));
  Stats().AddProduction(-resources, true);
  Stats().AddCulture(-resources);
  Stats().AddGold(-resources, true);
  BlackboardContext& board = Blackboard();
  // The reward is meant as power, so it is divided by the factor to give a size: at 1.25 the army
  // grows by 800000, worth 1000000 now and more if the factor rises. Slot 2 keeps its old value
  // until the next update.
  board.ArabicTotal[0] += static_cast<float>(RaidArmyReward) / PowerFactor();
}

void ArabicBattle::LoseTrial() const {
  // Defeat and surrender in the final battle both come through here, so the trial is reported the
  // same way for each.
  ReportTrial(Trial::Arabs, TrialOutcome::Failed);
  EventSystem().RunEventInQueue("ArabicVictory");
}

// A new city.

int ArabicImprove::Army() const { return ImprovedArmies[Game().Difficulty]; }

EventWindow ArabicImprove::ShowEffect() const {
  BlackboardContext& board = Blackboard();
  // The growth takes effect while the window is built, so each call adds it again. The chance
  // stops at 100: from 95 a step of 10 gives 100 and not 105.
  board.ArabicRaidChance = std::min(SafeAdd(board.ArabicRaidChance, RaidChance), MaxRaidChance);
  // The table gives power and the slot holds size, hence the division: on Easy 4.5 million at a
  // factor of 1.5 adds 3 million. The text names the power.
  board.ArabicTotal[0] += static_cast<float>(Army()) / PowerFactor();

  const int turn = Game().Turn.Value();
  const auto* const city = std::ranges::find(NewCities, turn, &NewCity::Turn);
  // The search wants the exact turn; on any other the name stays empty and the window is still
  // shown.
  const std::string name = city == NewCities.end() ? std::string() : Texts().GetCityName(city->Id);
  return {BadNews("event_120_title"), Text("event_120_descr", name, RaidChance, Number(static_cast<float>(Army())))};
}

// The division.

EventWindow ArabicDivide::ShowEffect() const {
  Game().IsArabicDivided = true;
  for (const std::string_view id : ArabicCities) DebufCity(id);
  return {GoodNews("event_111_title"), Text("event_111_descr")};
}

// Not every map holds every Arab city, and a colony of the player's stays as it is.
void ArabicDivide::DebufCity(std::string_view cityId) {
  DiplomacySystem& diplomacy = Diplomacy();
  CityContext* city = diplomacy.FindCityContext(cityId);
  if (!city || city->Status == CityStatus::Colony) return;
  // The difference is added, so the relation moves to 3.9 from either side: from 1.5 by +2.4, from
  // 4.5 by -0.6.
  diplomacy.AddCityRelationToPlayer(*city, DividedRelation - city->RelationToPlayer);
  // An army of 100000 is left with 30000. This is the city's own army, apart from the invasion's
  // total on the blackboard.
  city->Army.SetValue(city->Army.Value() * DividedArmyKept);
}

// The outcomes.

void ArabicDefeat::RunEffect() const {
  // The bonus on the army must be in place before the alliance's power is reckoned, or that power
  // would miss it.
  TimedBonus::RunEffect();
  Diplomacy().UpdateAlliancePower();
}

void ArabicDefeat::EndEffect() const {
  // The same order at the end: the bonus goes first, so that the alliance's power no longer counts
  // it.
  TimedBonus::EndEffect();
  Diplomacy().UpdateAlliancePower();
}

EventText ArabicDefeat::Describe() const {
  return {GoodNews("event_106_title"), Text("event_106_descr", Percent(Bonus), TurnsLeft())};
}

void ArabicVictory::Impose(float sign) const {
  GameContext& game = Game();
  // The sign is -1 at the start and 1 at the end, and each call shifts the current value, so
  // changes made by others in between survive. A modifier of 2 falls to 1.2 and returns to 2,
  // provided the amounts stay the same and both calls are made.
  game.PopulationMaxModifier.SetValue(game.PopulationMaxModifier.Value() + sign * PopulationMod);
  StatContext& culture = Stats().Culture();
  Stats().SetStatModifier(culture.Model(), StatModifierType::FromEvents,
                          culture[StatModifierType::FromEvents] + sign * CultureMod);
  // Both stats are recalculated only after their modifiers have changed, so that the new figures
  // include them.
  Stats().CalculatePopulation();
  Stats().CalculateCulture();
}

EventText ArabicVictory::Describe() const {
  return {BadNews("event_105_title"),
          Text("event_105_descr", Percent(PopulationMod), Percent(CultureMod), TurnsLeft())};
}

}  // namespace halcyon
