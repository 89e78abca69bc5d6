/*
 * Works out what a raid on another city brings in, and what a lost battle costs the home city.
 * Rewards come from the raided city's growth and raid modifiers and are only returned, while
 * casualties are taken from the stats at once.
 */
#include <algorithm>
#include <cmath>

#include "economy/StatSystem.h"
#include "ports/IHud.h"

namespace halcyon {
namespace {

constexpr float TurnsOfLoot = 3;
// Captives are at most this share of the home city's people, and never a city's last two.
constexpr float CaptiveShare = 0.2f;
constexpr float Survivors = 2;
constexpr float WarCityLootBonus = 1.3f;

float Captives(const CityContext& city, float homePopulation) {
  // With a growth of 30 and 100 people at home, min(30, 20) gives 20 at neutral modifiers; a city
  // of 12 then yields 12 - 2 = 10.
  const float taken = std::min(city.PopulationGrowthTotal(), CaptiveShare * homePopulation) *
                      (city.RaidStatModifier[StatCategory::Population] * city.RaidModifier);
  return std::min(taken, city.Population.Value() - Survivors);
}

float Loot(const CityContext& city, float growth, StatCategory category) {
  return Game().RaidTotal * (city.RaidModifier * (growth * TurnsOfLoot * city.RaidStatModifier[category]));
}

}  // namespace

float StatSystem::GetRewardFromRaid(const CityContext& ctx, const Stat& stat) const {
  float reward = 0;
  if (stat.Id == StatIds::Population) reward = Captives(ctx, Population().CurValue.Value());
  if (stat.Id == StatIds::Production) reward = Loot(ctx, ctx.ProductionGrowthTotal(), StatCategory::Production);
  if (stat.Id == StatIds::Culture) reward = Loot(ctx, ctx.CultureGrowthTotal(), StatCategory::Culture);
  if (stat.Id == StatIds::Gold) reward = Loot(ctx, ctx.GoldGrowthTotal(), StatCategory::Gold);
  // Growth of 15 gives 45 loot at neutral modifiers; a war city gets 58.5, rounded down to 58.
  if (Home().CityType == CityType::War) reward *= WarCityLootBonus;
  // Stats without a formula stay at 0. A city with one inhabitant gives 1 - 2 = -1 captives, which
  // is raised to 0.
  return std::floor(std::max(0.0f, reward));
}

void StatSystem::ApplyBattleCasualties(LossType attackType, float casualties) {
  // A debt is nothing that an enemy can carry off.
  const auto lose = [&](const StatContext& stat, float amount) {
    // Casualties of 50 against a stock of 30 take 30; against a stock of -10 they take nothing.
    AddValue(stat.Model(), -std::max(0.0f, std::min(amount, stat.CurValue.Value())));
  };
  switch (attackType) {
    case LossType::Population: lose(Population(), casualties); break;
    case LossType::Production: lose(Production(), casualties); break;
    case LossType::Culture: lose(Culture(), casualties); break;
    case LossType::AllWealth:
      for (const StatContext* stat : {_culture, _production, _gold}) lose(*stat, stat->CurValue.Value());
      break;
    case LossType::None: break;
  }
  Hud().UpdateMenuButtonText();
}

void StatSystem::ApplyBattleCasualties() {
  // The list of casualties must not be empty, as only its first entry is read.
  ApplyBattleCasualties(static_cast<LossType>(Game().EventAttackType), Game().EventAttackCasualties.front());
}

}  // namespace halcyon
