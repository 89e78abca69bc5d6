/*
 * Writes the turn, the year and the counters on the bars from the state of the game.
 * UpdateCounters renews all four counters, while UpdateState renews the banner and the two that
 * count specialists. UpdateEndTurnText stands apart and is called by neither.
 */
#include "shell/views/HudView.h"

#include "economy/ConstructionSystem.h"
#include "economy/TechSystem.h"
#include "shell/Calendar.h"
#include "ui/RichTextExtension.h"
#include "world/RegionSystem.h"

namespace halcyon {
namespace {

// Only the turn equal to YearZeroTurn gets the key of year zero; one less is before, one more is
// after.
const char* EraKey(int turn) {
  if (turn == YearZeroTurn) return "common_year_zero";
  return turn < YearZeroTurn ? "common_year_before" : "common_year_after";
}

}  // namespace

HudView::HudView(Node* parent) : Node(parent), ContextView(this) {
  SetLayer(Layer::Hud);
  RichTextExtension::Translate(*_showTechs.title(), "hud_research");
  RichTextExtension::Translate(*_showConstructions.title(), "hud_buildings");
  RichTextExtension::Translate(*_showRegions.title(), "hud_regions");
  RichTextExtension::Translate(*_showDiplomacy.title(), "hud_diplomacy");
  RichTextExtension::Translate(*_showOverview.title(), "hud_overview");
}

void HudView::UpdateEndTurnText() {
  _endTurn.SetTitle(Text("common_end_turn_title", Game().TurnUnscaled()));
  // The era comes from Turn, not from the year written next to it.
  _endTurnValue.SetText(std::to_string(Game().Year.Value()) + " " + Text(EraKey(Game().Turn.Value())));
}

void HudView::UpdateCounters() {
  _showTechs.SetCounter(Techs().CanResearchCount());
  _showConstructions.SetCounter(Constructions().CanBuildConstructions());
  UpdateSpecialistCounters();
}

void HudView::UpdateState() {
  _banner.SetSprite(Game().CityBanner());
  // These buttons stay in sight over the menus in which the specialists are spent.
  UpdateSpecialistCounters();
}

void HudView::UpdateSpecialistCounters() {
  const GameContext& game = Game();
  // Scouts stop counting once every region is explored: 3 scouts and 2 settlers show 5 before that
  // and 2 after.
  _showRegions.SetCounter(SafeAdd(Regions().AllRegionsExplored() ? 0 : game.Scouts.Value(), game.Settlers.Value()));
  _showDiplomacy.SetCounter(SafeAdd(SafeAdd(game.Generals.Value(), game.Traders.Value()), game.Envoys.Value()));
}

}  // namespace halcyon
