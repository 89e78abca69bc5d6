/*
 * Explains a city's output by listing its stats, the bonuses behind them and its yield as a
 * colony.
 */
#include "world/views/diplomacy/CityStatsAndBonusOption.h"

#include "state/GameState.h"
#include "world/views/CityTexts.h"
#include "world/views/diplomacy/RelationTexts.h"

namespace halcyon {

void CityStatsAndBonusOption::UpdateState() {
  const CityContext& city = City();
  const Region& region = *city.Model().Region;
  _statsTitle.SetText(Text("diplomacy_city_info_stats_title"));
  _stats.SetText(CityStatLines(city, "city_stat_details", /*wholeAmounts=*/true));

  _bonusTitle.SetText(Text("diplomacy_city_info_bonus_title"));
  // This 40% and the colony's 20% are fixed texts; the region's figure is read from the game.
  _cityBonus.Setup(Texts().CityTypeToText(city), LocalizationSystem::ReplaceTags(CityTypeToTag(city)), "+40%");
  _regionBonus.Setup(Texts().GetLandscapeName(region.Landscape->Id), GetColonyBonusIconTags(region),
                     PlusPercent(Game().ExploringColonyBonus.Value()));
  _colonyBonus.Setup(Text("city_type_colony"), IconOf(StatIds::Population), "<color=red>-20%</color>");
  // This must follow Setup, which makes the row active again.
  _colonyBonus.SetActive(city.IsColony());

  _colonyState.SetText(
      Text(city.IsColony() ? "diplomacy_city_info_stats_colony_bonus_1" : "diplomacy_city_info_stats_colony_bonus_2"));
  // The city's own type is passed, so the yield is worked out for cities that are not colonies
  // too.
  SetColonyBonusText(city, city.Model().CityType, _colonyValue);
}

}  // namespace halcyon
