#pragma once

#include "scenarios/Quest.h"

// The quests of a city of war: from the helots of Messene to the conquest of Greece, and the slaves of the world.
namespace halcyon {

// The first quest: subdue Messene, with a stronger army while it is open.
class SourceOfSlaves final : public Quest {
 public:
  float ArmyBonus = 1;
  int Population = 400;
  int Slaves = 200;

  HALCYON_TUNING(ArmyBonus, Population, Slaves)

  void RunEffect() const override;
  bool CanFinish() const override;
  void EndEffect() const override;

 private:
  std::string_view TitleKey() const override { return "event_131_title"; }
  std::string Describe() const override;
  std::string Result() const override;
};

// Lead Greece by alliance or conquest, with more war power while it is open. Meanwhile, the free cities grow cold
// faster.
class GreeceHegemon final : public Quest {
 public:
  float ArmyBonus = 0.8f;
  int Population = 4000;
  int Targets = 4;

  HALCYON_TUNING(ArmyBonus, Population, Targets)

  bool ShowEffectOnStart() const override { return true; }
  void RunEffect() const override;
  bool CanFinish() const override;
  void EndEffect() const override;

 private:
  std::string_view TitleKey() const override { return "event_132_title"; }
  std::string Describe() const override;
  std::string Result() const override;
};

// Reform the state, with richer raids while it is open.
class SpartaReforms final : public Quest {
 public:
  float RaidBonus = 2;
  int Army = 5000;

  HALCYON_TUNING(RaidBonus, Army)

  bool ShowEffectOnStart() const override { return true; }
  void RunEffect() const override;
  bool CanFinish() const override;
  void EndEffect() const override;

 private:
  std::string_view TitleKey() const override { return "event_133_title"; }
  std::string Describe() const override;
  std::string Result() const override;
};

// Bring all Greece under the city and outlast the Scythians. While it is open one invasion takes a city.
class GreeceConquest final : public Quest {
 public:
  int Targets = 10;

  HALCYON_TUNING(Targets)

  bool ShowEffectOnStart() const override { return true; }
  void RunEffect() const override;
  bool CanFinish() const override;
  void EndEffect() const override;

 private:
  std::string_view TitleKey() const override { return "event_134_title"; }
  std::string Describe() const override;
  std::string Result() const override;
};

// On the world map: grow by captives. While it is open each raid for people adds to the city's growth for good.
class RaidForSlaves final : public Quest {
 public:
  int TargetPopulation = 700000;
  int RewardPopulation = 50000;

  HALCYON_TUNING(TargetPopulation, RewardPopulation)

  bool ShowEffectOnStart() const override { return true; }
  bool CanFinish() const override;
  void EndEffect() const override;

 private:
  std::string_view TitleKey() const override { return "event_136_title"; }
  std::string Describe() const override;
  std::string Result() const override;
};

}  // namespace halcyon
