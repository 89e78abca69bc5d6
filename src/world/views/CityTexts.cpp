/*
 * Turns a city's numbers, icons and yields into text and small views for the screens that show it.
 * CityStatLines builds its five lines through CityStatValueToString, which picks the form and the
 * colour. Two helpers fill a StatIconView given by the caller instead of returning text.
 */
#include "world/views/CityTexts.h"

#include <fmt/format.h>

#include "economy/StatSystem.h"
#include "economy/views/stats/SpecialistTexts.h"
#include "services/Colored.h"
#include "services/IconTags.h"
#include "services/LocalizationSystem.h"
#include "state/Content.h"
#include "world/RegionSystem.h"

namespace halcyon {

std::string Number(float value) { return Texts().ReplaceNumber(value); }

std::string PlusPercent(int percent) { return fmt::format("+{}%", percent); }

std::string IconOf(std::string_view modelId) { return LocalizationSystem::ReplaceTags(ToIconTag(modelId)); }

const Sprite& ShieldOf(const City& city) {
  return city.Id == "rome" && Blackboard().IsRomeFailed ? city.SecondIcon : city.Icon;
}

std::string CityStatValueToString(float value, std::optional<float> growth) {
  const std::string text = growth ? Number(value) + "/" + Texts().ToModifier(*growth) : Texts().ToModifier(value);
  // An empty optional compares as less than any number, so without a growth the value alone
  // decides. A stock of 0 that grows by 5 is still green.
  return LocalizationSystem::ReplaceTags(Colored(ColorWord(value > 0 || growth > 0.0f), text));
}

std::string CityStatLines(const CityContext& city, std::string_view key, bool wholeAmounts) {
  const auto line = [&](std::string_view stat, float value, std::optional<float> growth = std::nullopt) {
    // Only stats with a stock are rounded down, 120.7 to 120; a bare growth keeps its fraction
    // even when whole amounts are asked for.
    const float shown = growth && wholeAmounts ? std::floor(value) : value;
    return Text(key, ToIconTag(stat), Texts().GetStatName(stat), CityStatValueToString(shown, growth));
  };
  return fmt::format(
      "{}\n{}\n{}\n{}\n{}", line(StatIds::Population, city.Population.Value(), city.PopulationGrowthTotal()),
      line(StatIds::Production, city.ProductionGrowthTotal()), line(StatIds::Culture, city.CultureGrowthTotal()),
      line(StatIds::Army, city.Army.Value(), city.ArmyGrowthTotal()), line(StatIds::Gold, city.GoldGrowthTotal()));
}

std::string GetColonyBonusIconTags(const Region& region) {
  const RecordList<Stat>& stats = region.Landscape->ColonyBonus;
  // Each landscape must list at least two bonus stats, as at() throws otherwise.
  return IconOf(stats.at(0)->Id) + " " + IconOf(stats.at(1)->Id);
}

void SetColonyBonusText(const CityContext& city, CityType type, StatIconView& view) {
  const ColonyYield yield = RegionSystem::GetColonyYield(city, type);
  if (!yield.Stat) return;
  view.Setup(yield.Stat->LowResolutionIcon, Texts().ToModifier(yield.Amount), StatIconView::Alignment::Center);
}

void ShowSpecialists(SpecialStat kind, StatIconView& view) {
  // Each kind passed in needs a record in Specialists.
  view.Setup(FindById(Records().Specialists, SpecialistId(kind))->LowResolutionIcon,
             Number(static_cast<float>(Stats().GetSpecialist(kind).Value())), StatIconView::Alignment::Center);
  view.SetupTooltip(kind);
}

}  // namespace halcyon
