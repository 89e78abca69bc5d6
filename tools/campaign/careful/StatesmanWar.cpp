#include "Statesman.h"
#include "StatesmanDesk.h"
#include "economy/StatSystem.h"
#include "world/DiplomacySystem.h"
#include "world/WarOrders.h"
#include "world/views/diplomacy/DiplomacyMenu.h"

namespace halcyon::campaign {
namespace {

// An attack is made only with this many times the strength that it needs: the winner loses a share of its men as
// large as the loser's strength is of its own.
constexpr float Margin = 2;
// What an ambush leaves of the defenders.
constexpr float AmbushSurvivors = 0.25f;

float Strength() { return Game().AllianceAttack.Value(); }

// The soldiers that the army would need for this strength, at the attack's present modifiers.
float SoldiersFor(float strength) {
  const GameContext& game = Game();
  const float perSoldier = Share(game.AllianceAttack.Value(), game.AllianceAttackArmy.Value());
  return perSoldier > 0 ? strength / perSoldier : 0;
}

bool CanBeTaken(CityContext& city) {
  const WarOrders orders(city);
  return !city.IsAlly && !orders.IsOutOfReach() && city.ConquerLevel.Value() < DiplomacySystem::ConqueredLevel;
}

}  // namespace

// A war half fought comes first, then a city already at war, then the weakest.
CityContext* WarTarget(DiplomacyMenu& menu, Manner way) {
  if (way != Manner::Conquering) return nullptr;
  CityContext* target = nullptr;
  const auto rank = [](CityContext& city) {
    return std::tuple(-city.ConquerLevel.Value(), !city.IsEnemy(), WarOrders(city).PowerNeeded(AttackType::Invade));
  };
  for (CityContext* city : Independents(menu)) {
    if (CanBeTaken(*city) && (!target || rank(*city) < rank(*target))) target = city;
  }
  return target;
}

void Statesman::Conquer(Table& table, DiplomacyMenu& menu) {
  for (CityContext* target = WarTarget(menu, _plan.Way); target; target = WarTarget(menu, _plan.Way)) {
    const WarOrders orders(*target);
    const auto needed = [&](AttackType attack) { return Margin * static_cast<float>(orders.PowerNeeded(attack)); };
    _plan.ArmyWanted = std::max(_plan.ArmyWanted, SoldiersFor(needed(AttackType::Invade) * AmbushSurvivors));
    if (Game().Generals.Value() <= 0 || !Turn(table, menu, *target, *menu.warButton())) return;

    CityWarOption& war = *menu.war();
    const int generals = Game().Generals.Value();
    if (orders.CanInvade() && Strength() >= needed(AttackType::Invade)) {
      if (!Order(table, *war.invade()->button())) return;
    } else if (orders.CanAmbush() && target->Army.Value() > 0 && Strength() >= needed(AttackType::Ambush) &&
               Strength() >= needed(AttackType::Invade) * AmbushSurvivors) {
      // Most of the defenders fall asleep in the ambush, and the next invasion meets the rest.
      if (!Order(table, *war.ambush()->button())) return;
    } else {
      return;
    }
    // A battle turned back spends no general, and would only be offered again.
    if (Game().Generals.Value() >= generals) return;
  }
}

}  // namespace halcyon::campaign
