/*
 * Prices, checks and carries out the orders that an envoy can take to one city: gifts, culture,
 * alliance and a call for help. Each order has a test that the action repeats before it changes
 * anything, so a call that is not allowed returns without effect. Costs and gains are worked out
 * afresh from the city's current figures. A completed order ends in UpdateEnvoys, which spends the
 * envoy and refreshes the views.
 */
#include "world/EnvoyOrders.h"

#include "economy/StatSystem.h"
#include "platform/Random.h"
#include "ports/IScenario.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

// A part of the city's own income.
struct Fee {
  float IncomeDivisor;
  int Least;
};
constexpr Fee GiftFee{6, 1};
constexpr Fee CultureFee{3, 2};
constexpr Fee AllianceFee{1, 4};

constexpr float UsualRelationGain = 1;
constexpr float GiftGainWhileUniting = 4;
constexpr float GiftEventChance = 0.25f;
constexpr float CultureEventChance = 0.2f;

int Cost(const CityContext& city, Fee fee) {
  // The share is rounded down before the modifier is applied. An income of 23 gives a gift share
  // of 23 / 6, so 3, and a modifier of 2 makes it 6. An income of 5 gives 0, and the least fee of
  // 1 applies.
  const int part = SafeFloorToInt(city.GoldGrowth.Value() / fee.IncomeDivisor);
  return std::max(fee.Least, SafeMultiply(city.Model().DiplomacyActionsModifier, part));
}

bool CanPay(int cost) { return Stats().Gold().CurValue.Value() >= static_cast<float>(cost); }
void Pay(int cost) { Stats().AddGold(-static_cast<float>(cost)); }

// The bitterest enemies are the most surprised by a kindness.
float RelationGain(const CityContext& city, float usual) {
  // A relation of 0.5 gains 3, one of 1.5 gains 2, and from 2 upwards the usual gain applies.
  const float gain = city.RelationToPlayer < 1 ? 3 : city.RelationToPlayer < 2 ? 2 : usual;
  return gain + Game().ImproveRelationChatBonus;
}

float SurplusOf(const CityContext& city) {
  const std::string& stat = city.Model().ToSell->Id;
  // Sold people count at half their growth and the other goods in full. An unknown stat is logged
  // and then treated as gold.
  if (stat == StatIds::Population) return city.PopulationGrowth.Value() / 2;
  if (stat == StatIds::Production) return city.ProductionGrowth.Value();
  if (stat == StatIds::Culture) return city.CultureGrowth.Value();
  if (stat == StatIds::Army) return city.ArmyGrowth.Value();
  if (stat != StatIds::Gold) Log::Error("Wrong stat type!");
  return city.GoldGrowth.Value();
}

}  // namespace

EnvoyRefusal EnvoyOrders::Refusal() const {
  // The order decides which reason is reported: an unexplored Arabic city is refused as
  // unexplored.
  if (!_city.Explored.Value()) return EnvoyRefusal::Unexplored;
  if (DiplomacySystem::IsOfUnitedArabs(_city)) return EnvoyRefusal::ArabsUnited;
  return DiplomacySystem::IsHunnicCity(_city) ? EnvoyRefusal::Huns : EnvoyRefusal::None;
}

int EnvoyOrders::GiftCost() const { return Cost(_city, GiftFee); }

float EnvoyOrders::GiftRelation() const {
  return RelationGain(_city, Scenario().IsEventStarted("UnionGreece") ? GiftGainWhileUniting : UsualRelationGain);
}

// A gift asks for a relation of at least 0, the lowest demand of the four orders that is written
// here as a plain number.
bool EnvoyOrders::CanSendGift() const { return CanSendEnvoy(0) && CanPay(GiftCost()); }

void EnvoyOrders::SendGifts() {
  if (!CanSendGift()) return;
  Pay(GiftCost());
  // The gain is computed from the relation as it was before this gift, since the argument is
  // evaluated before the call.
  Diplomacy().ImproveRelations(_city, GiftRelation());
  if (Random::Rules().Value() <= GiftEventChance) Scenario().ShowEventInQueue("RandomSendGifts");
  UpdateEnvoys();
}

int EnvoyOrders::CultureCost() const { return Cost(_city, CultureFee); }

float EnvoyOrders::CultureRelation() const { return RelationGain(_city, UsualRelationGain); }

float EnvoyOrders::CultureReward() const { return Game().ImproveRelationCultureMod * _city.CultureGrowthTotal(); }

bool EnvoyOrders::CanChangeCulture() const { return CanSendEnvoy(RelationForCulture) && CanPay(CultureCost()); }

void EnvoyOrders::ChangeCulture() {
  if (!CanChangeCulture()) return;
  Pay(CultureCost());
  Stats().AddCulture(CultureReward());
  Diplomacy().ImproveRelations(_city, CultureRelation());
  if (Random::Rules().Value() <= CultureEventChance) Scenario().ShowEventInQueue("RandomChangeCulture");
  UpdateEnvoys();
}

int EnvoyOrders::AllianceCost() const { return Cost(_city, AllianceFee); }

bool EnvoyOrders::CanAlly() const {
  // A city that is already allied is refused, so the fee cannot be paid twice for the same
  // alliance.
  return CanSendEnvoy(RelationForAlliance) && !_city.IsAlly && CanPay(AllianceCost());
}

void EnvoyOrders::Alliance() {
  if (!CanAlly()) return;
  Pay(AllianceCost());
  Diplomacy().SetCityAlliance(_city, true);
  UpdateEnvoys();
}

float EnvoyOrders::HelpBonus() const { return SurplusOf(_city) * Game().AskForHelpBonus; }

bool EnvoyOrders::HelpExceedsLimit() const {
  // Help that would overflow the store is refused, not cut down. With 95 of 100 in store, help of
  // 5 is allowed and help of 6 is not.
  return HelpedStat().CurValue.Value() + HelpBonus() > static_cast<float>(HelpedStat().MaxValue.Value());
}

bool EnvoyOrders::CanAskForHelp() const { return CanSendEnvoy(RelationForHelp) && !HelpExceedsLimit(); }

void EnvoyOrders::AskForHelp() {
  if (!CanAskForHelp()) return;
  HelpedStat().CurValue.Add(HelpBonus());
  Stats().CalculateAllStats();
  // Compares addresses, so this relies on FindContext returning the very object that Population()
  // refers to.
  if (&HelpedStat() == &Stats().Population()) Stats().UpdateCenterPopulation();
  UpdateEnvoys();
}

bool EnvoyOrders::CanSendEnvoy(int relation) const {
  // The gate shared by all four orders: no refusal, an envoy left, and a good enough relation.
  return Refusal() == EnvoyRefusal::None && Game().Envoys.Value() > 0 &&
         _city.RelationToPlayer >= static_cast<float>(relation);
}

// Dereferences the result at once, so the stat that the city sells must exist among the player's
// stats.
StatContext& EnvoyOrders::HelpedStat() const { return *Stats().FindContext(_city.Model().ToSell->Id); }

void EnvoyOrders::UpdateEnvoys() {
  // Does not check that an envoy is left. It may run only after one of the tests above has passed.
  Game().Envoys.Add(-1);
  Diplomacy().UpdateStatIcons();
  _city.NotifySubscribers();
}

}  // namespace halcyon
