/*
 * Puts the choice between two empires on two cards and carries out the one taken. Show fills both
 * cards and wires them to Choose, which unlocks the world map, hides the window and opens the
 * regions. The view is bound to no event context, so Hide has none to drop and only moves the
 * queue on.
 */
#include "events/views/EventUnionView.h"

#include "events/BattleSystem.h"
#include "events/GameEventSystem.h"
#include "ports/IHud.h"
#include "services/LocalizationSystem.h"
#include "state/EventPaintings.h"

namespace halcyon {

EventUnionView::EventUnionView(Node* parent) : Node(parent) {
  MakeModal(Layer::EventWindow);
  SetActive(false);
}

void EventUnionView::Show() {
  _painting.SetSprite(PaintingForHome(EventPainting("union"), Home().Id));
  _title.SetText(Text("event_union_title"));
  _message.SetText(Text("event_union_descr"));

  _empire1.SetText(Text("event_union_bizantia_title"));
  _empireBanner1.SetSprite(BattleSystem::GetShield(Shield::Empire));
  // A victory as the empire's province forgoes the points of a trial.
  _bizantia.Setup(Text("event_union_bizantia_descr"), Text("event_union_bizantia_effect", Game().TrialScore()),
                  Text("event_union_bizantia_action"));
  _bizantia.AddCallback([this] { Choose(/*isBezantia=*/true); });

  // The number of the city type ends the text keys below: a type of value 2 reads
  // event_union_empire_title_2. Renumbering CityType would therefore pick other texts.
  const std::string type = std::to_string(static_cast<int>(Home().CityType));
  _empire2.SetText(Text("event_union_empire_title_" + type));
  _empireBanner2.SetSprite(Home().CityBannerIcon);
  _empire.Setup(Text("event_union_empire_descr_" + type), Text("event_union_empire_effect_" + type),
                Text("event_union_empire_action_" + type));
  _empire.AddCallback([this] { Choose(/*isBezantia=*/false); });
  SetActive(true);
}

void EventUnionView::Hide() {
  // A call on a hidden window must not move the queue on once more.
  if (!IsActive()) return;
  SetActive(false);
  EventSystem().UpdateEventQueue();
}

void EventUnionView::Choose(bool isBezantia) {
  // Unlocked before Hide, because Hide updates the queue, which should already find the choice
  // made.
  EventSystem().UnlockWorldMap(isBezantia);
  Hide();
  Hud().ShowRegions();
}

}  // namespace halcyon
