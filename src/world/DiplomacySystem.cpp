/*
 * Runs the other cities through each turn and answers questions about them. Update first lets the
 * active cities grow and age, then refreshes trade bonuses and alliance power, unlocks new cities
 * and sums up the coalition last. The card checks build a short-lived order object for the
 * selected city and ask it. The counting methods filter the city contexts afresh on each call and
 * cache nothing.
 */
#include "world/DiplomacySystem.h"

#include <stdexcept>

#include "economy/StatSystem.h"
#include "world/EnvoyOrders.h"
#include "world/RegionSystem.h"
#include "world/TradeOrders.h"
#include "world/WarOrders.h"

namespace halcyon {
namespace {

constexpr std::array<std::string_view, 4> ArabicCities{"baghdad", "cairo", "cordoba", "mecca"};
constexpr float RaidRecoveryPerTurn = 0.01f;
constexpr float PlagueSurvivors = 0.75f;

// The stats are refreshed first because the growth totals added below are read from the city.
void Grow(CityContext& city) {
  Stats().UpdateCityStats(city);
  city.Population.Add(city.PopulationGrowthTotal());
  city.Army.Add(city.ArmyGrowthTotal());
  for (float& penalty : city.StatPenalty) {
    if (penalty > 0) penalty -= RaidRecoveryPerTurn;
  }
}

bool BuysSoldiersThatThePlayerLacks(const CityContext& city) {
  const StatContext& army = Stats().Army();
  // Looks one turn ahead: an army of 3 with a growth of -5 would end at -2, so the purchase counts
  // as unaffordable. The route must also have at least one ship in use.
  return city.TradeType == TradeType::Sell && city.TradeStatCategory() == StatCategory::Army && city.UsedFleet >= 1 &&
         army.CurValue.Value() + army.Growth.Value() < 0;
}

float AveragedFigure(const CityContext& city, StatCategory stat) {
  switch (stat) {
    case StatCategory::Population: return city.Population.Value();
    case StatCategory::Production: return city.ProductionGrowthTotal();
    case StatCategory::Gold: return city.GoldGrowthTotal();
    default: return 0;
  }
}

}  // namespace

void DiplomacySystem::Initialize() {
  GameSystem::Add<IWorld>(*this);
  HideMenu();
  CreateCities();
}

void DiplomacySystem::Update() {
  for (CityContext& city : CitiesWhere(&CityContext::IsActiveAiCity)) UpdateCity(city);
  Stats().UpdateTradeBonuses();
  UpdateAlliancePower();
  UnlockNewCities();
  // Comes after UnlockNewCities so that the sums already see the cities that appeared this turn.
  UpdateCoalitionPower();
}

void DiplomacySystem::UpdateCity(CityContext& ctx) {
  Grow(ctx);
  // Counts down to 0 and stays there, whereas WarTurns below only counts up while the city is an
  // enemy.
  if (ctx.ConquerLifetime.Value() > 0) ctx.ConquerLifetime.Add(-1);
  if (ctx.IsEnemy()) ctx.WarTurns.Add(1);
  UpdateCityRelations(ctx);

  Stats().UpdateCityMaxFleet(ctx);
  // Tested after Grow, so the city's own turn is already complete when its route is closed.
  if (BuysSoldiersThatThePlayerLacks(ctx)) {
    Game().Traders.Add(1);
    StopCityTrade(ctx, false);
  }
  if (ctx.TradeType != TradeType::None) ctx.TurnsOfActiveTrade.Add(1);
  ctx.NotifySubscribers();
}

CityContext& DiplomacySystem::RequireCity(std::string_view modelId) const {
  // Use this where a missing city means a broken map. FindCityContext returns null instead and
  // leaves the decision to the caller.
  if (CityContext* city = FindCityContext(modelId)) return *city;
  throw std::logic_error("This map has no city " + std::string(modelId));
}

bool DiplomacySystem::IsArabicCity(const CityContext& ctx) {
  return std::ranges::count(ArabicCities, ctx.Model().Id) > 0;
}

bool DiplomacySystem::IsHunnicCity(const CityContext& ctx) { return ctx.Model().Id == "attila"; }

bool DiplomacySystem::HasAnyExploredCity() const {
  return std::ranges::any_of(Contexts(), [](const CityContext& city) {
    // The player's home is among the contexts and would otherwise make this true by itself.
    return city.Unlocked.Value() && city.Explored.Value() && city.Model().Id != Home().Id;
  });
}

bool DiplomacySystem::HasAnyRegionToColonize() const { return Regions().HasAnyRegionToColonize(); }

bool DiplomacySystem::CanSendGift() const {
  CityContext* city = SelectedCity();
  // With no city selected the pointer is null, and the test before && keeps it from being
  // dereferenced.
  return city && EnvoyOrders(*city).CanSendGift();
}

bool DiplomacySystem::CanTrade() const {
  CityContext* city = SelectedCity();
  return city && TradeOrders(*city).CanTrade();
}

bool DiplomacySystem::CanRaid() const {
  CityContext* city = SelectedCity();
  return city && WarOrders(*city).CanRaid();
}

bool DiplomacySystem::AnyCityEnabledForDiplomacy() const {
  return std::ranges::any_of(Contexts(), &CityContext::EnabledForDiplomacy);
}

int DiplomacySystem::GetUnlockedCitiesCount() const {
  // Despite the method's name this reads Enabled, not Unlocked.
  return CountCities([](const CityContext& city) { return city.Enabled.Value(); });
}

int DiplomacySystem::GetUnitedCitiesCount() const {
  return CountCities([](const CityContext& city) {
    // United means allied or no longer independent, so a conquered city counts too.
    return city.Enabled.Value() && (city.Status != CityStatus::Independent || city.IsAlly);
  });
}

int DiplomacySystem::GetAllyCities() const {
  return CountCities([](const CityContext& city) {
    return city.Unlocked.Value() && city.Enabled.Value() && (city.IsAlly || city.IsColony());
  });
}

int DiplomacySystem::GetAvgStatFromAllCities(StatCategory stat) const {
  float sum = 0;
  for (const CityContext& city : CitiesWhere(&CityContext::IsActiveIndependent)) sum += AveragedFigure(city, stat);
  // Growths of 3, 4 and 6 gold give 13 / 3, which is rounded down to 4.
  return SafeFloorToInt(Share(sum, static_cast<float>(CountCities(&CityContext::IsActiveIndependent))));
}

void DiplomacySystem::ApplyPlagueToWorld() {
  for (CityContext& city : CitiesWhere(&CityContext::IsActiveAiCity)) {
    // A city of 200 people keeps 150. Its army is not touched, and neither is the player's
    // population.
    city.Population.SetValue(city.Population.Value() * PlagueSurvivors);
  }
}

}  // namespace halcyon
