#pragma once

#include "state/GameState.h"

namespace halcyon {

// Why a city receives no envoy.
enum class EnvoyRefusal { None, ArabsUnited, Huns, Unexplored };

// What an envoy can do in one city. Made on the spot and never kept: EnvoyOrders(city).SendGifts().
// An order whose conditions don't hold does nothing.
class EnvoyOrders {
 public:
  static constexpr int RelationForCulture = 5;
  static constexpr int RelationForAlliance = 8;
  static constexpr int RelationForHelp = 9;

  explicit EnvoyOrders(CityContext& city) : _city(city) {}

  EnvoyRefusal Refusal() const;

  int GiftCost() const;
  float GiftRelation() const;
  bool CanSendGift() const;
  void SendGifts();

  int CultureCost() const;
  float CultureRelation() const;
  float CultureReward() const;
  bool CanChangeCulture() const;
  void ChangeCulture();

  int AllianceCost() const;
  bool CanAlly() const;
  void Alliance();

  // So much of the stat that the city sells.
  float HelpBonus() const;
  bool HelpExceedsLimit() const;
  bool CanAskForHelp() const;
  void AskForHelp();

 private:
  bool CanSendEnvoy(int relation) const;
  StatContext& HelpedStat() const;
  void UpdateEnvoys();

  CityContext& _city;
};

}  // namespace halcyon
