#include "scenarios/civic/Bankruptcy.h"

#include <algorithm>
#include <cmath>

namespace halcyon {
namespace {

// The debts, by the numbers of their records.
constexpr std::string_view CreditId = "4";
constexpr std::string_view RobPeopleId = "5";
constexpr std::string_view RobEliteId = "6";

enum RemedyCard { CreditCard = 1, PeopleCard = 2, EliteCard = 3, LootCard = 4 };

// A fifth more than was borrowed is owed, in whole coins, so that the sum the window shows is the sum that repays.
constexpr float Interest = 1.2f;
// The sum of a rescue: so many turns of spending, and never less than the smallest.
constexpr float SpendingTurns = 5;
constexpr float SmallestCredit = 5;
// Ships are sold from this turn on.
constexpr int FleetForSaleTurn = 80;
constexpr float FleetPerCoin = 0.005f;
constexpr float ArmyPerCoin = 0.01f;

float Rescue() { return std::max(SmallestCredit, Game().GoldConsumption.Value() * SpendingTurns); }

// The later the turn, the more the loot must hold.
float TurnModifier() { return std::max(1.0f, static_cast<float>(Game().Turn.Value()) * 0.1f); }

bool Running(std::string_view debtId) { return EventSystem().IsEventStarted(debtId); }

void TakeDebt(std::string_view debtId, float credit) {
  if (const auto* debt = dynamic_cast<const Debt*>(EventSystem().FindEventModel(debtId))) debt->Take(credit);
}

std::string Number(float value) { return Texts().ReplaceNumber(value); }

}  // namespace

// The debts.

void Debt::Take(float credit) const {
  Owed() = std::round(credit * Interest);
  EventSystem().RunEventInQueue(Name);
}

void Debt::EndEffect() const {
  Stats().AddGold(-Owed(), true);
  TimedBonus::EndEffect();
}

void Debt::ResolveAction(int /*index*/) const { EventSystem().EndEvent(Name); }

std::string Debt::SubmitAction() const { return Text("event_4_action"); }

bool Debt::SubmitEnabled() const { return Stats().Gold().CurValue.Value() >= Owed(); }

EventText Debt::Describe() const {
  const std::string key = "event_" + Id;
  return {BadNews(key + "_title"), Text(key + "_descr", Percent(Bonus), Number(Owed()))};
}

// The remedies.

float GoldCollapse::CreditAmount() { return Rescue(); }

int GoldCollapse::FleetSold() {
  if (Game().Turn.Value() < FleetForSaleTurn) return 0;
  return SafeFloorToInt(CreditAmount() * FleetPerCoin * TurnModifier());
}

int GoldCollapse::ArmySold() { return SafeFloorToInt(std::max(1.0f, CreditAmount() * ArmyPerCoin * TurnModifier())); }

bool GoldCollapse::CanGetCredit() { return !Running(CreditId); }
bool GoldCollapse::CanRobPeople() { return !Running(RobPeopleId); }
bool GoldCollapse::CanRobElite() { return !Running(RobEliteId); }

bool GoldCollapse::CanSellLoot() {
  const int fleet = FleetSold();
  const int army = ArmySold();
  return (fleet > 0 && Stats().Fleet().CurValue.Value() >= static_cast<float>(fleet)) ||
         (army > 0 && Stats().Army().CurValue.Value() >= static_cast<float>(army));
}

bool GoldCollapse::HasAnyAction() const { return CanGetCredit() || CanRobPeople() || CanRobElite() || CanSellLoot(); }

// Before ships are sold, the spoils are arms alone.
std::string GoldCollapse::LootEffect(const std::string& credit) {
  const std::string army = Number(static_cast<float>(ArmySold()));
  const int fleet = FleetSold();
  if (fleet <= 0) return Text("event_3_action_4_effect_army", credit, army);
  return Text("event_3_action_4_effect", credit, Number(static_cast<float>(fleet)), army);
}

EventWindow GoldCollapse::ShowEffect() const {
  const std::string credit = Number(CreditAmount());
  const auto card = [](int row, std::string effect, bool enabled) {
    const std::string prefix = "event_3_action_" + std::to_string(row);
    return EventCard{Text(prefix + "_title"), std::move(effect), Text(prefix + "_button"), enabled};
  };
  return {BadNews("event_3_title"),
          Text("event_3_descr", credit),
          {card(CreditCard, Text("event_3_action_1_effect", credit, Percent(GoldDebuf)), CanGetCredit()),
           card(PeopleCard, Text("event_3_action_2_effect", credit, Percent(PopulationDebuf)), CanRobPeople()),
           card(EliteCard, Text("event_3_action_3_effect", credit, Percent(CultureDebuf)), CanRobElite()),
           card(LootCard, LootEffect(credit), CanSellLoot())}};
}

void GoldCollapse::ResolveAction(int index) const {
  const float credit = CreditAmount();
  // Counted as the card showed them: the gold that comes in counts the spending anew.
  const int fleet = FleetSold();
  const int army = ArmySold();
  Stats().AddGold(credit, false);
  switch (index) {
    case CreditCard: TakeDebt(CreditId, credit); break;
    case PeopleCard: TakeDebt(RobPeopleId, credit); break;
    case EliteCard: TakeDebt(RobEliteId, credit); break;
    case LootCard:
      // Both go, even when only one of the stocks could spare its share.
      Stats().AddFleet(-static_cast<float>(fleet));
      Stats().AddArmy(-static_cast<float>(army));
      break;
    default: break;
  }
}

// A city of war.

EventWindow GoldCollapseSparta::ShowEffect() const {
  GameContext& game = Game();
  game.PlayerWarPowerModifier.SetValue(game.PlayerWarPowerModifier.Value() - PowerDebuff);
  game.ArmyUpkeepModifier.SetValue(game.ArmyUpkeepModifier.Value() - ArmyCostModifier);
  const float grant = Rescue();
  Stats().AddGold(grant, false);
  return {BadNews("event_3_1_title"),
          Text("event_3_1_descr", Number(grant), Percent(PowerDebuff), Percent(ArmyCostModifier))};
}

}  // namespace halcyon
