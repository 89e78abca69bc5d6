#pragma once

#include <deque>
#include <initializer_list>
#include <set>

#include "economy/ConstructionSystem.h"
#include "economy/EffectSystem.h"
#include "economy/LocationSystem.h"
#include "economy/StatSystem.h"
#include "economy/TechSystem.h"
#include "ports/IHud.h"
#include "ports/ITutorial.h"
#include "ports/IWorld.h"
#include "services/SoundSystem.h"
#include "support/QuietScenario.h"
#include "support/SandboxTest.h"

namespace halcyon {

// Everything that the economy calls: it notes what matters, and answers as the test has told it to.
class Surroundings final : public QuietScenario, public IHud, public ITutorial, public IWorld, public ICityMap {
 public:
  std::vector<std::string> Events;
  int Defeats = 0;
  float Relations = 0;
  float CargoPerShip = 0;
  bool ExploredCity = false;
  bool RegionToColonize = false;
  std::set<std::string, std::less<>> OnMap;
  std::vector<std::string> Raised;

 private:
  void UpdateMenuButtonText() override {}
  void ShowRegions() override {}
  void ShakeGroundEffect() override {}
  bool AnyDialogOpened() const override { return false; }

  GameEventContext* RunEventInQueue(std::string_view eventId) override {
    Events.emplace_back(eventId);
    return nullptr;
  }
  void ShowEventInQueue(std::string_view eventId) override { Events.emplace_back(eventId); }
  void ShowFinalScreen(FinalResult result) override { Defeats += result == FinalResult::Defeat; }

  void UpdateAlliancePower() override {}
  void ImproveRelationsToAll(float value) override { Relations += value; }
  float GetTradeCostPerShip(const CityContext&, const Stat&, TradeType) const override { return CargoPerShip; }
  bool HasAnyExploredCity() const override { return ExploredCity; }
  bool HasAnyRegionToColonize() const override { return RegionToColonize; }

  bool HasObject(std::string_view) const override { return true; }
  void ShowObject(std::string_view name) override { OnMap.emplace(name); }
  void RaiseObject(std::string_view name) override { ShowObject(Raised.emplace_back(name)); }
  void HideObject(std::string_view name) override { OnMap.erase(std::string(name)); }
  void SetWorkers(std::string_view, int) override {}
  void UpdateLocationWorkers() override {}
};

// The economy's services without a new game's start values, so that a test sets every figure it counts on.
// Each stat has a base rate of 1 and nothing else; the limits are out of the way.
class BareCityTest : public SandboxTest {
 protected:
  BareCityTest();
  ~BareCityTest() override;

  // A new game in _city, which starts as a copy of Athens.
  void Found();
  // New services over the same state, as after a load.
  void Reopen();

  CityContext& AddNeighbour(const std::string& id, CityType type = CityType::None);
  static LocationContext& District(std::string_view id) { return *Locations().FindContext(id); }
  static void Apply(std::initializer_list<const char*> effects, int sign = +1);

  GameModel _city;
  Landscape _landscape;
  Surroundings _around;

 private:
  class Menu final : public ITreeMenu {
    void Show() override { _shown = true; }
    void Hide() override { _shown = false; }
    bool IsShown() const override { return _shown; }
    void Update() override {}
    void OnSelectionChanged() override {}
    void OnPurchase() override {}

    bool _shown = false;
  };

  Region _region;
  std::deque<City> _neighbours;
  Menu _techMenu;
  Menu _constructionMenu;
  SoundSystem _sounds;
  std::vector<std::unique_ptr<GameSystem>> _services;
};

}  // namespace halcyon
