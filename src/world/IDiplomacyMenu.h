#pragma once

namespace halcyon {

class CityContext;

enum class DiplomacyTab { Chat, Trade, War, Stats };

// What the diplomacy service asks of its menu.
class IDiplomacyMenu {
 public:
  virtual ~IDiplomacyMenu() = default;

  // Selects a city, brings the side icons and the powers up to date, and opens.
  virtual void Show() = 0;
  virtual void Hide() = 0;

  // The cities are new: forget the selected one, close the tabs, and make a card for each of Diplomacy().Contexts().
  // The regions may not be there yet.
  virtual void RebuildCards() = 0;
  // The city of the selected card, or nothing.
  virtual CityContext* SelectedCity() const = 0;
  // Whether that tab's page is open; the last one opened stays so while the menu is closed.
  virtual bool IsTabOpen(DiplomacyTab tab) const = 0;

  // A specialist was spent or a city changed hands: the tabs' locks and counters, and the open tab.
  virtual void UpdateStatIcons() = 0;
  // The powers of the alliance and of the coalition were recomputed.
  virtual void UpdatePowerTexts() = 0;
};

}  // namespace halcyon
