/*
 * Works out how fast each city grows in population, production, culture, army and gold, and what
 * the colonies send home. A growth figure starts from the city's population and is scaled by a
 * factor made of its type, its landscape and its penalties. The results are stored as growth, not
 * added to the city's amounts. Colony tribute is then summed over all cities and handed to the
 * player's stats as a modifier.
 */
#include <algorithm>

#include "economy/StatSystem.h"

namespace halcyon {
namespace {

// Each stat is the speciality of one type of city, and of one type of colony.
struct Speciality {
  std::string_view StatId;
  StatCategory Category;
  CityType Type;
  float Bonus;
  float (CityContext::*GrowthTotal)() const;
};

// Fleet has no row, so a city's growth in it comes out as 0.
constexpr Speciality Specialities[] = {
    {StatIds::Population, StatCategory::Population, CityType::Mega, 0.4f, &CityContext::PopulationGrowthTotal},
    {StatIds::Production, StatCategory::Production, CityType::Production, 0.4f, &CityContext::ProductionGrowthTotal},
    {StatIds::Culture, StatCategory::Culture, CityType::Culture, 0.2f, &CityContext::CultureGrowthTotal},
    {StatIds::Army, StatCategory::Army, CityType::War, 0.5f, &CityContext::ArmyGrowthTotal},
    {StatIds::Gold, StatCategory::Gold, CityType::Trade, 0.4f, &CityContext::GoldGrowthTotal},
};

constexpr float ColonyBirthRate = 0.6f;
// What a city that lives for its size loses in everything else.
constexpr float MegaPenalty = 0.4f;
constexpr float Percent = 0.01f;
constexpr float RecruitsPerInhabitant = 0.025f;

// A city that the player has outgrown by this much hurries after.
constexpr float CatchUpLead = 1.2f;
constexpr float CatchUpBoost = 1.5f;
constexpr float GreekPopulationCap = 300'000;

constexpr float SettlerShare = 0.1f;
constexpr int SmallestColony = 4;

// Compares record addresses. A city without a region or a landscape gets no favour.
bool LandscapeFavours(const CityContext& city, const Stat& stat) {
  const Region* region = city.Model().Region;
  return region && region->Landscape && std::ranges::count(region->Landscape->ColonyBonus, &stat) > 0;
}

float GrowthFactor(const CityContext& city, const Stat& stat, const Speciality& speciality) {
  const CityType type = city.IsColony() ? city.ColonyType : city.Model().CityType;
  float factor = speciality.Category == StatCategory::Population && city.IsColony() ? ColonyBirthRate : 1;
  // For population, a Mega colony gets 0.6 + 0.4 = 1. For gold, a Mega city gets 1 - 0.4 = 0.6.
  if (type == speciality.Type) {
    factor += speciality.Bonus;
  } else if (type == CityType::Mega) {
    factor -= MegaPenalty;
  }
  if (speciality.Category != StatCategory::Culture && LandscapeFavours(city, stat)) {
    // The bonus is held in percent: 20 adds 0.2 to the factor.
    factor += static_cast<float>(Game().ExploringColonyBonus.Value()) * Percent;
  }
  return factor - city.StatPenalty[speciality.Category];
}

// What one inhabitant makes.
float Efficiency(float population) {
  // The rate covers all inhabitants, not just those above a step: at factor 1, 400,000 people make
  // 320,000, but 500,000 make 800,000.
  if (population < 500'000) return 0.8f;
  if (population < 1'000'000) return 1.6f;
  if (population < 2'000'000) return 3.2f;
  return 4.8f;
}

// A quarter of the population, times the width of its size class over the population of the next class.
float Births(float factor, float population) {
  constexpr float Share = 0.25f;
  constexpr int CrowdedClass = 100'000;
  constexpr float CrowdedWidth = 0.5f;
  constexpr float Giant = 3'000'000;
  constexpr float GiantSlowdown = 0.3f;

  const int rate = StatSystem::GetPopulationRate(population);
  const int next = StatSystem::GetPopulationByRate(rate + 1);
  // Suppose rate - 1, rate and rate + 1 stand for 10,000, 20,000 and 50,000. Then 20,000 people at
  // factor 1 have 20,000 * 0.25 / 50,000 * 10,000 = 1,000 births.
  auto width = static_cast<float>(StatSystem::GetPopulationByRate(rate) - StatSystem::GetPopulationByRate(rate - 1));
  if (next > CrowdedClass && population < GreekPopulationCap) width *= CrowdedWidth;

  const float births = factor * (population * Share / static_cast<float>(next) * width);
  return population > Giant ? births * GiantSlowdown : births;
}

}  // namespace

// Population is a parameter, so growth can be worked out for a size other than the city's present
// one.
float StatSystem::EvaluateCityStatGrowth(const CityContext& ctx, const Stat& stat, float population) const {
  const auto* speciality = std::ranges::find(Specialities, stat.Id, &Speciality::StatId);
  if (speciality == std::end(Specialities)) return 0;

  const float factor = GrowthFactor(ctx, stat, *speciality);
  switch (speciality->Category) {
    case StatCategory::Population: return Births(factor, population);
    // A War city of 200,000 with no other bonus or penalty raises 200,000 * 0.025 * 1.5 = 7,500.
    case StatCategory::Army: return population * RecruitsPerInhabitant * factor;
    default: return factor * population * Efficiency(population);
  }
}

void StatSystem::UpdateCityStats(CityContext& ctx) {
  UpdateCityPopulation(ctx);
  UpdateCityProduction(ctx);
  UpdateCityCulture(ctx);
  UpdateCityArmy(ctx);
  UpdateCityGold(ctx);
  // Last, because tribute adds up growth totals across the cities, this one among them.
  UpdateColonyStatModifiers();
}

void StatSystem::UpdateCityPopulation(CityContext& ctx) {
  const float population = ctx.Population.Value();
  float growth = EvaluateCityStatGrowth(ctx, Population().Model(), population);
  // A city of 100,000 hurries once the player has more than 120,000. Colonies never do.
  if (!ctx.IsColony() && Population().CurValue.Value() > CatchUpLead * population) growth *= CatchUpBoost;
  // Growth was worked out above from the size before this cap.
  if (Game().OpenedMapId.Value() == OpenedMap::Greece) {
    ctx.Population.SetValue(std::min(population, GreekPopulationCap));
  }
  ctx.PopulationGrowth.SetValue(growth);
}

void StatSystem::UpdateCityProduction(CityContext& ctx) {
  ctx.ProductionGrowth.SetValue(EvaluateCityStatGrowth(ctx, Production().Model(), ctx.Population.Value()));
}

void StatSystem::UpdateCityCulture(CityContext& ctx) {
  ctx.CultureGrowth.SetValue(EvaluateCityStatGrowth(ctx, Culture().Model(), ctx.Population.Value()));
}

void StatSystem::UpdateCityArmy(CityContext& ctx) {
  ctx.ArmyGrowth.SetValue(EvaluateCityStatGrowth(ctx, Army().Model(), ctx.Population.Value()));
}

void StatSystem::UpdateCityGold(CityContext& ctx) {
  ctx.GoldGrowth.SetValue(EvaluateCityStatGrowth(ctx, Gold().Model(), ctx.Population.Value()));
}

int StatSystem::GetNewCityPopulation() const {
  // Of 255 people 25 settle; of 35 the share is 3, so the minimum of 4 applies.
  return std::max(SmallestColony, SafeFloorToInt(SettlerShare * Population().CurValue.Value()));
}

void StatSystem::UpdateColonyStatModifiers() {
  for (const Speciality& speciality : Specialities) {
    float tribute = 0;
    for (const CityContext& city : State().Cities) {
      if (!city.IsColony() || city.ColonyType != speciality.Type) continue;
      tribute += (city.*speciality.GrowthTotal)() * Game().ColonyBonus;
    }
    // The stats must be bound by now, as the lookup is used unchecked. A type without colonies
    // still sets 0, and so does a plague.
    FindContext(speciality.StatId)->SetModifier(StatModifierType::FromColony, Game().PlagueBlocked ? 0 : tribute);
  }
}

}  // namespace halcyon
