/*
 * Adds and takes back the bonuses that a city gives for alliance, trade and war. Each handler
 * looks up the city's terms by its id, then adds the effect with +1 or removes it with -1. Three
 * lock flags on the city are the memory between calls: a set flag tells later handlers that the
 * effect is already in force. OnUnlocked has to come before the other handlers, because it sets
 * the flags of the permanent bonuses.
 */
#include "world/CityEffects.h"

#include <algorithm>

#include "economy/EffectSystem.h"

namespace halcyon::CityEffects {
namespace {

// Kept: from the first alliance or route on, whatever becomes of it. Permanent: from the city's appearance on.
enum class Union { WhileAllied, Kept, UntilFirstBreak };
enum class Trade { WhileTrading, Kept, Permanent };
// No war effect is taken back here, so victories add up: three won raids on troy add its effect
// three times.
enum class War { EveryVictory, EveryRaid, EveryInvasion, Permanent };

struct Terms {
  std::string_view CityId;
  Union OfUnion = Union::WhileAllied;
  Trade OfTrade = Trade::WhileTrading;
  War OfWar = War::EveryVictory;
};

// clang-format off
constexpr Terms SpecialTerms[] = {
    {"athens",  Union::Kept,            Trade::Permanent,    War::EveryVictory},
    {"corinth", Union::WhileAllied,     Trade::Permanent,    War::Permanent},
    {"messina", Union::Kept,            Trade::WhileTrading, War::EveryVictory},
    {"knossos", Union::WhileAllied,     Trade::WhileTrading, War::Permanent},
    {"larissa", Union::WhileAllied,     Trade::Permanent,    War::Permanent},
    {"pella",   Union::WhileAllied,     Trade::Permanent,    War::EveryRaid},
    {"rhodes",  Union::WhileAllied,     Trade::Permanent,    War::EveryRaid},
    {"ephesus", Union::UntilFirstBreak, Trade::WhileTrading, War::Permanent},
    {"troy",    Union::Kept,            Trade::Permanent,    War::EveryRaid},
    {"miletus", Union::WhileAllied,     Trade::Permanent,    War::EveryRaid},
    {"olympia", Union::WhileAllied,     Trade::Permanent,    War::Permanent},
    {"rome",    Union::WhileAllied,     Trade::Permanent,    War::Permanent},
    {"cologne", Union::WhileAllied,     Trade::Permanent,    War::Permanent},
    {"paris",   Union::Kept,            Trade::WhileTrading, War::EveryInvasion},
    {"london",  Union::WhileAllied,     Trade::WhileTrading, War::Permanent},
    {"attila",  Union::WhileAllied,     Trade::WhileTrading, War::EveryRaid},
    {"mecca",   Union::Kept,            Trade::Kept,         War::EveryVictory},
    {"cordoba", Union::Kept,            Trade::WhileTrading, War::EveryVictory},
};
// clang-format on

Terms TermsOf(const CityContext& city) {
  const auto* terms = std::ranges::find(SpecialTerms, city.Model().Id, &Terms::CityId);
  // A city without a row gets the defaults of Terms: bonuses that last while allied or trading,
  // and a war effect for each victory.
  return terms == std::end(SpecialTerms) ? Terms{} : *terms;
}

void Apply(const Effect& effect) { Effects().ApplyEffect(effect, +1); }
void Revert(const Effect& effect) { Effects().ApplyEffect(effect, -1); }

void ApplyAndLock(const Effect& effect, bool& locked) {
  locked = true;
  Apply(effect);
}

// Permanent also ends at the final true. OnDefeated keeps it from paying twice by testing the lock
// first.
bool Rewards(War terms, AttackType attackType) {
  if (terms == War::EveryRaid) return IsRaid(attackType);
  if (terms == War::EveryInvasion) return attackType == AttackType::Invade;
  return true;
}

}  // namespace

void OnUnlocked(CityContext& city) {
  const Terms terms = TermsOf(city);
  if (terms.OfTrade == Trade::Permanent) ApplyAndLock(city.Model().TradeEffect, city.TradeBonusLocked);
  if (terms.OfWar == War::Permanent) ApplyAndLock(city.Model().AtWarEffect, city.AtWarBonusLocked);
  // This effect is in force before any alliance exists. Its lock means that the break has not
  // happened yet.
  if (terms.OfUnion == Union::UntilFirstBreak) ApplyAndLock(city.Model().UnionEffect, city.UnionBonusLocked);
}

void OnAllianceSet(CityContext& city, bool wasAlly) {
  const Effect& effect = city.Model().UnionEffect;
  switch (TermsOf(city).OfUnion) {
    case Union::WhileAllied:
      // Both tests need a real change of state, so setting the same alliance twice neither doubles
      // the effect nor removes it twice.
      if (city.IsAlly && !wasAlly) Apply(effect);
      if (wasAlly && !city.IsAlly) Revert(effect);
      break;
    case Union::Kept:
      if (city.IsAlly && !city.UnionBonusLocked) ApplyAndLock(effect, city.UnionBonusLocked);
      break;
    case Union::UntilFirstBreak:
      // The exchange clears the flag while reading it, so the effect is reverted once and a later
      // alliance does not bring it back.
      if (!city.IsAlly && std::exchange(city.UnionBonusLocked, false)) Revert(effect);
      break;
  }
}

void OnRouteOpened(CityContext& city) {
  if (city.TradeBonusLocked) return;
  // Under Kept the first route sets the flag, so closing leaves the effect and reopening stops at
  // the line above. Under WhileTrading the flag stays false, and each opening must be matched by
  // one closing.
  city.TradeBonusLocked = TermsOf(city).OfTrade == Trade::Kept;
  Apply(city.Model().TradeEffect);
}

void OnRouteClosed(CityContext& city) {
  if (!city.TradeBonusLocked) Revert(city.Model().TradeEffect);
}

void OnDefeated(CityContext& city, AttackType attackType) {
  if (!city.AtWarBonusLocked && Rewards(TermsOf(city).OfWar, attackType)) Apply(city.Model().AtWarEffect);
}

}  // namespace halcyon::CityEffects
