#include "shell/views/TutorialTargets.h"

#include "economy/ConstructionSystem.h"
#include "economy/LocationSystem.h"
#include "economy/StatSystem.h"
#include "economy/TechSystem.h"
#include "shell/TutorialSystem.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

constexpr std::string_view Drill = "training_1";

StatView* LineOf(HudView& hud, const StatContext& stat) {
  for (StatView& line : hud.stats()->lines()->All()) {
    if (line.GetContext() == &stat) return &line;
  }
  return nullptr;
}

Node* RegionName(RegionMenu& menu, std::string_view regionId) {
  for (RegionView& region : menu.regions()->All()) {
    if (region.GetContext() && region.GetContext()->Model().Id == regionId) return region.name();
  }
  return nullptr;
}

// Its button, since the lines that lead to a cell know the cell too.
Node* CellOf(const TreeMenu& menu, std::string_view levelId) {
  TreeCell* cell = menu.FindCell(levelId);
  return cell ? cell->button() : nullptr;
}

// The first tab, other than the open one, on which something can be done that the tutorial has not yet shown.
Node* TabWithAction(DiplomacyMenu& menu) {
  using T = TutorialSystem;
  const DiplomacySystem& diplomacy = halcyon::Diplomacy();
  const auto untaught = [](int hint) { return !TutorialHints().IsAchieved(hint); };
  if (untaught(T::SEND_GIFT) && diplomacy.CanSendGift() && !diplomacy.ChatSelected()) return menu.chatButton();
  if (untaught(T::TRADE) && diplomacy.CanTrade() && !diplomacy.TradeSelected()) return menu.tradeButton();
  if (untaught(T::RAID) && diplomacy.CanRaid() && !diplomacy.WarSelected()) return menu.warButton();
  return nullptr;
}

}  // namespace

bool TutorialTargets::MenuOpen() const {
  return Techs.IsActive() || Constructions.IsActive() || Regions.IsActive() || Diplomacy.IsActive() ||
         Overview.IsActive();
}

Node* TutorialTargets::For(int hint) const {
  using T = TutorialSystem;
  switch (hint) {
    case T::ADD_FOOD_SLIDER:
      if (LocationView* fields = City.FindLocation("fields")) return fields->slider();
      return nullptr;
    // The city's hunger and its full homes and barracks only tell; over a menu they would lie on its cards.
    case T::POPULATION_FALLS:
    case T::POPULATION_FULL:
    case T::POPULATION_SLOW: return MenuOpen() ? nullptr : LineOf(Hud, Stats().Population());
    case T::FIRST_QUEST: return Events.icons()->Count() > 0 ? &Events.icons()->At(0) : nullptr;
    // Over a menu the cloud would hide that menu's own orders, and the turn is ended from the city.
    case T::END_TURN_BUTTON: return MenuOpen() ? nullptr : Hud.endTurn()->button();
    case T::NEW_RESEARCHES:
    case T::DORIAN_TECHS: return Hud.showTechs();
    case T::NEW_CONSTRUCTIONS: return Hud.showConstructions();
    case T::NEW_REGIONS: return Hud.showDiplomacy();
    case T::NEW_CITIES: return Hud.showRegions();
    case T::TECHS_SELECT_1: return CellOf(Techs, "clay_1");
    case T::TECHS_SELECT_2: return CellOf(Techs, "farming_1");
    case T::TECHS_SELECT_3: return CellOf(Techs, "breeding_1");
    case T::TECHS_RESEARCH: return Techs.action();
    case T::SELECT_REGION_1:
    case T::SELECT_REGION_4: return RegionName(Regions, "peloponnese");
    case T::SELECT_REGION_2:
    case T::SELECT_REGION_3: return RegionName(Regions, "middle_greece");
    case T::EXPLORE_REGION:
    case T::COLONIZE_REGION: return Regions.info()->action();
    case T::CONSTR_SELECT:
      return CellOf(Constructions, halcyon::Constructions().CanBuildConstruction("houses_1") ? "houses_1" : "farm_1");
    case T::CONSTR_BUILD: return Constructions.action();
    case T::DORIAN_ARMY:
    case T::ARMY_LIMIT: {
      // The Barracks' slider is what trains soldiers, and a cloud under the army's figure would lie on its plaque.
      LocationView* barracks = City.FindLocation(LocationIds::Barracks);
      if (barracks && barracks->IsVisible() && !MenuOpen()) return barracks->slider();
      if (hint == T::ARMY_LIMIT && MenuOpen()) return nullptr;
      return LineOf(Hud, Stats().Army());
    }
    case T::DORIAN_RESEARCH: {
      // A locked card does nothing when touched, so the cloud leads along what Drill needs.
      const TechContext* step = halcyon::Techs().NextStepTowards(Drill);
      return CellOf(Techs, step ? step->Model().Id : Drill);
    }
    case T::SELECT_CITY:
      if (CityContext* city = Diplomacy.SelectedCity()) return Diplomacy.FindCard(city->Model().Id);
      return nullptr;
    case T::SELECT_OPTION: return TabWithAction(Diplomacy);
    case T::SEND_GIFT: return Diplomacy.chat()->gifts()->button();
    case T::TRADE: return Diplomacy.trade()->trade()->button();
    case T::RAID: return Diplomacy.war()->raid()->button();
    default: return nullptr;
  }
}

}  // namespace halcyon
