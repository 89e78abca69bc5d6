#pragma once

#include <string_view>

#include "scenarios/Quest.h"

// The quests of a city of trade: from its first routes to buying Greece, and the risky ventures of the world.
namespace halcyon {

// A start with money: the first gold brings a trader and the art of sailing. No rule of the scenario starts it.
class StartupCapital final : public Quest {
 public:
  int TargetGold = 1000;
  float GoldModifier = 0.4f;
  int RewardTraders = 1;

  HALCYON_TUNING(TargetGold, GoldModifier, RewardTraders)

  void RunEffect() const override;
  bool CanFinish() const override;
  void EndEffect() const override;

 private:
  static constexpr std::string_view RewardTech = "seamanship_1";

  std::string_view TitleKey() const override { return "event_title_StartupCapital"; }
  std::string Describe() const override;
  std::string Result() const override;
};

// The first quest: send ships to trade, with more of them built while it is open.
class UsefulConnections final : public Quest {
 public:
  int TargetUsedFleet = 10;
  float FleetModifier = 0.5f;
  int RewardCulture = 1000;
  int RewardPopulation = 1000;

  HALCYON_TUNING(TargetUsedFleet, FleetModifier, RewardCulture, RewardPopulation)

  void RunEffect() const override;
  bool CanFinish() const override;
  void EndEffect() const override;

 private:
  std::string_view TitleKey() const override { return "event_title_UsefulConnections"; }
  std::string Describe() const override;
  std::string Result() const override;
};

// Take or buy cities, with more culture while it is open.
class FirstPurchases final : public Quest {
 public:
  float CultModifier = 0.4f;
  int TargetAllies = 2;
  int RewardFleetMax = 150;
  int RewardFleet = 20;

  HALCYON_TUNING(CultModifier, TargetAllies, RewardFleetMax, RewardFleet)

  void RunEffect() const override;
  bool CanFinish() const override;
  void EndEffect() const override;

 private:
  std::string_view TitleKey() const override { return "event_title_FirstPurchases"; }
  std::string Describe() const override;
  std::string Result() const override;
};

// Build a merchant fleet, with more production while it is open.
class CommercialFleet final : public Quest {
 public:
  float Bonus = 0.4f;
  int TargetFleet = 500;
  int RewardFleet = 200;
  int RewardArmy = 500;

  HALCYON_TUNING(Bonus, TargetFleet, RewardFleet, RewardArmy)

  void RunEffect() const override;
  bool CanFinish() const override;
  void EndEffect() const override;

 private:
  std::string_view TitleKey() const override { return "event_title_CommercialFleet"; }
  std::string Describe() const override;
  std::string Result() const override;
};

// Grow rich and build the dicterion, with more from trade while it is open.
class LuxuryLife final : public Quest {
 public:
  float Bonus = 0.3f;
  int TargetGold = 10000000;
  int RewardProd = 2000000;
  int RewardCult = 2000000;

  HALCYON_TUNING(Bonus, TargetGold, RewardProd, RewardCult)

  void RunEffect() const override;
  bool CanFinish() const override;
  void EndEffect() const override;

 private:
  std::string_view TitleKey() const override { return "event_title_LuxuryLife"; }
  std::string Describe() const override;
  std::string Result() const override;
};

// Bring all Greece under the city and outlast the Scythians. Cities sell at half price while it is open.
class BuyingGreece final : public Quest {
 public:
  int Targets = 10;

  HALCYON_TUNING(Targets)

  bool CanFinish() const override;
  void EndEffect() const override { Start("UnionGreeceBizantia"); }

 private:
  std::string_view TitleKey() const override { return "event_title_BuyingGreece"; }
  std::string Describe() const override { return Text("event_descr_BuyingGreece"); }
  std::string Result() const override { return Text("event_result_BuyingGreece"); }
};

// On the world map: buy culture by trade, with more ships while it is open.
class RiskyInvestments final : public Quest {
 public:
  float FleetModifier = 0.2f;
  int TargetTrade = 1000000;
  int Reward = 50000;

  HALCYON_TUNING(FleetModifier, TargetTrade, Reward)

  std::optional<EventText> ShowDialog() const override { return Announcement(); }
  void RunEffect() const override;
  bool CanFinish() const override;
  void EndEffect() const override;

 private:
  std::string_view TitleKey() const override { return "event_title_RiskyInvestments"; }
  std::string Describe() const override;
  std::string Result() const override;
};

}  // namespace halcyon
