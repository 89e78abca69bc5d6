/*
 * Draws one city of the list in one of three states: unexplored, explored without a route, or
 * trading. The constructor sets the shield and attaches the city; UpdateState then rewrites the
 * controls from the context. The explored states go through UpdateTradeIcons, which fills the
 * class, trade and status controls.
 */
#include "world/views/diplomacy/CityCardView.h"

#include "services/IconTags.h"
#include "services/LocalizationSystem.h"
#include "world/views/CityTexts.h"
#include "world/views/diplomacy/RelationTexts.h"

namespace halcyon {
namespace {

const Sprite CityLocked{"icons/padlock"};
const Sprite CityCanTrade{"icons/olive"};
const Sprite CityAtWar{"icons/crossed-swords"};
const Sprite CityTrading{"icons/amphora"};

}  // namespace

// The shield is known from the start, so that the list's pictures are read behind the loading screen.
CityCardView::CityCardView(Node* parent, CityContext& city) : Node(parent), ContextView(this) {
  _icon.SetSprite(ShieldOf(city.Model()));
  _icon.SetGrey(!city.Explored.Value());
  Attach(city);
}

void CityCardView::UpdateState() {
  const CityContext& city = *GetContext();
  SetActive(city.Unlocked.Value() && city.Enabled.Value());
  // A hidden card skips the text work below.
  if (!IsVisible()) return;

  const bool explored = city.Explored.Value();
  _icon.SetSprite(ShieldOf(city.Model()));
  _icon.SetGrey(!explored);
  _background.SetActive(explored);
  _background.SetColor(RelationToColor(city));
  _name.SetText(Texts().GetCityName(city.Model().Id));
  _relation.SetText(RelationToText(city));
  if (explored) return UpdateTradeIcons(city);
  // The class is emptied because an unexplored city must not give away its type or population.
  _cityClass.SetText({});
  _trade.SetText(NotExploredText());
  _statusIcon.SetSprite(CityLocked);
}

void CityCardView::UpdateTradeIcons(const CityContext& city) {
  _cityClass.SetText(Text("city_status", CityTypeToTag(city), Number(city.Population.Value())));
  if (city.TradeType == TradeType::None) {
    const City& record = city.Model();
    _trade.SetText(Text("city_trade_status", ToIconTag(record.ToSell->Id), ToIconTag(record.ToBuy->Id)));
    _statusIcon.SetSprite(city.AtWar ? CityAtWar : CityCanTrade);
    return;
  }
  const std::string goods = ToIconTag(city.TradeStatId);
  const std::string gold = ToIconTag(StatIds::Gold);
  const bool buys = city.TradeType == TradeType::Buy;
  // The first icon is what comes home and the second what goes out: a purchase brings goods for
  // gold, a sale gold for goods.
  _trade.SetText(Text("city_trade_route", buys ? goods : gold, buys ? gold : goods));
  _statusIcon.SetSprite(CityTrading);
}

}  // namespace halcyon
