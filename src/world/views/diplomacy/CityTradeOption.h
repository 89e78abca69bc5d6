#pragma once

#include "platform/controls/Slider.h"
#include "world/views/diplomacy/CityTab.h"
#include "world/views/diplomacy/StatChoiceView.h"

namespace halcyon {

// The traders' tab: a choice of goods until a route runs, and then its ships.
class CityTradeOption : public CityTab {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(CityOptionView, trade);
  HALCYON_CONTROL(CityOptionView, improve);
  HALCYON_CONTROL(CityOptionView, buyCity);
  HALCYON_CONTROL(Label, tradeTitle);
  HALCYON_CONTROL(Label, haveLotText);
  HALCYON_CONTROL(Label, selectTarget);
  HALCYON_CONTROL(Label, buyTitle);
  // The goods to buy, then the same to sell.
  HALCYON_CONTROL(StatChoiceView, targets);
  HALCYON_CONTROL(Label, tradeBuy);
  HALCYON_CONTROL(Label, tradeSell);
  HALCYON_CONTROL(Slider, fleet);
  HALCYON_CONTROL(Label, tradeDetails);

 public:
  explicit CityTradeOption(Node* parent);

 private:
  void Initialize() override;
  void UpdateState() override;
  void UpdateTrade();
  void UpdateFleet();
  void UpdateImprove();
  void UpdateBuyCity();
  void Trade();

  TradeType ChosenType() const;
  const Stat& ChosenGoods() const;

  // The choice of goods lasts while the same city is shown.
  std::string _chosenFor;
};

}  // namespace halcyon
