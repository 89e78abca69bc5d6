#pragma once

#include <array>
#include <string>

#include "scenarios/EventPatterns.h"

// Fixed moments of the story that bring a bonus or a disaster: the eruption, the lawgivers, the new era and the ages
// of peace.
namespace halcyon {

// The eruption on Thera: ash falls on the fields, and refugees from the islands come to the city.
class MinoanEruption final : public GameEvent {
 public:
  float CultureGrowth = 0.3f;
  float PopulationGrowth = 0.2f;

  HALCYON_TUNING(CultureGrowth, PopulationGrowth)

  std::optional<EventText> ShowDialog() const override;
  EventWindow ShowEffect() const override;
  void RunEffect() const override { Shift(1); }
  void EndEffect() const override { Shift(-1); }

 private:
  void Shift(float sign) const;
};

// Chilon the ephor: the army of a war city grows faster.
class Hilon final : public Quiet<StatsBonus> {
 public:
  float Bonus = 0.4f;

  HALCYON_TUNING(Bonus)

 private:
  std::vector<Share> Lasting() const override { return {{Stats().Army(), Bonus}}; }
  EventText Describe() const override {
    return {GoodNews("event_Hilon_title"), Text("event_Hilon_descr", Percent(Bonus), TurnsLeft())};
  }
};

// Periander the tyrant: a trade city's gold and culture grow faster.
class Periandr final : public Quiet<StatsBonus> {
 public:
  float Bonus = 0.4f;

  HALCYON_TUNING(Bonus)

 private:
  std::vector<Share> Lasting() const override { return {{Stats().Gold(), Bonus}, {Stats().Culture(), Bonus}}; }
  EventText Describe() const override {
    return {GoodNews("event_Periandr_title"), Text("event_Periandr_descr", Percent(Bonus), TurnsLeft())};
  }
};

// Solon's laws: a culture city grows faster in everything but its army.
class Solon final : public Quiet<StatsBonus> {
 public:
  float Bonus = 0.1f;

  HALCYON_TUNING(Bonus)

 private:
  std::vector<Share> Lasting() const override {
    StatSystem& stats = Stats();
    return {{stats.Population(), Bonus},
            {stats.Production(), Bonus},
            {stats.Culture(), Bonus},
            {stats.Fleet(), Bonus},
            {stats.Gold(), Bonus}};
  }
  EventText Describe() const override {
    return {GoodNews("event_Solon_title"), Text("event_Solon_descr", Percent(Bonus), TurnsLeft())};
  }
};

// The turn of the era.
class NewAgeBegins final : public GameEvent {
 public:
  EventWindow ShowEffect() const override { return {GoodNews("event_85_title"), Text("event_85_descr")}; }
};

// Long years without a siege: the player chooses which stat grows faster for a while.
class PeaceAges final : public GameEvent {
 public:
  // Shown on the cards; the rewards themselves give PeaceAgesReward::Bonus.
  float Growth = 0.3f;

  HALCYON_TUNING(Growth)

  EventWindow ShowEffect() const override;
  void ResolveAction(int index) const override;
  bool CanCloseEvent() const override { return false; }
};

// What each reward of an age of peace makes grow: population, gold, culture, production.
inline constexpr std::array<StatContext& (StatSystem::*)() const, 4> PeaceRewardStats{
    &StatSystem::Population, &StatSystem::Gold, &StatSystem::Culture, &StatSystem::Production};

// The reward on card Row of an age of peace.
template <int Row>
class PeaceAgesReward final : public Quiet<TimedBonus> {
 public:
  static constexpr float Bonus = 0.3f;

 private:
  StatContext& Target() const override { return (Stats().*PeaceRewardStats[Row - 1])(); }
  float Amount() const override { return Bonus; }
  EventText Describe() const override {
    const std::string number = std::to_string(14 + Row);
    return {GoodNews("event_" + number + "_title"), Text("event_" + number + "_descr", Bonus * 100, TurnsLeft())};
  }
};

// The laws of Lycurgus, passed one at a time and for good. The window comes back until all four are passed.
class LycurgusLaws final : public GameEvent {
 public:
  float ArmyLimit = 0.4f;
  float PopulationLimit = 0.2f;
  float ArmyPower = 0.6f;
  float CultureMod = 0.3f;
  float ArmyGrowth = 0.6f;
  float PopulationGrowth = 0.3f;
  float ArmyCost = 0.4f;
  float GoldMod = 0.3f;

  HALCYON_TUNING(ArmyLimit, PopulationLimit, ArmyPower, CultureMod, ArmyGrowth, PopulationGrowth, ArmyCost, GoldMod)

  EventWindow ShowEffect() const override;
  void ResolveAction(int index) const override;
  bool ShowEffectOnStart() const override { return true; }

 private:
  void Pass(int law) const;
};

}  // namespace halcyon
