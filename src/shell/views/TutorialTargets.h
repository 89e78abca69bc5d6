#pragma once

#include "economy/views/city/CityView.h"
#include "economy/views/tree/ConstructionMenu.h"
#include "economy/views/tree/TechMenu.h"
#include "events/views/EventScreens.h"
#include "events/views/OverviewMenu.h"
#include "shell/views/HudView.h"
#include "world/views/diplomacy/DiplomacyMenu.h"
#include "world/views/regions/RegionMenu.h"

namespace halcyon {

// The views that hold the controls at which the reminders point.
struct TutorialTargets {
  HudView& Hud;
  CityView& City;
  EventScreens& Events;
  TechMenu& Techs;
  ConstructionMenu& Constructions;
  RegionMenu& Regions;
  DiplomacyMenu& Diplomacy;
  OverviewMenu& Overview;

  // The control that the reminder points at now, or nothing while it is not there.
  Node* For(int hint) const;

 private:
  // A menu covers the city, its plaques and the end of the turn.
  bool MenuOpen() const;
};

}  // namespace halcyon
