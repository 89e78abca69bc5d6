#pragma once

#include <string>
#include <string_view>

#include "state/EffectKey.h"

namespace halcyon {

// One change to the game, read from a text such as "add_capacity_to_location=fields=40=of|farm_1".
// Its parameters land in the fields that suit them; those that its key doesn't take stay zero or empty.
struct Effect {
  static constexpr std::string_view AllLocations = "all";

  // Never fails: see Fault. A number that doesn't parse reads as 0.
  static Effect Parse(std::string_view text);

  // Every effect of a record is valid, or the records would not have loaded.
  bool IsValid() const { return Key != EffectKey::Unsupported && Fault.empty(); }
  bool IsEmpty() const { return KeyName.empty(); }

  // Index as its enumeration: StatModifierType, SpecialStat, FreeSpecialist, StatCategory or TradeType.
  template <typename Enum>
  Enum IndexAs() const {
    return static_cast<Enum>(Index);
  }

  EffectKey Key = EffectKey::Unsupported;
  // The key as it is written: "add_army_limit".
  std::string KeyName;
  // What is wrong with the text, in words.
  std::string Fault;

  // The number, for a key that takes a fraction.
  float Value = 0;
  // The number, for a key that takes a whole one; for a monument, its level.
  int Amount = 0;
  int Index = 0;
  std::string StatId;
  std::string LocationId;
  std::string CityId;
  // The building whose group scales Amount: see CorrectedAmount.
  std::string SourceId;
  // The word "max" follows the value.
  bool RaisesLimit = false;
};

}  // namespace halcyon
