/*
 * Runs the list of city cards and the tabs about the selected city. A click on a card leads to
 * ShowDetails, which moves the selection, refreshes the city's stats and calls UpdateStatIcons;
 * that locks the tab buttons to suit the city and picks a page for ShowTab. The selected card and
 * the open page are kept in fields, so Show can return to them after the menu was closed.
 */
#include "world/views/diplomacy/DiplomacyMenu.h"

#include "economy/StatSystem.h"
#include "ports/ITutorial.h"
#include "services/Colored.h"
#include "world/DiplomacySystem.h"
#include "world/TradeOrders.h"
#include "world/views/CityTexts.h"
#include "world/views/diplomacy/RelationTexts.h"

namespace halcyon {
namespace {

// Some cities give an effect once and for good, and no order of the player's adds to it.
bool IsInForce(const CityContext& city, Effect City::*bonus) {
  if (bonus == &City::UnionEffect) return city.UnionBonusLocked;
  return bonus == &City::TradeEffect ? city.TradeBonusLocked : city.AtWarBonusLocked;
}

}  // namespace

DiplomacyMenu::DiplomacyMenu(Node* parent) : Node(parent) {
  MakeModal(Layer::Menu);
  for (const Tab& tab : _tabs) tab.Button->button()->OnClick = [this, page = tab.Page] { ShowTab(*page); };
}

void DiplomacyMenu::RebuildCards() {
  // Cleared before the cards are destroyed, since it points to one of them and ShowDetails would
  // deselect it later.
  _curCity = nullptr;
  _openTab = &_chat;
  HideDetails();
  _cards.DestroyChildren();
  for (CityContext& city : Diplomacy().Contexts()) {
    CityCardView& card = _cards.Add(city);
    card.button()->OnClick = [this, &card] { ShowDetails(card); };
  }
}

void DiplomacyMenu::Show() {
  _title.SetText(Text("common_diplomacy_menu_title"));
  _overview.SetText(Text("diplomacy_select_city"));
  // Activated before a card is selected, because UpdateStatIcons does nothing while the menu is
  // invisible.
  SetActive(true);

  // The earlier selection wins; without one, the first card with an enabled city is taken. The
  // loop goes on after a match, as it also marks each card dirty.
  CityCardView* target = _curCity;
  for (CityCardView& card : _cards.All()) {
    card.MarkDirty();
    if (!target && card.GetContext()->Enabled.Value()) target = &card;
  }
  if (target) ShowDetails(*target);
  Diplomacy().UpdateArmyPowers();
}

CityCardView* DiplomacyMenu::FindCard(std::string_view cityId) const {
  for (CityCardView& card : _cards.All()) {
    if (card.GetContext()->Model().Id == cityId) return &card;
  }
  return nullptr;
}

void DiplomacyMenu::ShowDetails(CityCardView& card) {
  // Deselecting comes first, so that a click on the current card leaves it selected.
  if (_curCity) _curCity->SetSelected(false);
  _curCity = &card;
  card.SetSelected(true);

  Stats().UpdateCityStats(*SelectedCity());
  _cityInfo.Attach(*SelectedCity());
  _details.SetActive(true);
  _overview.SetActive(false);
  UpdateStatIcons();
}

void DiplomacyMenu::HideDetails() {
  _details.SetActive(false);
  _overview.SetActive(true);
  for (const Tab& tab : _tabs) {
    tab.Page->Hide();
    tab.Button->SetLocked(true);
  }
}

void DiplomacyMenu::UpdateStatIcons() {
  const CityContext* city = SelectedCity();
  if (!city || !IsVisible()) return;

  const bool locked = !city->Explored.Value();
  for (const Tab& tab : _tabs) {
    const bool isForForeigners = tab.Page == &_chat || tab.Page == &_war;
    tab.Button->SetLocked(locked || (isForForeigners && city->IsColony()));
    tab.Button->SetCounter(tab.Specialist ? Stats().GetSpecialist(*tab.Specialist).Value() : 0);
  }
  if (locked) return ShowTab(_chat);
  // A colony has no use for the chat and war pages, so anything but the stats page becomes trade.
  // ShowTab stores the page it is given: going from the war tab to a colony opens trade, and trade
  // stays open for the next explored city.
  ShowTab(city->IsColony() && _openTab != &_stats ? _trade : *_openTab);
}

// Needs a selected city, as it is dereferenced at once, and a page listed in _tabs, as the search
// below has to find it.
void DiplomacyMenu::ShowTab(CityTab& page) {
  CityContext& city = *SelectedCity();
  _openTab = &page;
  for (const Tab& tab : _tabs) {
    tab.Button->SetPressed(tab.Page == &page);
    if (tab.Page != &page) tab.Page->Hide();
  }
  page.Show(city);

  const Tab& tab = *std::ranges::find(_tabs, &page, &Tab::Page);
  _bonusFromCity.SetText(city.Explored.Value() ? BonusText(tab, city) : NotExploredText());
  _statLeft.SetActive(tab.Specialist.has_value());
  if (tab.Specialist) ShowSpecialists(*tab.Specialist, _statLeft);
  _statRight.SetActive(&page == &_trade);
  if (&page == &_trade) UpdateFreeFleetView();
  Tutorial().UpdateDiplomacyMenuHints();
}

std::string DiplomacyMenu::BonusText(const Tab& tab, const CityContext& city) {
  const City& record = city.Model();
  // The stats tab leaves Bonus out of its initializer, which makes it null; the city's own
  // description stands in.
  if (!tab.Bonus) return LocalizationSystem::ReplaceTags(Colored(ColorWord(true), Text(record.DescriptionId)));
  const std::string text = Text(tab.BonusKey, Texts().ConvertEffects({&(record.*tab.Bonus), 1}));
  return IsInForce(city, tab.Bonus) ? text + " " + Text("city_bonus_in_force") : text;
}

void DiplomacyMenu::UpdateFreeFleetView() {
  const StatContext& fleet = Stats().Fleet();
  // The fleet is rounded down, so 7.8 ships count as 7.
  _statRight.Setup(fleet.Model().LowResolutionIcon,
                   Number(static_cast<float>(TradeOrders::FreeShips())) + "/" +
                       Texts().ReplaceNumberTruncated(std::floor(fleet.CurValue.Value())),
                   StatIconView::Alignment::Center);
}

void DiplomacyMenu::UpdatePowerTexts() {
  if (!IsVisible()) return;
  const GameContext& game = Game();
  _alliance.SetText(
      Text("diplomacy_alliance_stats", Number(game.AllianceAttack.Value()), Number(game.AllianceDefense.Value())));
  _coalition.SetText(
      Text("diplomacy_coalition_stats", Number(game.CoalitionAttack.Value()), Number(game.CoalitionDefense.Value())));
}

}  // namespace halcyon
