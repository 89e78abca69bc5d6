/*
 * Adds up the strength of the enemies that fight the player together and stores the totals in the
 * game state. The other methods decide who belongs to that group, pick its strongest member, and
 * call off a running enemy attack. The stored figures are as old as the last UpdateCoalitionPower,
 * which is why UpdateCityAttack refreshes them before it compares.
 */
#include "economy/StatSystem.h"
#include "ports/IScenario.h"
#include "world/DiplomacySystem.h"
#include "world/EnemyPower.h"

namespace halcyon {
namespace {

constexpr std::string_view EnemyAttack = "EnemyAttacksPlayer";
// The rest stays at home to guard the walls.
constexpr float MarchingShare = 0.5f;

bool FightsAlone(const CityContext& city) {
  return DiplomacySystem::IsArabicCity(city) || DiplomacySystem::IsHunnicCity(city);
}

struct Force {
  float Army = 0;
  // The sum starts at 1, which makes a lone enemy the fiercest.
  float ModifierSum = 1;

  // One enemy with a modifier of 0.5 gives (1 + 0.5) / 1 + 1 = 2.5, while two of them give (1 + 1)
  // / 2 + 1 = 2. The test for zero avoids a division by zero.
  float Modifier(int cities) const { return cities == 0 ? 1 : ModifierSum / static_cast<float>(cities) + 1; }
};

}  // namespace

void DiplomacySystem::UpdateCoalitionPower() {
  for (CityContext& city : CitiesWhere(&CityContext::IsActiveAiCity)) Stats().UpdateCityStats(city);

  Force attack;
  Force defense;
  for (const CityContext& city : CitiesWhere(IsAtCoalition)) {
    const ArmyType type = city.Model().CityType == CityType::War ? ArmyType::Pro : ArmyType::Militia;
    // Armies of 100 and 60 count as 80 in attack and 160 in defense.
    attack.Army += MarchingShare * city.Army.Value();
    defense.Army += city.Army.Value();
    attack.ModifierSum += GetEnemyPowerModifier(type, BattleType::Attack);
    defense.ModifierSum += GetEnemyPowerModifier(type, BattleType::Defense);
  }

  GameContext& game = Game();
  // Must use the same test as the loop above, or the average would be divided by the wrong number
  // of cities.
  const int cities = CountCities(IsAtCoalition);
  game.CoalitionCityAmount.SetValue(cities);
  game.CoalitionAttackArmy.SetValue(attack.Army);
  game.CoalitionDefenseArmy.SetValue(defense.Army);
  game.CoalitionAttackModifier.SetValue(attack.Modifier(cities));
  game.CoalitionDefenseModifier.SetValue(defense.Modifier(cities));
  game.CoalitionAttack.SetValue(attack.Army * attack.Modifier(cities));
  game.CoalitionDefense.SetValue(defense.Army * defense.Modifier(cities));
}

bool DiplomacySystem::CanBeAtCoalition(const CityContext& ctx) { return !Game().IsWorldOpened() || !FightsAlone(ctx); }

bool DiplomacySystem::IsCityNotAtCoalition(const CityContext& city, AttackType attackType) {
  return !city.IsEnemy() || attackType == AttackType::Ambush || Game().CoalitionCityAmount.Value() == 1 ||
         FightsAlone(city);
}

CityContext* DiplomacySystem::GetStrongestCityAtCoalition() {
  CityContext* strongest = nullptr;
  for (CityContext& city : CitiesWhere(IsAtCoalition)) {
    Stats().UpdateCityStats(city);
    // On equal armies the later city wins. With no city at the coalition the result stays null.
    if (!strongest || city.Army.Value() >= strongest->Army.Value()) strongest = &city;
  }
  return strongest;
}

void DiplomacySystem::UpdateCityAttack() {
  if (!Scenario().IsEventStarted(EnemyAttack)) return;
  UpdateCoalitionPower();
  // An attack exactly as strong as the defense goes on. Past this line the flag is set before the
  // event ends, so code that runs at its end can already read it.
  if (Game().CoalitionAttack.Value() >= Game().AllianceDefense.Value()) return;
  Blackboard().EnemyAttackAborted = true;
  Scenario().EndEvent(EnemyAttack);
}

void DiplomacySystem::AbortEnemyAttackOnPlayer(const CityContext& ctx) {
  if (Blackboard().EnemyAttackFromCityId == ctx.Model().Id && Scenario().IsEventStarted(EnemyAttack)) {
    Scenario().AbortEvent(EnemyAttack);
  }
}

}  // namespace halcyon
