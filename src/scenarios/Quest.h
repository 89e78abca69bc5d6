#pragma once

#include <string>
#include <string_view>

#include "scenarios/EventPatterns.h"

// A goal set to the city: a bonus while it is open, a reward when it is met, and the next quest of its chain.
namespace halcyon {

// A quest never counts down; its record keeps it open until CanFinish. Its window opens from its icon, and a quest
// that announces itself also opens it when it starts. An abort takes nothing back and pays nothing.
class Quest : public GameEvent {
 public:
  EventWindow ShowEffect() const override { return {GoodNews(TitleKey()), Describe()}; }
  EventText ShowResult() const override { return {GoodNews("common_quest_completed"), Result()}; }

 protected:
  virtual std::string_view TitleKey() const = 0;
  virtual std::string Describe() const = 0;
  virtual std::string Result() const = 0;

  // The main window as a start dialog, for a quest that opens it when it starts.
  std::optional<EventText> Announcement() const {
    const EventWindow window = ShowEffect();
    return EventText{window.Title, window.Text, window.Painting};
  }

  // Takes back what the quest added to a factor that a goal compares exactly. A float does not always come back to
  // where it began (1 + 0.3 - 0.3 is a hair below 1), so the factor lands on the nearest ten-thousandth, where every
  // such factor of the records lies.
  static void TakeBack(ContextProperty<float>& factor, float amount);

  // Adds to the stat's FromEvents slot; without the recalculation the growth changes at the stat's next one.
  static void AddBonus(StatContext& stat, float amount, bool recalculate = true);
  // A reward of soldiers or ships that the limit would cut: the limit first makes room for all of it.
  static void PayArmyToFit(float reward);
  static void PayFleetToFit(float reward);
  // A reward of people that also raises the raw limit by as many.
  static void PayPopulationBeyondLimit(int reward);
  static void Start(std::string_view quest) { EventSystem().RunEventInQueue(quest); }

  // Goals. A technology that the home city's tree lacks is never researched.
  static bool IsResearched(std::string_view techId);
  static bool ScythiansDecided();
  // The last quests of Greece are met on its own map, before the world's opens.
  static bool OnTheMapOfGreece() { return Game().OpenedMapId.Value() == OpenedMap::Greece; }
  // The allies and the conquered or bought cities.
  static int United();

  static std::string Number(float value) { return Texts().ReplaceNumber(value); }
  static std::string Lines(std::string_view first, std::string_view second) {
    return std::string(first) + "\n" + std::string(second);
  }
};

}  // namespace halcyon
