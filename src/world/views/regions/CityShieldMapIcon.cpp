/*
 * Fills a city's map icon from its context.
 */
#include "world/views/regions/CityShieldMapIcon.h"

#include "services/LocalizationSystem.h"
#include "state/GameState.h"
#include "world/views/CityTexts.h"

namespace halcyon {

void CityShieldMapIcon::Show(const CityContext& city) {
  const City& record = city.Model();
  const bool isHome = record.Id == Home().Id;
  // Only the home city can move; it then takes BizantiaPos and the banner instead of its shield.
  const bool hasMoved = isHome && Game().IsBizantia.Value();
  const Point center = hasMoved ? Home().BizantiaPos : record.RegionPos;

  _icon.SetSprite(city.IsColony() || hasMoved ? Game().CityBanner() : ShieldOf(record));
  _name.SetText(Texts().GetCityName(record.Id));
  Assign(_center, QPointF(center.X, center.Y));
  Assign(_nameOffset, QPointF(record.NameOffset.X, record.NameOffset.Y));
  Assign(_own, isHome || city.IsColony());
  // An independent city must be explored as well as unlocked; for any other status, unlocked is
  // enough.
  SetActive(city.Unlocked.Value() && (city.Status != CityStatus::Independent || city.Explored.Value()));
}

}  // namespace halcyon
