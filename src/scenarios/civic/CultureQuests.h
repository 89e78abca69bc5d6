#pragma once

#include "scenarios/Quest.h"

// The quests of a city of culture: from the union of Attica to the union of Greece, and the partners of the world.
namespace halcyon {

// The first quest: grow the city, with more people born while it is open.
class UnionAttika final : public Quest {
 public:
  int TargetPopulation = 150;
  int RewardGold = 50;
  int RewardArmy = 20;
  float PopulationModifier = 0.4f;

  HALCYON_TUNING(TargetPopulation, RewardGold, RewardArmy, PopulationModifier)

  EventWindow ShowEffect() const override;
  void RunEffect() const override;
  bool CanFinish() const override;
  void EndEffect() const override;

 private:
  std::string_view TitleKey() const override { return "event_title_67"; }
  std::string Describe() const override;
  std::string Result() const override;
};

// Win allies, with more gold while it is open.
class DiplomacyAge final : public Quest {
 public:
  int TargetAllyCount = 3;
  int RewardArmy = 200;
  float GoldModifier = 0.4f;

  HALCYON_TUNING(TargetAllyCount, RewardArmy, GoldModifier)

  std::optional<EventText> ShowDialog() const override { return Announcement(); }
  void RunEffect() const override;
  bool CanFinish() const override;
  void EndEffect() const override;

 private:
  std::string_view TitleKey() const override { return "event_68_title"; }
  std::string Describe() const override;
  std::string Result() const override;
};

// Buy production by trade, with more ships while it is open. The sooner, the richer the reward.
class TradeRace final : public Quest {
 public:
  float FleetModifier = 0.4f;
  int TargetTrade = 10000;

  HALCYON_TUNING(FleetModifier, TargetTrade)

  // What it pays if completed now.
  float Reward() const;

  std::optional<EventText> ShowDialog() const override { return Announcement(); }
  void RunEffect() const override;
  bool CanFinish() const override;
  void EndEffect() const override;

 private:
  std::string_view TitleKey() const override { return "event_79_title"; }
  std::string Describe() const override;
  std::string Result() const override;
};

// Bring philosophy to the city, with more culture and production while it is open.
class ClassicAge final : public Quest {
 public:
  float Bonus = 0.4f;
  int Reward = 2000000;

  HALCYON_TUNING(Bonus, Reward)

  std::optional<EventText> ShowDialog() const override { return Announcement(); }
  void RunEffect() const override;
  bool CanFinish() const override;
  void EndEffect() const override;

 private:
  std::string_view TitleKey() const override { return "event_69_title"; }
  std::string Describe() const override;
  std::string Result() const override;
};

// Unite Greece and outlast the Scythians. Gifts win cities faster while it is open.
class UnionGreece final : public Quest {
 public:
  int Reward = 100000;
  int TargetCities = 10;

  HALCYON_TUNING(Reward, TargetCities)

  std::optional<EventText> ShowDialog() const override { return Announcement(); }
  bool CanFinish() const override;
  void EndEffect() const override;

 private:
  std::string_view TitleKey() const override { return "event_80_title"; }
  std::string Describe() const override;
  std::string Result() const override;
};

// On the world map: trade routes and allies, with more production and ships while it is open.
class TradePartners final : public Quest {
 public:
  float Bonus = 0.2f;
  float Reward = 20000000;
  int Trades = 3;
  int Allies = 2;

  HALCYON_TUNING(Bonus, Reward, Trades, Allies)

  std::optional<EventText> ShowDialog() const override { return Announcement(); }
  void RunEffect() const override;
  bool CanFinish() const override;
  void EndEffect() const override;

 private:
  std::string_view TitleKey() const override { return "event_89_title"; }
  std::string Describe() const override;
  std::string Result() const override;
};

}  // namespace halcyon
