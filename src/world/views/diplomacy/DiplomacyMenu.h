#pragma once

#include "state/WorldRecords.h"
#include "ui/TabButtonView.h"
#include "world/IDiplomacyMenu.h"
#include "world/views/diplomacy/CityCardView.h"
#include "world/views/diplomacy/CityChatsOption.h"
#include "world/views/diplomacy/CityInfoView.h"
#include "world/views/diplomacy/CityStatsAndBonusOption.h"
#include "world/views/diplomacy/CityTradeOption.h"
#include "world/views/diplomacy/CityWarOption.h"

namespace halcyon {

// The list of cities, and four tabs about the selected one.
class DiplomacyMenu : public Node, public IDiplomacyMenu {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, title);
  HALCYON_CONTROL(Label, alliance);
  HALCYON_CONTROL(Label, coalition);
  HALCYON_CONTROL(Button, close);
  HALCYON_LIST(CityCardView, cards);
  // Shown in place of the details while there is no city to select.
  HALCYON_CONTROL(Label, overview);
  HALCYON_CONTROL(Node, details);
  HALCYON_CONTROL(CityInfoView, cityInfo);
  HALCYON_CONTROL(Label, bonusFromCity);
  HALCYON_CONTROL(TabButtonView, chatButton);
  HALCYON_CONTROL(TabButtonView, tradeButton);
  HALCYON_CONTROL(TabButtonView, warButton);
  HALCYON_CONTROL(TabButtonView, statsButton);
  HALCYON_CONTROL(CityChatsOption, chat);
  HALCYON_CONTROL(CityTradeOption, trade);
  HALCYON_CONTROL(CityWarOption, war);
  HALCYON_CONTROL(CityStatsAndBonusOption, stats);
  HALCYON_CONTROL(StatIconView, statLeft);
  HALCYON_CONTROL(StatIconView, statRight);

 public:
  explicit DiplomacyMenu(Node* parent);

  void Show() override;
  void Hide() override { SetActive(false); }
  void RebuildCards() override;
  CityContext* SelectedCity() const override { return _curCity ? _curCity->GetContext() : nullptr; }
  bool IsTabOpen(DiplomacyTab tab) const override { return _tabs.at(static_cast<std::size_t>(tab)).Page->IsActive(); }
  void UpdateStatIcons() override;
  void UpdatePowerTexts() override;

  CityCardView* FindCard(std::string_view cityId) const;

 private:
  struct Tab {
    TabButtonView* Button;
    CityTab* Page;
    // Those who work there, the key that words what the city gives for it, and that effect.
    std::optional<SpecialStat> Specialist;
    std::string_view BonusKey;
    Effect City::*Bonus;
  };

  void ShowDetails(CityCardView& card);
  void HideDetails();
  void ShowTab(CityTab& page);
  void UpdateFreeFleetView();
  static std::string BonusText(const Tab& tab, const CityContext& city);

  const std::array<Tab, 4> _tabs{{
      {&_chatButton, &_chat, SpecialStat::Envoy, "city_bonus_from_alliance", &City::UnionEffect},
      {&_tradeButton, &_trade, SpecialStat::Trader, "city_bonus_from_trade", &City::TradeEffect},
      {&_warButton, &_war, SpecialStat::General, "city_bonus_from_war", &City::AtWarEffect},
      {&_statsButton, &_stats},
  }};
  CityCardView* _curCity = nullptr;
  // Remembered from city to city, and while the menu is closed.
  CityTab* _openTab = &_chat;
};

}  // namespace halcyon
