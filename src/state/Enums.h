#pragma once

#include <cstddef>

#include "core/EnumArray.h"

// Saves and effects store these by number: append, and never reorder.
namespace halcyon {

enum class CityType { None, War, Culture, Mega, Trade, Production };
enum class CityStatus { None, Independent, Colony };
enum class DifficultyLevel { Easy, Normal, Hard };
enum class OpenedMap { None, Greece, World };
enum class SaveType { None, Automatic, Quick, Manual };
enum class FinalResult { Defeat = 1, Victory = 4 };

enum class StatCategory { Population, Production, Culture, Army, Gold };
enum class StatModifierType {
  None,
  FromLocationFields,
  FromLocationHarbor,
  FromLocationCenter,
  FromLocationProduction,
  FromLocationGold,
  FromEvents,
  FromExploring,
  FromDefaults,
  FromLocationCulture,
  FromColony,
  FromTrade,
  FromTradeCost,
  FromTaxes,
  FromLocationArmy,
};
enum class SpecialStat { Scout, Envoy, General, Trader, Settler };
// The kinds of specialist that can arrive for free.
enum class FreeSpecialist { Scout, General, Envoy };
enum class ConstructionGroup { None, Population, Food, Sea, Production, Culture, Gold, Army, Defense };

enum class TradeType { None, Buy, Sell };
// For tables that have no entry for "no trade".
enum class TradeSide { Buy, Sell };

enum class ArmyType { None, Militia, Pro };
enum class BattleType { None, Attack, Defense };
// What an attack on a city is after.
enum class AttackType { None, RaidPopulation, RaidCulture, RaidProduction, RaidGold, Invade, Ambush };
constexpr bool IsRaid(AttackType type) { return type > AttackType::None && type < AttackType::Invade; }

enum class EventType { Neutral, Positive, Negative, Trial, None };
enum class EventQueueMode { None, RunEvent, ShowEvent, ShowResult };
enum class Trial { Dorians, Persians, MarchEastward, Rome, Christians, Scythians, Huns, Plague, Arabs };
enum class TrialOutcome { Undecided = 0, Failed = 2, Won = 3 };
// How the city meets the Persians; the battle charges the Greek cities by it.
enum class PersianTactic { None, BesideAllies, WholeOfGreece, Alone };

// clang-format off
template <typename Enum> extern const Enum LastOf;
template <> inline constexpr auto LastOf<CityType> = CityType::Production;
template <> inline constexpr auto LastOf<CityStatus> = CityStatus::Colony;
template <> inline constexpr auto LastOf<DifficultyLevel> = DifficultyLevel::Hard;
template <> inline constexpr auto LastOf<OpenedMap> = OpenedMap::World;
template <> inline constexpr auto LastOf<SaveType> = SaveType::Manual;
template <> inline constexpr auto LastOf<StatCategory> = StatCategory::Gold;
template <> inline constexpr auto LastOf<StatModifierType> = StatModifierType::FromLocationArmy;
template <> inline constexpr auto LastOf<SpecialStat> = SpecialStat::Settler;
template <> inline constexpr auto LastOf<FreeSpecialist> = FreeSpecialist::Envoy;
template <> inline constexpr auto LastOf<ConstructionGroup> = ConstructionGroup::Defense;
template <> inline constexpr auto LastOf<TradeType> = TradeType::Sell;
template <> inline constexpr auto LastOf<TradeSide> = TradeSide::Sell;
template <> inline constexpr auto LastOf<ArmyType> = ArmyType::Pro;
template <> inline constexpr auto LastOf<AttackType> = AttackType::Ambush;
template <> inline constexpr auto LastOf<EventType> = EventType::None;
template <> inline constexpr auto LastOf<EventQueueMode> = EventQueueMode::ShowResult;
template <> inline constexpr auto LastOf<Trial> = Trial::Arabs;
template <> inline constexpr auto LastOf<TrialOutcome> = TrialOutcome::Won;
template <> inline constexpr auto LastOf<PersianTactic> = PersianTactic::Alone;
// clang-format on

template <typename Enum>
inline constexpr std::size_t CountOf = static_cast<std::size_t>(LastOf<Enum>) + 1;

// Whether a number from outside the program is within the enumeration.
template <typename Enum>
constexpr bool IsInRange(int number) {
  return number >= 0 && number <= static_cast<int>(LastOf<Enum>);
}

// A table with an entry for every value.
template <typename Enum, typename T>
using Per = EnumArray<Enum, T, CountOf<Enum>>;

// for (const SpecialStat kind : AllOf<SpecialStat>())
template <typename Enum>
constexpr auto AllOf() {
  std::array<Enum, CountOf<Enum>> values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<Enum>(i);
  return values;
}

}  // namespace halcyon
