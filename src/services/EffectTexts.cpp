/*
 * Puts game effects into words for LocalizationSystem. EffectWords looks at an effect's key and
 * returns a Wording: the ending of the text's key and the arguments for its placeholders.
 * ConvertEffects joins a whole list using InList and keys of its own, while ConvertEffect words
 * one effect with InParadigm under a key from the caller. Both look the text up through GetWith,
 * so the order of arguments here must match the placeholders in the tables of every language.
 */
#include <fmt/format.h>

#include "platform/Log.h"
#include "services/IconTags.h"
#include "services/LocalizationSystem.h"
#include "state/EffectScaling.h"
#include "state/GameState.h"

namespace halcyon {
namespace {

constexpr char NoEffectText[] = "NOT IMPLEMENTED";
constexpr float PhilosopherStoneCulture = 50'000;

// How an effect is put into words: what follows the text's key, and what fills its placeholders.
struct Wording {
  // Appended to the key as it is, so it carries its own underscore or is empty.
  std::string Variant;
  std::vector<FormatArgument> Arguments;
};

Wording With(const auto&... arguments) { return {"", {arguments...}}; }
// Variant("center", ...) gives "_center", and a number works too: Variant(3) gives "_3". With
// leaves the key unchanged.
Wording Variant(const auto& variant, const auto&... arguments) { return {fmt::format("_{}", variant), {arguments...}}; }

// The figures and names that the texts of one effect are made of.
class EffectWords {
 public:
  // Both are held by reference, so this object must not outlive the effect; the callers use it
  // within one expression.
  EffectWords(const LocalizationSystem& texts, const Effect& effect) : _texts(texts), _effect(effect) {}

  // Nothing for an effect that goes without saying.
  std::optional<Wording> InList() const;
  std::optional<Wording> InParadigm() const;

 private:
  std::string Number(auto number) const { return _texts.ReplaceNumber(static_cast<float>(number)); }
  std::string Signed(auto number) const { return _texts.ToModifier(static_cast<float>(number)); }
  // Effects hold shares, so 0.25 is shown as 25. The percent sign, if wanted, has to come from the
  // text.
  std::string Percent() const { return Number(_effect.Value * 100); }
  std::string SignedPercent() const { return Signed(_effect.Value * 100); }
  // Before a game there is no city to correct it for.
  std::string Capacity() const { return Number(GameState::Current() ? CorrectedAmount(_effect) : _effect.Amount); }
  std::string Icon() const { return ToIconTag(_effect.StatId); }
  std::string Workers() const { return Activity(_effect.LocationId); }
  // Names the workers by district and by the stat they produce, whereas Workers names them by
  // district alone.
  std::string Worker() const { return Activity(_effect.LocationId + "_" + _effect.StatId); }

  std::string Activity(const std::string& name) const {
    // The city's suffix comes last: with Sparta as home, the temple's Workers are looked up as
    // "location_activity_temple_sparta".
    return _texts.Get("location_activity_" + name + _texts.ModifyWorkerNameByCity(_effect.LocationId));
  }

  // Empty for other sources rather than left out, because the percent that follows must stay
  // argument {1}.
  std::string Source() const {
    const bool explored = _effect.IndexAs<StatModifierType>() == StatModifierType::FromExploring;
    return explored ? _texts.Get("stat_modifier_from_exploring") : "";
  }

  // Buy and Sell use their own number as the key's ending; any other index gets "_3".
  int TradeVariant() const {
    constexpr int BothWays = 3;
    const auto type = _effect.IndexAs<TradeType>();
    return type == TradeType::Buy || type == TradeType::Sell ? _effect.Index : BothWays;
  }

  const LocalizationSystem& _texts;
  const Effect& _effect;
};

// An effect that returns nullopt is skipped by ConvertEffects without a word. A key not named here
// falls to the default, a plain percent, so a new effect whose figure is an amount needs a case of
// its own.
std::optional<Wording> EffectWords::InList() const {
  using enum EffectKey;
  switch (_effect.Key) {
    case Unsupported:
    case AddArmyUpkeepModifier:
    case AddFleetUpkeepModifier: return std::nullopt;

    case EnableCityDoubleHelp:
    case DontChangeRelationsFromRaid:
    case UnlockProArmy:
    // These texts hold no figure; only the key matters.
    case LycurgusLaws: return With();

    case AddPopulationLimit:
    case AddArmyLimit:
    case AddFleetLimit:
    case AddFreeArmyBonus: return With(Capacity());

    case ModifyPopulationLimit:
    case ModifyPlayerWarPower: return With(SignedPercent());

    case AddLimitModifierToStat: return Variant(_effect.StatId, SignedPercent());
    case AddModifierToStat: return Variant(_effect.StatId, Source(), SignedPercent());
    // Has no single stat to name, so the key ends in "_default" where AddModifierToStat would put
    // the stat's id.
    case AddModifierToStatAll: return Variant("default", SignedPercent());
    case AddValueToStat:
    case AddValueToStatFromRaid: return With(Icon(), Number(_effect.Value));

    case UnlockLocation: return With(_texts.Get("location_title_" + _effect.LocationId));
    case AddCapacityToLocation: return With(Capacity(), Workers());
    case AddMaxPopulationModifierToLocation: return With(SignedPercent(), Workers());
    case AddProductivityToLocation: return With(Number(_effect.Value), Worker(), Icon());
    case AddEfficiencyToLocation:
      // The centre has a key of its own but takes the same three arguments.
      return _effect.LocationId == "center" ? Variant("center", Percent(), Worker(), Icon())
                                            : With(Percent(), Worker(), Icon());

    // The index picks the text and the amount goes in as a plain integer, past ReplaceNumber.
    case AddFreeStatEveryTurns: return Variant(_effect.Index, _effect.Amount);
    case SpecialStatTurnMod: return Variant(_effect.Index, Signed(_effect.Amount));
    case UnlockSpecialStat: return Variant(_effect.Index);

    case AddCityTradeBonus: return Variant(TradeVariant(), Percent());
    case AddCityRaidStatModifier: return Variant(_effect.Index, Percent());
    // The figure is the game's own growth rate; the effect's value is not read.
    case EnableCityRelationsGrowth: return With(Signed(GameState::RELATION_GROWING_RATE));
    case AddRelationToAll:
    case AddRelationToAllFromRaid: return With(Signed(_effect.Value));
    case OratoryChatOption: return With(_effect.Value);

    case PhilosopherStone: return With(Number(PhilosopherStoneCulture));
    case AthensMonument:
    case AphroditeMonument:
    // The amount counts from 1, so 1 reads the first entry. Zero or an amount beyond the table
    // makes at() throw. The three monuments share this table.
    case AresMonument: return With(Number(GameState::ATHENS_MONUMENT_GOLD.at(_effect.Amount - 1)));

    // All the others change one figure by a share.
    default: return With(Percent());
  }
}

// Here nullopt does not hide the effect: ConvertEffect then returns the caller's key untranslated.
// The army and fleet upkeep modifiers, left out of lists, are worded here.
std::optional<Wording> EffectWords::InParadigm() const {
  using enum EffectKey;
  switch (_effect.Key) {
    case ModifyPopulationLimit:
    case AddMaxPopulationModifierToLocation:
    case AddEfficiencyToLocation:
    case ModifyPlayerWarPower:
    case AddArmyFromBuyMod:
    case AddGoldFromBuyMod:
    case AddFleetUpkeepModifier:
    case AddArmyUpkeepModifier:
    case AddFoodConsumptionMod: return With(SignedPercent());

    case AddPopulationLimit: return With(Capacity());
    case AddBankModifier: return With(Percent());
    case AddLimitModifierToStat: return Variant(_effect.StatId, SignedPercent());
    // Unlike in InList the key gets no stat ending, so the caller's key must tell the stats apart.
    case AddModifierToStat: return With(Source(), SignedPercent());
    default: return std::nullopt;
  }
}

}  // namespace

// An empty span gives an empty text. A single empty effect replaces the whole result, including
// sentences already made, with the placeholder text.
std::string LocalizationSystem::ConvertEffects(std::span<const Effect> effects) const {
  std::vector<std::string> sentences;
  for (const Effect& effect : effects) {
    if (effect.IsEmpty()) {
      Log::Error(fmt::format("Effect is missing, '{}'", effects.front().KeyName));
      return NoEffectText;
    }
    const auto wording = EffectWords(*this, effect).InList();
    if (!wording) continue;

    // A key that is not in the table comes back as itself and so shows up in the list. A text left
    // empty in the table is dropped, which avoids a stray "; ".
    std::string sentence = GetWith("effect_" + effect.KeyName + wording->Variant, wording->Arguments);
    if (!sentence.empty()) sentences.push_back(std::move(sentence));
  }
  return fmt::to_string(fmt::join(sentences, "; "));
}

std::string LocalizationSystem::ConvertEffect(std::string_view key, const Effect& value) const {
  if (value.IsEmpty()) {
    Log::Error(fmt::format("Effect is missing, key:'{}'", key));
    return NoEffectText;
  }
  // The caller's key stands where ConvertEffects would build "effect_" and the effect's name.
  const auto wording = EffectWords(*this, value).InParadigm();
  return wording ? GetWith(std::string(key) + wording->Variant, wording->Arguments) : std::string(key);
}

}  // namespace halcyon
