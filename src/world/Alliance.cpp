/*
 * Sums up the armies on the player's side. A change of alliance updates the city, then the powers
 * and the menu's texts, and a new ally may complete quests. The alliance's power rests on who is
 * an ally now, while the army of Greece is drawn from fixed lists chosen by the home city.
 */
#include "economy/StatSystem.h"
#include "ports/IScenario.h"
#include "world/CityEffects.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

constexpr std::array AllianceQuests{"DiplomacyAge", "GreeceConquest", "GreeceHegemon", "TradePartners", "UnionGreece"};

// Who stands beside each home city against Persia, apart from those who always do.
struct Muster {
  CityType Home;
  std::array<std::string_view, 2> Neighbours;
  std::string_view IfUnlocked;
};
constexpr Muster Musters[] = {
    {CityType::Culture, {"sparta", "corinth"}, "thebes"},
    {CityType::Mega, {"sparta", "corinth"}, "athens"},
    {CityType::War, {"athens", "thebes"}, "olympia"},
    {CityType::Trade, {"athens", "thebes"}, "sparta"},
};
constexpr std::array AlwaysMustered{"larissa", "knossos", "pella"};
constexpr std::array MusteredIfUnlocked{"dodona", "rhodes", "amphipolis", "halicarnassus"};

float LegionsArmy() {
  // The legions count only while the event's duration is at least 1.
  const bool marching = Scenario().GetEventDuration("RomeLegionsArmy") >= 1;
  return marching ? static_cast<float>(Scenario().GetRomeLegionsArmy()) : 0;
}

}  // namespace

void DiplomacySystem::SetCityAlliance(CityContext& ctx, bool isAlly) {
  // Switched first, since the powers below are summed over the cities whose flag is set. The
  // former value goes on to the effects.
  const bool wasAlly = std::exchange(ctx.IsAlly, isAlly);
  CityEffects::OnAllianceSet(ctx, wasAlly);
  UpdateArmyPowers();
  ctx.NotifySubscribers();

  // Leaving an alliance completes no quest.
  if (!isAlly) return;
  for (const char* quest : AllianceQuests) Scenario().TryCompleteEvent(quest, false);
}

void DiplomacySystem::UpdateAlliancePower() {
  GameContext& game = Game();
  float army = LegionsArmy();
  for (const CityContext& ally : CitiesWhere(&CityContext::IsAlly)) {
    // With a modifier of 0.5, an ally's army of 200 adds 100, or 200 with double help.
    army += game.AllianceHelpArmyMod * (ally.IsDoubleHelp ? 2.0f : 1.0f) * ally.Army.Value();
  }
  // The player's own army, like the legions, counts in full, without the help modifier.
  army += Stats().Army().CurValue.Value();

  // War power scales attack and defense alike: an attack of 1.5 and a war power of 2 give 3.
  const float attack = game.PlayerAttackModifier.Value() * game.PlayerWarPowerModifier.Value();
  const float defense = game.PlayerDefenseModifier.Value() * game.PlayerWarPowerModifier.Value();
  game.AllianceCityAmount.SetValue(CountCities(&CityContext::IsAlly));
  game.AllianceAttackArmy.SetValue(army);
  game.AllianceDefenseArmy.SetValue(army);
  game.AllianceAttackModifier.SetValue(attack);
  game.AllianceDefenseModifier.SetValue(defense);
  game.AllianceAttack.SetValue(army * attack);
  game.AllianceDefense.SetValue(army * defense);
}

void DiplomacySystem::UpdateArmyPowers() {
  UpdateAlliancePower();
  UpdateCoalitionPower();
  // Comes after both powers, so that the texts are updated once the new values are in.
  _menu.UpdatePowerTexts();
}

// Adds plain army values, with no modifiers and no regard to who is an ally.
float DiplomacySystem::CalculateGreeceArmy() const {
  float army = 0;
  const auto add = [&](std::string_view id) { army += RequireCity(id).Army.Value(); };
  const auto addIfUnlocked = [&](std::string_view id) {
    if (RequireCity(id).Unlocked.Value()) add(id);
  };

  for (const Muster& muster : Musters) {
    // One row applies: a Trade home musters athens and thebes, and sparta if unlocked. A home type
    // without a row would add only the common lists below.
    if (muster.Home != Home().CityType) continue;
    std::ranges::for_each(muster.Neighbours, add);
    addIfUnlocked(muster.IfUnlocked);
  }
  std::ranges::for_each(AlwaysMustered, add);
  std::ranges::for_each(MusteredIfUnlocked, addIfUnlocked);
  return army;
}

}  // namespace halcyon
