/*
 * Builds the map's views when first needed and keeps them until RebuildRegions destroys them; the
 * next Prepare or Show then builds them again for the map that is open.
 */
#include "world/views/regions/RegionMenu.h"

#include "services/LocalizationSystem.h"
#include "state/Content.h"
#include "world/RegionSystem.h"

namespace halcyon {

RegionMenu::RegionMenu(Node* parent) : Node(parent) {
  MakeModal(Layer::Menu);
  StartRoutine(KeepAlive(*this, _animations));
}

void RegionMenu::Prepare() {
  // An empty list is the sign that views must be built, so repeated calls cost nothing.
  if (_regions.Count() > 0) return;
  CreateViews();
  for (RegionView& region : _regions.All()) region.Prepare();
}

void RegionMenu::Show() {
  Prepare();
  _title.SetText(Text("common_world_menu_title"));
  SetActive(true);
}

// The new views wait until the map is opened or prepared: by then its start regions are explored, with no fog to lift.
void RegionMenu::RebuildRegions() {
  _regions.DestroyChildren();
  _animations.DestroyChildren();
  if (IsShown()) StartRoutine(ReopenNextFrame());
}

Routine RegionMenu::ReopenNextFrame() {
  co_await NextFrame();
  // Asked again, since the menu may have been closed during the frame of waiting.
  if (IsShown()) Regions().ShowMenu();
}

void RegionMenu::CreateViews() {
  const MapRecords& map = Records().Map(Game().OpenedMapId.Value());
  _map.SetSprite(map.Land);
  for (const MapObject& animation : map.Animations) _animations.Add(animation).SetActive(true);
  for (RegionContext& region : Regions().Contexts()) _regions.Add(region);
}

Button* RegionMenu::buttonAt(float x, float y) const {
  // Where regions overlap, the first in the list wins.
  for (RegionView& region : _regions.All()) {
    if (region.Contains({x, y})) return region.button();
  }
  return nullptr;
}

}  // namespace halcyon
