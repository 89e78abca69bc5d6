/*
 * Founds and upgrades colonies and works out what they send home. Colonize is the entry: an
 * existing colony is upgraded at once through CreateColony, while a new site leaves its city and
 * region ids on the blackboard and queues an event. The settler is spent in CreateColony, so
 * queuing the event costs nothing yet. The yield methods change no state and share one mapping
 * from colony type to stat.
 */
#include "economy/StatSystem.h"
#include "platform/Random.h"
#include "ports/IScenario.h"
#include "ports/ITutorial.h"
#include "services/SoundSystem.h"
#include "world/DiplomacySystem.h"
#include "world/RegionSystem.h"

namespace halcyon {
namespace {

constexpr float InvestmentChance = 0.4f;
constexpr int ColoniesOfAMetropolis = 5;

// The stat that a colony of some type sends home, and the city's growth of it.
struct Speciality {
  const halcyon::Stat* Stat = nullptr;
  float Growth = 0;
  float GrowthTotal = 0;
};

// A type without a stat gives a null Stat and zero growth, so callers must test Stat before they
// dereference it.
Speciality SpecialityOf(const CityContext& city, CityType type) {
  switch (type) {
    case CityType::Mega:
      return {&Stats().Population().Model(), city.PopulationGrowth.Value(), city.PopulationGrowthTotal()};
    case CityType::Production:
      return {&Stats().Production().Model(), city.ProductionGrowth.Value(), city.ProductionGrowthTotal()};
    case CityType::Culture: return {&Stats().Culture().Model(), city.CultureGrowth.Value(), city.CultureGrowthTotal()};
    case CityType::War: return {&Stats().Army().Model(), city.ArmyGrowth.Value(), city.ArmyGrowthTotal()};
    case CityType::Trade: return {&Stats().Gold().Model(), city.GoldGrowth.Value(), city.GoldGrowthTotal()};
    default: return {};
  }
}

bool IsFounded(const CityContext& city) { return city.ColonyLevel.Value() != 0; }

bool IsKnownSite(const RegionContext& region) { return region.CanColonize() && region.IsExplored(); }

// The upgrade happens whatever the roll says. The roll only decides whether the investment event
// follows, with the number of added people left for it on the blackboard.
void Upgrade(CityContext& city) {
  const int added = Diplomacy().UpgradeColony(city);
  if (Random::Rules().Value() >= InvestmentChance) return;
  Blackboard().InvestmentColonyId = city.Model().Id;
  Blackboard().InvsetmentColonyPopulation = added;
  Scenario().ShowEventInQueue("ColonyInvestment");
}

}  // namespace

bool RegionSystem::CanColonize(const RegionContext& region) {
  return IsKnownSite(region) && Game().Settlers.Value() > 0;
}

void RegionSystem::Colonize(RegionContext& region) {
  if (!CanColonize(region)) return;
  Sounds().PlaySound(SoundEffect::UISettle);

  CityContext& city = Diplomacy().RequireCity(region.ColonyId);
  if (IsFounded(city)) return CreateColony(city);

  Blackboard().CreateColonyCityId = city.Model().Id;
  Blackboard().CreateColonyRegionId = region.Model().Id;
  Scenario().ShowEventInQueue("CreateColony");
  HideMenu();
  NotifyAllRegions();
}

void RegionSystem::CreateColony(CityContext& city) {
  // Has to be asked before the city is changed, since it chooses between upgrading and founding.
  if (IsFounded(city)) {
    Upgrade(city);
  } else {
    Diplomacy().UnlockCity(city, CityStatus::Colony, 0);
  }
  // Both paths cost one settler. Nothing here checks that one is left; Colonize does so before it
  // calls.
  Game().Settlers.Add(-1);
  UpdateColonyInfo(city);

  if (RegionContext* shown = _infoRegion.Get()) ShowInfo(*shown);
  Tutorial().DisableRegionsMenuHints();
  // The exchange stands last so that the flag is set only once the other two conditions hold.
  // After that it returns true and the event is not queued again.
  if (!Game().IsWorldOpened() && Game().ColonyCities >= ColoniesOfAMetropolis &&
      !std::exchange(Blackboard().IsMetropolis, true)) {
    Scenario().ShowEventInQueue("Metropolis");
  }
  NotifyAllRegions();
}

CityContext* RegionSystem::GetColonyCity(const RegionContext& region) {
  return Diplomacy().FindCityContext(region.ColonyId);
}

void RegionSystem::UpdateColonyInfo(CityContext& city) {
  StatSystem::UpdateCityRates(city);
  Stats().UpdateCityStats(city);
  Stats().CalculateAllStats();
}

// The type is a parameter and need not be the city's current ColonyType, so the yields of several
// types can be compared.
ColonyYield RegionSystem::GetColonyYield(const CityContext& city, CityType type) {
  const Speciality speciality = SpecialityOf(city, type);
  return {speciality.Stat, speciality.GrowthTotal * Game().ColonyBonus};
}

ColonyYield RegionSystem::GetUpgradeGain(const CityContext& city) {
  const Speciality speciality = SpecialityOf(city, city.ColonyType);
  if (!speciality.Stat) return {};
  const float population = city.Population.Value() + static_cast<float>(Stats().GetNewCityPopulation());
  // Evaluates the growth as if the new settlers already lived there. If it rises from 4 to 6 and
  // the colony bonus is 0.5, the gain is (6 - 4) * 0.5 = 1.
  const float growth = Stats().EvaluateCityStatGrowth(city, *speciality.Stat, population);
  return {speciality.Stat, (growth - speciality.Growth) * Game().ColonyBonus};
}

bool RegionSystem::CanColonizeRegionAny() const { return std::ranges::any_of(Contexts(), CanColonize); }

// Ignores settlers, unlike the method above: it can be true while no colony can be founded right
// now.
bool RegionSystem::HasAnyRegionToColonize() const { return std::ranges::any_of(Contexts(), IsKnownSite); }

}  // namespace halcyon
