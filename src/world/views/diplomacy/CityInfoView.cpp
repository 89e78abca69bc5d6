/*
 * Writes the selected city's heading; an unexplored city shows its shield and name, but neither
 * type nor relation.
 */
#include "world/views/diplomacy/CityInfoView.h"

#include "services/Colored.h"
#include "services/LocalizationSystem.h"
#include "world/views/CityTexts.h"
#include "world/views/diplomacy/RelationTexts.h"

namespace halcyon {

void CityInfoView::UpdateState() {
  const CityContext& city = *GetContext();
  _icon.SetSprite(ShieldOf(city.Model()));
  _name.SetText(Texts().GetCityName(city.Model().Id));
  _type.SetText("(" + Texts().CityTypeToText(city) + ")");
  _type.SetActive(city.Explored.Value());
  if (!city.Explored.Value()) return _relation.SetText(NotExploredText());

  const std::string temper = RelationToText(city);
  const std::string status = Text("city_relation_status", temper, Number(city.RelationToPlayer));
  // The whole line takes the relation's colour, as HTML because the label's text carries its
  // colour in tags.
  _relation.SetText(Colored(RelationToColor(city).ToHtml(), status + " (" + temper + ")"));
}

}  // namespace halcyon
