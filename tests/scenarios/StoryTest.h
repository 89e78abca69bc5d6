#pragma once

#include <string>

#include "events/BattleSystem.h"
#include "events/GameEventSystem.h"
#include "events/views/EventScreens.h"
#include "support/GameTest.h"

namespace halcyon {

// The whole game with its events, played through the buttons of their windows and icons.
class StoryTest : public GameTest {
 protected:
  // Starts a game and closes whatever its first turn opened. The city's first quest is called off, so that a story
  // is told without the chain's windows; BeginWithQuests keeps it.
  void Begin(std::string_view home, DifficultyLevel difficulty = DifficultyLevel::Normal);
  void BeginWithQuests(std::string_view home);
  void SaveLoad();

  static GameEventSystem& Engine() { return EventSystem(); }
  static bool Started(std::string_view eventId) { return Engine().IsEventStarted(eventId); }
  // Known, explored and open to diplomacy, on good terms.
  static CityContext& Meet(std::string_view cityId) {
    CityContext& city = Diplomacy().RequireCity(cityId);
    Diplomacy().UnlockCity(city, CityStatus::Independent, 1000);
    city.Explored.SetValue(true);
    city.Enabled.SetValue(true);
    return city;
  }
  // This many ships of this many at most.
  static void SetFleet(float ships, int limit) {
    Game().FleetMaxModifier.SetValue(1);
    Game().FleetRawMax.SetValue(limit);
    Stats().CalculateFleet();
    Stats().Fleet().CurValue.SetValue(ships);
  }
  EventScreens& Screens() const { return *Playing().eventScreens(); }
  // The window that the player sees on top, or nothing.
  EventWindowView* Top() const;
  // "battle DorianInvasion", or "none".
  std::string Showing() const;
  std::string Title() const { return Top() ? Top()->title()->Text() : ""; }
  // The text of the window on top; of a battle's result, the lines under its title.
  std::string Message() const;
  // Card n of the battle or four-card window on top.
  EventActionView& Card(int card) const;
  void Press(int card);
  // The close button of the window on top, which must be enabled.
  void Close();
  void CloseAll();
  void TapIcon(std::string_view eventId);
  // The engine's turns, without the economy's; the lottery's window is closed as the turn opens it.
  void PassTurns(int turns);
  // From now on the lottery's turns bring only the lottery's window, never the city's own fortunes.
  void KeepFortunesAway() { _fortunes = false; }

  // Gives the player's side this army, and recomputes the alliance.
  static void Muster(float army);
  static float FromEvents(const StatContext& stat) { return stat[StatModifierType::FromEvents]; }
  static void SetPopulation(float people, int limit);
  // The first cities of the map, as allies of the player, until there are so many allies and colonies.
  static void AllyFirstCities(int count);

 private:
  bool _fortunes = true;
};

}  // namespace halcyon
