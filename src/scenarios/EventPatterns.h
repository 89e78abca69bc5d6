#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "economy/StatSystem.h"
#include "events/GameEventSystem.h"
#include "services/Colored.h"
#include "services/LocalizationSystem.h"

// What most events are made of. An event says only what is its own.
namespace halcyon {

// A title in the colour of its news.
inline std::string GoodNews(std::string_view key) {
  return LocalizationSystem::ReplaceTags(Colored("green", Text(key)));
}
inline std::string BadNews(std::string_view key) { return LocalizationSystem::ReplaceTags(Colored("red", Text(key))); }
inline std::string News(bool good, std::string_view key) { return good ? GoodNews(key) : BadNews(key); }

// Shares are fractions of 1, and read as percent.
inline std::string Percent(float share) { return Texts().ReplaceNumber(share * 100); }

// The turns that the running event has left; the record's whole Duration while it starts.
inline int TurnsLeft(const GameEvent& event) {
  const GameEventContext* ctx = EventSystem().FindContext(event);
  return ctx ? ctx->Duration.Value() : event.Duration;
}

// A plain window that opens when the event starts, and again from its icon.
class Notice : public GameEvent {
 public:
  std::optional<EventText> ShowDialog() const override {
    const EventWindow window = ShowEffect();
    return EventText{window.Title, window.Text, window.Painting};
  }
  EventWindow ShowEffect() const override {
    const EventText text = Describe();
    return {text.Title, text.Text, {}, text.Painting};
  }

 protected:
  virtual EventText Describe() const = 0;

  int TurnsLeft() const { return halcyon::TurnsLeft(*this); }
};

// A notice that adds to one stat's FromEvents modifier while it runs, and takes the same amount back when it ends.
// An abort takes nothing back.
class TimedBonus : public Notice {
 public:
  void RunEffect() const override { AddToStat(Amount()); }
  void EndEffect() const override { AddToStat(-Amount()); }

 protected:
  virtual StatContext& Target() const = 0;
  // What it adds: negative for a malus.
  virtual float Amount() const = 0;

 private:
  void AddToStat(float amount) const {
    StatContext& stat = Target();
    Stats().SetStatModifier(stat.Model(), StatModifierType::FromEvents, stat[StatModifierType::FromEvents] + amount);
  }
};

// A notice that adds to the FromEvents modifiers of a few stats while it runs, and takes the same amounts back when it
// ends; then every stat is recalculated. An abort takes nothing back.
class StatsBonus : public Notice {
 public:
  void RunEffect() const override { AddToStats(1); }
  void EndEffect() const override { AddToStats(-1); }

 protected:
  // What it adds to one stat: negative for a malus.
  struct Share {
    StatContext& Stat;
    float Amount;
  };
  virtual std::vector<Share> Lasting() const = 0;

 private:
  void AddToStats(float sign) const {
    for (const Share& share : Lasting()) {
      share.Stat.SetModifier(StatModifierType::FromEvents,
                             share.Stat[StatModifierType::FromEvents] + sign * share.Amount);
    }
    Stats().CalculateAllStats();
  }
};

// A notice that starts with its icon only: its window opens when the icon is tapped.
template <std::derived_from<Notice> Pattern>
class Quiet : public Pattern {
 public:
  std::optional<EventText> ShowDialog() const override { return std::nullopt; }
};

// A notice that adds the same amount to the FromEvents modifier of all six stats while it runs, and takes it back
// when it ends. An abort takes nothing back.
class AllStatsBonus : public Notice {
 public:
  void RunEffect() const override { AddToAllStats(Amount()); }
  void EndEffect() const override { AddToAllStats(-Amount()); }

 protected:
  // What it adds: negative for a malus.
  virtual float Amount() const = 0;

 private:
  static void AddToAllStats(float amount) {
    StatSystem& stats = Stats();
    for (StatContext* stat :
         {&stats.Population(), &stats.Production(), &stats.Culture(), &stats.Fleet(), &stats.Army(), &stats.Gold()}) {
      stat->SetModifier(StatModifierType::FromEvents, (*stat)[StatModifierType::FromEvents] + amount);
    }
    stats.CalculateAllStats();
  }
};

}  // namespace halcyon
