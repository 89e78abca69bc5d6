#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/GameEventSystem.h"
#include "events/views/EventScreens.h"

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

}  // namespace halcyon
