/*
 * Spreads the dead of a battle over the cities that fought it. KillCityArmy takes a share of one
 * city's army, and the three public operations choose the cities and the share. For the alliance
 * and for Greece, what the cities don't absorb falls on the player's own army; for the coalition
 * there is no such remainder.
 */
#include "economy/StatSystem.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

// An ally risks only the men that it lent.
constexpr float AllyExposure = 0.2f;

// Three cities are named for every home. The other two depend on the home's type, and a home that
// is neither Culture nor War adds none.
bool IsNamedAgainstPersia(std::string_view id) {
  if (id == "larissa" || id == "knossos" || id == "pella") return true;
  if (Home().CityType == CityType::Culture) return id == "sparta" || id == "corinth";
  if (Home().CityType == CityType::War) return id == "athens" || id == "thebes";
  return false;
}

float CoalitionLossShare(int toKillAmount, BattleType battle) {
  // Without a battle the amount is ignored and the cities lose everything.
  if (battle == BattleType::None) return 1;
  const bool defends = battle == BattleType::Defense;
  const float army = (defends ? Game().CoalitionDefenseArmy : Game().CoalitionAttackArmy).Value();
  if (army > 0 && !Approximately(army, 0)) return Share(static_cast<float>(toKillAmount), army);

  Log::Warning(defends ? "[Zero division] CoalitionDefenseArmy is zero"
                       : "[Zero division] CoalitionAttackArmy is zero");
  return 0;
}

}  // namespace

int DiplomacySystem::KillCityArmy(CityContext& ctx, float percent) {
  // An ally with 1000 men at a share of 0.5 loses 0.2 * 1000 * 0.5 = 100. Fractions are dropped,
  // so a loss of 0.9 kills nobody.
  const float loss = (ctx.IsAlly ? AllyExposure : 1) * ctx.Army.Value() * percent;
  const int killed = std::isfinite(loss) ? SafeFloorToInt(loss) : 0;
  ctx.Army.SetValue(std::max(0.0f, ctx.Army.Value() - static_cast<float>(killed)));

  Stats().UpdateCityStats(ctx);
  if (ctx.TradeType != TradeType::None) {
    Stats().UpdateCityMaxFleet(ctx);
    Stats().UpdateTradeBonuses();
  }
  return killed;
}

void DiplomacySystem::KillAllianceArmy(int toKillAmount) {
  // The share is fixed before anyone dies, so the order of the cities doesn't matter. With 300 to
  // kill out of 1000, an ally with 500 men loses 30, and 270 are left for the others and the
  // player.
  const float percent = Share(static_cast<float>(toKillAmount), Game().AllianceDefenseArmy.Value());
  for (CityContext& ally : CitiesWhere(&CityContext::InAlliance)) {
    toKillAmount = SafeSubtract(toKillAmount, KillCityArmy(ally, percent));
  }
  Stats().KillArmy(toKillAmount);
  UpdateAlliancePower();
}

void DiplomacySystem::KillGreeceArmy(int toKillAmount, float percent) {
  for (CityContext& city : Contexts()) {
    // A named city that is also a colony bleeds twice.
    for (const bool fights : {city.IsColony(), IsNamedAgainstPersia(city.Model().Id)}) {
      // The second round works on what the first left: at a share of 0.5 and full exposure, 1000
      // men lose 500 and then 250.
      if (fights) toKillAmount = SafeSubtract(toKillAmount, KillCityArmy(city, percent));
    }
  }
  Stats().KillArmy(toKillAmount);
  UpdateAlliancePower();
}

void DiplomacySystem::KillCoalitionArmy(int toKillAmount, BattleType battle) {
  const float percent = CoalitionLossShare(toKillAmount, battle);
  for (CityContext& city : CitiesWhere(IsAtCoalition)) KillCityArmy(city, percent);
}

}  // namespace halcyon
