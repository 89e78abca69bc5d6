#pragma once

#include "economy/ConstructionSystem.h"
#include "economy/EffectSystem.h"
#include "economy/LocationSystem.h"
#include "economy/StatSystem.h"
#include "economy/TechSystem.h"
#include "economy/views/city/CityView.h"
#include "economy/views/tree/ConstructionMenu.h"
#include "economy/views/tree/TechMenu.h"
#include "events/BattleSystem.h"
#include "events/GameEventSystem.h"
#include "events/OverviewSystem.h"
#include "events/views/EventScreens.h"
#include "events/views/OverviewMenu.h"
#include "platform/Scene.h"
#include "ports/IHud.h"
#include "scenarios/EventRecords.h"
#include "shell/InputSystem.h"
#include "shell/TutorialSystem.h"
#include "shell/scenes/TerminalSystem.h"
#include "shell/views/ConsoleView.h"
#include "shell/views/HudView.h"
#include "shell/views/InGameMenuView.h"
#include "shell/views/SaveLoadView.h"
#include "shell/views/SettingsMenuView.h"
#include "shell/views/ShakeEffectController.h"
#include "shell/views/TutorialView.h"
#include "ui/TooltipView.h"
#include "world/DiplomacySystem.h"
#include "world/RegionSystem.h"
#include "world/views/diplomacy/DiplomacyMenu.h"
#include "world/views/regions/RegionMenu.h"

namespace halcyon {

// One game: it owns the game's services and views, and runs the turn, the menus and the keys.
// It resumes the game in memory, or begins one if there is none.
class GameScene : public Scene, public IHud {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")

  // First, since the views and services below need the game, and must not outlive it.
  const bool _isNewGame = !GameState::Current();
  const std::shared_ptr<GameState> _state = ResumeOrCreateState();

  HALCYON_CONTROL(CityView, city);
  HALCYON_CONTROL(ShakeEffectController, shakeEffect);
  HALCYON_CONTROL(TechMenu, techMenu);
  HALCYON_CONTROL(ConstructionMenu, constructionMenu);
  HALCYON_CONTROL(RegionMenu, regionMenu);
  HALCYON_CONTROL(DiplomacyMenu, diplomacyMenu);
  HALCYON_CONTROL(OverviewMenu, overviewMenu);
  HALCYON_CONTROL(HudView, hud);
  HALCYON_CONTROL(EventScreens, eventScreens);
  HALCYON_CONTROL(InGameMenuView, inGameMenu);
  HALCYON_CONTROL(SettingsMenuView, settingsMenu);
  HALCYON_CONTROL(SaveLoadView, saveLoadView);
  HALCYON_CONTROL(TooltipView, tooltip);
  HALCYON_CONTROL(ConsoleView, console);
  Q_PROPERTY(halcyon::TutorialView* tutorial READ tutorial CONSTANT)

 public:
  TutorialView* tutorial() { return &_tutorial; }

  void Start() override;
  void Update() override;

  void UpdateMenuButtonText() override;
  void ShowRegions() override;
  void ShakeGroundEffect() override { _shakeEffect.Shake(); }
  bool AnyDialogOpened() const override { return _activeMenuSystem || Scenario().EventDialogOpened(); }

 private:
  static std::shared_ptr<GameState> ResumeOrCreateState();
  void InitializeServices();
  void WireInGameMenu();
  void ShowMenu();
  void ResumeGame() { _inGameMenu.SetActive(false); }
  void ShowSettingsMenu();
  void BackFromSettingsMenu();
  void SaveGame();
  void LoadGame();
  void WireConsole();
  void EndTurn();
  void LockScreen(bool value);
  void RestartGame();

  // GameSceneMenus.cpp
  void WireMenus();
  void ReadMenuKeys();
  void RecordOpenMenu(IMenuSystem& menu, MenuButtonView& button);
  void HideOpenMenu();
  void CloseOpenMenu();
  void CloseMenu();
  void ShowTechs();
  void ShowConstructions();
  void ShowDiplomacy();
  void ShowOverview();
  void CloseTechs();
  void CloseConstructions();

  // Beside the controls above, at which its hints point.
  TutorialView _tutorial{
      this, {_hud, _city, _eventScreens, _techMenu, _constructionMenu, _regionMenu, _diplomacyMenu, _overviewMenu}};

  // Enters the scene in the registry, as the HUD, for as long as it lives.
  GameSystem _registration;
  InputSystem _input;
  // What "show_gui" hides for a screenshot: 0 the HUD, 1 the events' icons and windows.
  TerminalSystem _terminalSystem{{&_hud, &_eventScreens}};
  TooltipSystem _tooltipSystem{_tooltip};
  TutorialSystem _tutorialSystem{_tutorial};
  StatSystem _statSystem;
  LocationSystem _locationSystem{_city};
  EffectSystem _effects;
  ConstructionSystem _constructions{_constructionMenu, _city};
  TechSystem _techs{_techMenu};
  DiplomacySystem _diplomacy{_diplomacyMenu};
  OverviewSystem _overview{_overviewMenu};
  RegionSystem _regionSystem{_regionMenu};
  GameEventSystem _eventSystem{_eventScreens, Events().All()};
  BattleSystem _battles;

  Node _lockScreen{this};
  IMenuSystem* _activeMenuSystem = nullptr;
};

}  // namespace halcyon
