/*
 * Grants or offers the city its strokes of fortune through event windows. Gifts such as the
 * general and the windfall are applied while their window is built, so a second call would grant
 * them again. The hunt and the loan take two steps: ShowEffect leaves the sums on the blackboard,
 * and ResolveAction reads them back, so the player pays what the card showed. Some answers queue a
 * further event that carries the lasting effect or the repayment.
 */
#include "scenarios/civic/Fortunes.h"

#include <algorithm>
#include <cmath>

#include "economy/LocationSystem.h"

namespace halcyon {
namespace {

// The values are both the indexes that ResolveAction receives and the numbers in the text keys, so
// renumbering a card means renaming its texts.
enum HuntCard { SoldiersCard = 1, RewardCard = 2, TributeCard = 3 };
enum CreditCard { LoanCard = 1, DoubleLoanCard = 2, DeclineCard = 3 };

// Where each figure of the loan request is kept.
enum CreditEntry { Asked = 0, AskedBack = 1, Doubled = 2, DoubledBack = 3, Chosen = 4 };

constexpr float LeastWindfall = 100;
constexpr float WindfallUpkeepTurns = 5;

std::string Number(float value) { return Texts().ReplaceNumber(value); }

// Gives 0 when the district is not found or does not yield the stat, so a trade sized by it comes
// to 0 too.
float BestGrowthAt(std::string_view district, const StatContext& stat) {
  const LocationContext* location = Locations().FindContext(district);
  return location && location->GetStatIndex(stat.Model()) >= 0 ? location->GetStatGrowthMaxPopl(stat.Model()) : 0;
}

EventCard Card(std::string_view event, int card, std::string effect, bool enabled = true) {
  const std::string prefix = "event_" + std::string(event) + "_action_" + std::to_string(card);
  return {Text(prefix + "_title"), std::move(effect), Text(prefix + "_button"), enabled};
}

bool HasPeople(int price) { return Stats().Population().CurValue.Value() >= static_cast<float>(price); }
bool HasGold(int price) { return Stats().Gold().CurValue.Value() >= static_cast<float>(price); }

// The sum of the running loan; its repayment is kept in the entry after it.
std::size_t Lent() { return Blackboard().RequestCreditGold[Chosen] == Doubled ? Doubled : Asked; }

}  // namespace

// The general.

EventWindow GrandGeneral::ShowEffect() const {
  Game().Generals.Add(1);
  return {GoodNews("event_GrandGeneral_title"), Text("event_GrandGeneral_descr", 1)};
}

// The slave hunt.

EventWindow SlavesHunt::ShowEffect() const {
  const float fields = BestGrowthAt(LocationIds::Fields, Stats().Population());
  // With a best growth of 200 in the fields and 50 in the barracks, the first card trades 20
  // people for 15 soldiers, and the third costs 6 people, as 20 / 3 is rounded down.
  std::array<int, 6>& prices = Blackboard().SlavesHunt;
  prices[0] = SafeFloorToInt(PopulationMod * fields);
  prices[1] = SafeFloorToInt(ArmyMod * BestGrowthAt(LocationIds::Barracks, Stats().Army()));
  prices[2] = SafeFloorToInt(PopulationMod * fields / 3);
  return {GoodNews("event_SlavesHunt_title"),
          Text("event_SlavesHunt_descr"),
          {Card(Name, SoldiersCard, Text("event_SlavesHunt_action_1_effect", Number(prices[0]), Number(prices[1])),
                HasPeople(prices[0])),
           Card(Name, RewardCard, Text("event_SlavesHunt_action_2_effect", Bonus, Debuff, Turns)),
           Card(Name, TributeCard, Text("event_SlavesHunt_action_3_effect", Number(prices[2])), HasPeople(prices[2])),
           EventCard::Hidden()}};
}

void SlavesHunt::ResolveAction(int index) const {
  const std::array<int, 6>& prices = Blackboard().SlavesHunt;
  switch (index) {
    case SoldiersCard:
      Stats().AddPopulation(-static_cast<float>(prices[0]));
      Stats().AddArmy(static_cast<float>(prices[1]));
      break;
    case RewardCard: EventSystem().RunEventInQueue("SlavesHuntReward"); break;
    case TributeCard: Stats().AddPopulation(-static_cast<float>(prices[2])); break;
    default: break;
  }
  EventSystem().AbortEvent(*this);
}

// Adds to the FromEvents modifier instead of setting it, so that whatever else is counted there
// survives. The end takes back exactly what the start gave only if Bonus and Debuff stay unchanged
// in between.
void SlavesHuntReward::Apply(float sign) const {
  StatSystem& stats = Stats();
  const auto add = [](StatContext& stat, float amount) {
    stat.SetModifier(StatModifierType::FromEvents, stat[StatModifierType::FromEvents] + amount);
  };
  add(stats.Population(), sign * Bonus);
  add(stats.Production(), sign * Bonus);
  add(stats.Culture(), sign * Bonus);
  add(stats.Fleet(), sign * Bonus);
  add(stats.Army(), -sign * Debuff);
  add(stats.Gold(), sign * Bonus);
  stats.CalculateAllStats();
}

EventText SlavesHuntReward::Describe() const {
  return {GoodNews("event_SlavesHuntReward_title"),
          Text("event_SlavesHuntReward_descr", Percent(Debuff), Percent(Bonus), TurnsLeft())};
}

// The loan.

EventWindow RequestCredit::ShowEffect() const {
  std::array<int, 5>& gold = Blackboard().RequestCreditGold;
  // The asked sum must already be stored; the rest follows from it. A request for 101 pays back
  // 151, and the doubled loan of 202 pays back 404, so the larger loan earns the better rate.
  gold[AskedBack] = SafeFloorToInt(gold[Asked] * 1.5);
  gold[Doubled] = SafeMultiply(gold[Asked], 2);
  gold[DoubledBack] = SafeMultiply(gold[Doubled], 2);
  return {
      GoodNews("event_RequestCredit_title"),
      Text("event_RequestCredit_descr", Number(gold[Asked])),
      {Card(Name, LoanCard,
            Text("event_RequestCredit_action_1_effect", Number(gold[Asked]), Number(gold[AskedBack]), CreditTurns)),
       Card(Name, DoubleLoanCard,
            Text("event_RequestCredit_action_2_effect", Number(gold[Doubled]), Number(gold[DoubledBack]), CreditTurns),
            HasGold(gold[Doubled])),
       Card(Name, DeclineCard, Text("event_RequestCredit_action_3_effect")), EventCard::Hidden()}};
}

void RequestCredit::ResolveAction(int index) const {
  std::array<int, 5>& gold = Blackboard().RequestCreditGold;
  const auto lend = [&](CreditEntry sum) {
    Stats().AddGold(-static_cast<float>(gold[sum]), true);
    // Stored before the loan event is queued, because that event finds its sums through this
    // entry.
    gold[Chosen] = sum;
    EventSystem().RunEventInQueue("CreditFromPlayer");
  };
  if (index == LoanCard) lend(Asked);
  if (index == DoubleLoanCard) lend(Doubled);
  if (index >= LoanCard && index <= DeclineCard) EventSystem().AbortEvent(*this);
}

void CreditFromPlayer::EndEffect() const {
  // Looked up when the countdown ends, so the stored sums must stay as they are until then. A loan
  // from entry 0 is repaid from entry 1, one from entry 2 from entry 3.
  Stats().AddGold(static_cast<float>(Blackboard().RequestCreditGold[Lent() + 1]), true);
}

EventText CreditFromPlayer::Describe() const {
  const std::array<int, 5>& gold = Blackboard().RequestCreditGold;
  const std::size_t lent = Lent();
  return {GoodNews("event_CreditFromPlayer_title"),
          Text("event_CreditFromPlayer_descr", Number(gold[lent]), Number(gold[lent + 1]), TurnsLeft())};
}

// The windfall.

EventWindow WealthyAge::ShowEffect() const {
  const float windfall = std::floor(WindfallUpkeepTurns * Game().ConstructionUpkeepTotal.Value());
  // An upkeep of 30 grants 150, while one of 12 gives only 60 and is raised to 100. An infinite or
  // undefined total also falls back to 100 and never reaches the conversion to int.
  const float granted = std::isfinite(windfall) ? std::max(LeastWindfall, windfall) : LeastWindfall;
  const int gold = SafeFloorToInt(granted);
  Stats().AddGold(static_cast<float>(gold), true);
  return {GoodNews("event_WealthyAge_title"), Text("event_WealthyAge_descr", Number(gold))};
}

// The walkout.

void Walkout::ResolveAction(int /*index*/) const {
  // The cost is not checked again here; SubmitEnabled offers the button only while there are
  // enough envoys.
  Game().Envoys.Add(-Cost);
  EventSystem().EndEvent(Name);
}

}  // namespace halcyon
