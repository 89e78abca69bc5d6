#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/GameEventSystem.h"
#include "events/views/EventScreens.h"
#include "support/GameTest.h"

namespace halcyon {

// An event that shows what a test gives it and notes each choice.
class WindowProbe final : public GameEvent {
 public:
  WindowProbe(std::string name, std::string id) {
    Name = std::move(name);
    Id = std::move(id);
    Painting = {"events/paintings/dorians"};
    Icon = {"events/icons/sword"};
    Background = {"events/backs/bad"};
  }

  EventWindow Window;
  std::string Submit;
  bool CanSubmit = true;
  bool CanClose = true;
  bool OnStart = true;
  // What the choice does beyond being noted.
  std::function<void(int)> OnChoice;
  mutable std::vector<int> Choices;

  EventWindow ShowEffect() const override { return Window; }
  EventText ShowResult() const override { return {Window.Title, Window.Text}; }
  void ResolveAction(int index) const override {
    Choices.push_back(index);
    if (OnChoice) OnChoice(index);
  }
  bool CanCloseEvent() const override { return CanClose; }
  bool ShowEffectOnStart() const override { return OnStart; }
  std::string SubmitAction() const override { return Submit; }
  bool SubmitEnabled() const override { return CanSubmit; }
};

// An engine of probes, in place of the game's own, with the game scene's windows.
class WindowProbes {
 public:
  explicit WindowProbes(EventScreens& screens) : _screens(screens) {}

  WindowProbe& Add(std::string name, std::string id) {
    WindowProbe& probe = *_probes.emplace_back(std::make_unique<WindowProbe>(std::move(name), std::move(id)));
    _records.push_back(&probe);
    return probe;
  }
  // Once every probe is added.
  GameEventSystem& Start() {
    _engine.emplace(_screens, _records);
    _engine->Initialize();
    return *_engine;
  }

 private:
  EventScreens& _screens;
  std::vector<std::unique_ptr<WindowProbe>> _probes;
  RecordList<GameEvent> _records;
  std::optional<GameEventSystem> _engine;
};

// A game in Athens whose windows show only probes; Game is GameTest, or a fixture with a window built on it.
template <class Game>
class ProbesTest : public Game {
 protected:
  void SetUp() override {
    this->StartGame("athens");
    // The probes stand alone on the screen.
    EventSystem().AbortEvent("UnionAttika");
    this->Step();
    _probes.emplace(Screens());
  }
  // The probes stand in for the game's events, so the hints that wait for the Dorians, the turn that looks for
  // Rome's restoration, for the Christians or for a crowded city, the alliance that counts Rome's legions and the
  // union's new empire find no such event.
  void TearDown() override {
    for (const char* event :
         {"DorianInvasion", "RestoreOfRome", "RiseOfCristians", "OverPopulation", "RomeLegionsArmy", "GreeceHegemon",
          "TradePartners", "RiskyInvestments", "RaidForSlaves", "NewEmpireAthens"}) {
      this->TakeLogLine(LogType::Error, std::string("Unsupported event: ") + event);
    }
  }

  EventScreens& Screens() const { return *this->Playing().eventScreens(); }

  std::optional<WindowProbes> _probes;
};

}  // namespace halcyon
