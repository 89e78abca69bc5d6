/*
 * Fills the panel of a colony, which has two pages in one place: what an upgrade would bring, and
 * the colony's stats. The button flips between them by looking at which one is active.
 */
#include "world/views/regions/ColonyInfoView.h"

#include "economy/StatSystem.h"
#include "services/LocalizationSystem.h"
#include "world/RegionSystem.h"
#include "world/views/CityTexts.h"

namespace halcyon {

ColonyInfoView::ColonyInfoView(Node* parent) : Node(parent) {
  _toggleDetails.OnClick = [this] { ShowStats(!_resourceDetails.IsActive()); };
}

void ColonyInfoView::UpdateColonyInfo(const CityContext& city) {
  _title.SetText(Texts().GetCityName(city.Model().Id));
  _type.SetText(Text("region_colony_type_" + std::to_string(static_cast<int>(city.ColonyType))));
  _people.Setup(Stats().Population().Model().LowResolutionIcon, Number(city.Population.Value()),
                StatIconView::Alignment::Center);
  SetColonyBonusText(city, city.ColonyType, _tribute);

  // An upgrade pays twice: the colony's row shows the added population, the capital's row this
  // gain. The gain may have no stat, and then its row gets no icon.
  const ColonyYield gain = RegionSystem::GetUpgradeGain(city);
  _upgradeInfo.SetText(Text("region_colony_upgrade_info"));
  _colonyUpgrade.Setup(Text("city_type_colony"), IconOf(StatIds::Population),
                       Texts().ToModifier(static_cast<float>(Stats().GetNewCityPopulation())));
  _capitalUpgrade.Setup(Texts().GetCityName(Home().Id), gain.Stat ? IconOf(gain.Stat->Id) : "",
                        Texts().ToModifier(gain.Amount));

  _statsTitle.SetText(Text("diplomacy_city_info_stats_title"));
  _stats.SetText(CityStatLines(city, "city_stat_details_small", /*wholeAmounts=*/false));
  // Each update goes back to the upgrade page, even if the stats were open.
  ShowStats(false);
  SetActive(true);
}

void ColonyInfoView::ShowStats(bool shown) {
  _resourceDetails.SetActive(shown);
  _upgradeDetails.SetActive(!shown);
}

}  // namespace halcyon
