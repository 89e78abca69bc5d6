/*
 * Leads the war with Persia from its countdown to its aftermath. PersianInvasion::RunEffect writes
 * the enemy's figures to the blackboard, and its EndEffect opens PersianTactics in place of a
 * fight. The chosen tactic rewrites the sides of the invasion's battle, is noted on the blackboard
 * and then goes back to PersianInvasion::ResolveAction as an ordinary fight. FollowBattle reads
 * the noted tactic to decide what the result brings, so it must be set before the fight starts.
 */
#include "scenarios/war/Persians.h"

#include "scenarios/Trials.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

// The army of the Persians by difficulty: Easy, Normal, Hard.
constexpr Per<DifficultyLevel, float> PersianArmies{{{1400, 1500, 1600}}};

// PersianTactics::ResolveAction accepts the three fighting cards as a range, so they must stay
// next to each other, from AlliesCard to AloneCard.
enum TacticCard { AlliesCard = 1, GreeceCard = 2, AloneCard = 3, SubmitCard = 4 };
// PersianTactics passes these numbers to the invasion as well, to start the fight or to give up.
enum InvasionCard { FightCard = 1, SurrenderCard = 2 };

// Beside its allies the city fights with three quarters of the Greek army.
constexpr float AlliesShare = 0.75f;
// What the ruin of Greece leaves of the other cities' people.
constexpr float SurvivorsShare = 0.6f;

// The share of the Persians that a city fighting alone meets; a war city draws twice as many on itself.
float AloneShare() { return Home().CityType == CityType::War ? 0.1f : 0.05f; }

// The player's army, its defence modifier and the Greek army, counted afresh.
struct Greeks {
  float Army;
  // Applied to the city's army and to the Greek army alike.
  float Modifier;
  float Greece;
};

// Used both for the window of tactics and for the choice itself, so the battle gets the armies of
// the moment of choosing.
Greeks CountGreeks() {
  return {Stats().Army().CurValue.Value(), Game().PlayerDefenseModifier.Value(), Diplomacy().CalculateGreeceArmy()};
}

// The callers check the result for null before they use it.
const GameEvent* Invasion() { return EventSystem().FindEventModel("PersianInvasion"); }

// What follows, as the windows announce it before the choice.
template <typename Outcome>
const Outcome* ModelOf(std::string_view id) {
  // Null when there is no such model and also when it is of another type; the windows then show
  // zeros.
  return dynamic_cast<const Outcome*>(EventSystem().FindEventModel(id));
}

}  // namespace

// The invasion.

void PersianInvasion::RunEffect() const {
  BlackboardContext& board = Blackboard();
  board.PersianArmy = PersianArmies[Game().Difficulty];
  board.PersianArmyMod = 1 + BattleSystem::GetEnemyPowerModifier(ArmyType::Pro, BattleType::Attack);
  board.PersianPower = board.PersianArmyMod * board.PersianArmy;
  board.PersianShield = static_cast<int>(Shield::Persians);
  // Last, because EnemySide takes its figures from the fields filled above.
  SetSides();
}

// The march is over: the tactic is chosen instead of the fight.
void PersianInvasion::EndEffect() const { EventSystem().ShowEventInQueue("PersianTactics"); }

// The base class resolves the card while the context still exists. Only a fight goes on to destroy
// it; giving up returns before that.
void PersianInvasion::ResolveAction(int index) const {
  BattleEvent::ResolveAction(index);
  if (index != FightCard) return;
  EventSystem().UpdateEventQueue();
  // The context kept after the countdown has served its battle.
  EventSystem().DestroyEvent(EventSystem().FindContext(*this));
}

// The whole Persian army. The smaller share that a city fighting alone meets is cut later, in the
// battle itself, by PersianTactics.
BattleEvent::Enemy PersianInvasion::EnemySide() const {
  const BlackboardContext& board = Blackboard();
  return {"event_33_enemy_name", board.PersianShield, board.PersianArmy, board.PersianArmyMod, board.PersianPower};
}

// The city and the Greek cities, whatever the alliance holds.
BattleSide PersianInvasion::PlayerSide() const {
  // With 800 Greeks, 200 soldiers of the city and a modifier of 1.2, the side has an army of 1000
  // and a power of 960 + 240 = 1200.
  const Greeks greeks = CountGreeks();
  return {.NameId = "event_33_greece_name",
          .Shield = Home().CityBannerIcon,
          .Power = greeks.Greece * greeks.Modifier + greeks.Army * greeks.Modifier,
          .Army = greeks.Greece + greeks.Army,
          .Modifier = greeks.Modifier,
          .IsPlayer = true};
}

EventText PersianInvasion::Describe() const {
  const auto* tribute = ModelOf<PersianVictory>("PersianVictory");
  return {BadNews("event_33_title"),
          Text("event_33_descr", tribute ? Percent(tribute->Gold) : "0", tribute ? tribute->Duration : 0)};
}

std::string PersianInvasion::FightEffect() const {
  return Text("event_25_action_1_effect", BattleSystem::WinPowerBonus, BattleSystem::WinPowerTurns);
}

std::string PersianInvasion::YieldEffect() const { return WayOutWords(/*costsTheCity=*/true, /*failsTheTrial=*/true); }

// The result decides the glory or the tribute, and the tactic decides the price. Victory alone
// brings WinnerGlory without PeopleGlory.
void PersianInvasion::FollowBattle(const BattleResult& result) const {
  const PersianTactic tactic = Blackboard().PersianTactics;
  if (result.IsPlayerWin) {
    if (tactic != PersianTactic::Alone) EventSystem().RunEventInQueue("PeopleGlory");
    ReportTrial(Trial::Persians, TrialOutcome::Won);
    EventSystem().RunEventInQueue("WinnerGlory");
  } else {
    GeneratePersianVictory();
  }
  // These consequences do not look at the result: they follow a victory and a defeat alike.
  // Fighting beside the allies has none.
  if (tactic == PersianTactic::Alone) {
    // The free cities do not forgive a city that left them to the Persians.
    DiplomacySystem& diplomacy = Diplomacy();
    for (CityContext& city : diplomacy.Contexts()) {
      if (city.IsActiveIndependent()) diplomacy.AddCityRelationToPlayer(city, -1);
    }
  } else if (tactic == PersianTactic::WholeOfGreece) {
    EventSystem().RunEventInQueue("PersianGreeceRuined");
  }
}

// Giving up skips FollowBattle, so no tactic has its price here.
void PersianInvasion::Yield() const { GeneratePersianVictory(); }

std::vector<std::string> PersianInvasion::StatusLines(const BattleResult& result) const {
  if (!result.IsPlayerWin) return {Text("battle_result_status_9")};
  if (Blackboard().PersianTactics == PersianTactic::Alone) return {Text("battle_result_status_1")};
  // The second line goes with a victory won together, under the same condition as PeopleGlory.
  return {Text("battle_result_status_1"), Text("battle_result_status_8")};
}

void PersianInvasion::GeneratePersianVictory() const {
  ReportTrial(Trial::Persians, TrialOutcome::Failed);
  EventSystem().RunEventInQueue("PersianVictory");
}

// The tactics.

EventWindow PersianTactics::ShowEffect() const {
  const GameEvent* invasion = Invasion();
  // Read from the stored battle, whose attacker ResolveAction will scale, so the window and the
  // fight start from the same power.
  const float persians = invasion ? Battles().GetOrCreateEventBattle(invasion->Id).Attacker.Power : 0;
  const Greeks greeks = CountGreeks();
  const int city = SafeFloorToInt(greeks.Army * greeks.Modifier);
  const float greece = greeks.Greece * greeks.Modifier;
  const auto number = [](float value) { return Texts().ReplaceNumber(value); };
  // Adds the city's power, already rounded down, and rounds the sum down again. With a Greek power
  // of 960 and a city power of 240, the allies card shows 720 + 240 = 960 and the card for the
  // whole of Greece 1200.
  const auto together = [&](float greekPower) {
    const float power = greekPower + static_cast<float>(city);
    return Text("event_34_action_1_effect", number(static_cast<float>(SafeFloorToInt(power))), number(persians));
  };
  const float share = AloneShare();
  // Of a Persian power of 1800 a city alone meets 90, and a war city 180.
  const auto alone = static_cast<float>(SafeFloorToInt(share * persians));
  // The whole of Greece fights, and all of it is ruined, whoever wins.
  const auto* ruin = ModelOf<PersianGreeceRuined>("PersianGreeceRuined");
  const std::string ruined = Text("event_34_action_2_effect", ruin ? Percent(ruin->Debuff) : "0",
                                  ruin ? ruin->Duration : 0, Percent(1 - SurvivorsShare));
  return {BadNews("event_33_title"),
          Text("event_34_descr"),
          {{Text("event_34_action_1_title"), together(greece * AlliesShare), Text("event_34_action_1_button")},
           {Text("event_34_action_2_title"), together(greece) + "\n" + ruined, Text("event_34_action_2_button")},
           {Text("event_34_action_3_title", Percent(share)),
            Text("event_34_action_5_effect", number(static_cast<float>(city)), number(alone)),
            Text("event_34_action_3_button")},
           {Text("event_34_action_4_title"), Text("event_34_action_4_effect"), Text("event_34_action_4_button")}}};
}

// Giving up goes straight to the invasion. For a fight, the tactic and both armies are written
// into the stored battle first, and only then is the invasion told to fight.
void PersianTactics::ResolveAction(int index) const {
  const GameEvent* invasion = Invasion();
  if (!invasion) return;
  if (index == SubmitCard) return invasion->ResolveAction(SurrenderCard);
  // SubmitCard has already returned, so this drops only numbers that belong to no card.
  if (index < AlliesCard || index > AloneCard) return;

  const Greeks greeks = CountGreeks();
  // A reference to the stored battle: the changes below are made in the battle that will be
  // fought.
  BattleContext& battle = Battles().GetOrCreateEventBattle(invasion->Id);
  BattleSide& city = battle.Defender;
  const float own = greeks.Army * greeks.Modifier;
  if (index == AlliesCard) {
    Blackboard().PersianTactics = PersianTactic::BesideAllies;
    city.Power = own + greeks.Greece * greeks.Modifier * AlliesShare;
    city.Army = greeks.Greece * AlliesShare + greeks.Army;
  } else if (index == GreeceCard) {
    Blackboard().PersianTactics = PersianTactic::WholeOfGreece;
    city.Power = own + greeks.Greece * greeks.Modifier;
    city.Army = greeks.Greece + greeks.Army;
  } else {
    Blackboard().PersianTactics = PersianTactic::Alone;
    city.Power = own;
    city.Army = greeks.Army;
    const float share = AloneShare();
    // Scaled in place, so this may run only once for a battle; a second pass would take a share of
    // the share. Army and power shrink alike: 1500 Persians become 75, or 150 for a war city.
    battle.Attacker.Power *= share;
    battle.Attacker.Army *= share;
  }
  invasion->ResolveAction(FightCard);
}

// What follows.

void PersianGreeceRuined::RunEffect() const {
  // The slower growth belongs to the timed bonus; the loss of people below is a single cut that
  // nothing here gives back.
  AllStatsBonus::RunEffect();
  StatSystem& stats = Stats();
  for (CityContext& city : Diplomacy().Contexts()) {
    if (!city.IsActiveAiCity()) continue;
    city.Population.SetValue(city.Population.Value() * SurvivorsShare);
    stats.UpdateCityStats(city);
    stats.UpdateCityMaxFleet(city);
    // Fewer people may lower the fleet a city can keep, so the limit is counted anew first and the
    // excess removed: 12 used with a limit of 9 loses 3.
    if (city.UsedFleet > city.UsedFleetMax) stats.AddCityUsedFleet(city, -(city.UsedFleet - city.UsedFleetMax));
  }
  // Once after the loop, when every city has its new population.
  stats.UpdateTradeBonuses();
  stats.CalculateAllStats();
}

}  // namespace halcyon
