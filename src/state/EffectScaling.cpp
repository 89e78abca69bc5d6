/*
 * Scales the room that a building adds by the city's talent for that building's group, and doubles
 * it for some slots. CorrectedAmount applies this to an effect, looking up the building of its
 * source tag in the running game's home.
 */
#include "state/EffectScaling.h"

#include "state/GameState.h"

namespace halcyon {
namespace {

constexpr int FirstDoubledSlot = 20;
constexpr int LastDoubledSlot = 22;

}  // namespace

float GetCityModTypeReqByBuildType(CityType city, ConstructionGroup group) {
  using Talents = Per<ConstructionGroup, float>;
  // clang-format off
  //                          None  Popul. Food  Sea   Prod. Cult. Gold  Army  Defense
  constexpr Talents War     {{1.0f, 0.8f,  0.8f, 0.7f, 0.9f, 0.5f, 0.7f, 1.2f, 0.5f}};
  constexpr Talents Culture {{1.0f, 1.0f,  1.0f, 0.6f, 0.5f, 0.6f, 0.6f, 0.6f, 1.0f}};
  constexpr Talents Mega    {{1.0f, 1.2f,  1.2f, 0.8f, 0.7f, 0.4f, 0.8f, 0.6f, 1.0f}};
  constexpr Talents Trade   {{1.0f, 1.0f,  1.0f, 1.2f, 0.6f, 0.6f, 1.2f, 1.2f, 1.0f}};
  // clang-format on
  switch (city) {
    case CityType::War: return War[group];
    case CityType::Culture: return Culture[group];
    case CityType::Mega: return Mega[group];
    case CityType::Trade: return Trade[group];
    // A city of type None or Production has no talents, so its amounts stay as they are.
    default: return 1;
  }
}

float CorrectEffect(const GameModel& home, std::string_view srcId, float value) {
  const Construction* building = FindById(home.Constructions, srcId);
  // An id that none of this home's buildings has leaves the value unscaled.
  if (!building) return value;
  const float talent = GetCityModTypeReqByBuildType(home.CityType, building->Group);
  const bool doubled = building->Slot >= FirstDoubledSlot && building->Slot <= LastDoubledSlot;
  // A Food building in slot 21 of a War city turns 40 into 2 * 40 * 0.8 = 64.
  return doubled ? 2 * value * talent : value * talent;
}

int CorrectedAmount(const Effect& effect) {
  if (effect.SourceId.empty()) return effect.Amount;
  // 15 at a talent of 0.7 is 10.5 and becomes 10.
  return SafeFloorToInt(CorrectEffect(Home(), effect.SourceId, static_cast<float>(effect.Amount)));
}

}  // namespace halcyon
