#pragma once

#include "Table.h"
#include "platform/controls/Button.h"

namespace halcyon {
class LocationContext;
class MenuButtonView;
}  // namespace halcyon

namespace halcyon::campaign {

// A menu opened from its button on the HUD, and closed by its own close button when this goes.
class OpenMenu {
 public:
  // Whether it opened is told by Shown.
  OpenMenu(Table& table, MenuButtonView& opener, Button& close);
  ~OpenMenu();
  OpenMenu(const OpenMenu&) = delete;
  OpenMenu& operator=(const OpenMenu&) = delete;

  bool Shown() const { return _shown; }

 private:
  Table& _table;
  Button& _close;
  bool _shown;
};

// Pulls the district's slider until it holds this many workers, or as near as the slider lets it. A slider that
// draws its handle to the point of zero growth is pulled again, as a player does when it snaps where he didn't want.
void SetWorkers(Table& table, Slider& slider, const LocationContext& district, int workers);

}  // namespace halcyon::campaign
