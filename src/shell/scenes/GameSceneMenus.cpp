/*
 * Opens and closes the five panel menus, of which one at most is open at a time. Buttons, digit
 * keys and Escape all end in the same few handlers. An opening handler first hides the previous
 * menu, clears the old hints and records the new menu last; a closing one hides the menu before it
 * refreshes the counters and reminders. _activeMenuSystem carries the state between them, and the
 * rest of the scene reads it to learn whether a menu is open.
 */
#include "platform/Input.h"
#include "shell/scenes/GameScene.h"

namespace halcyon {
namespace {

// The tutorial's reminder to train soldiers against the Dorians.
constexpr int TrainingReminder = 29;

bool AreDoriansComing() { return Scenario().IsEventStarted("DorianInvasion"); }

}  // namespace

void GameScene::WireMenus() {
  _hud.showTechs()->button()->OnClick = [this] { ShowTechs(); };
  _hud.showConstructions()->button()->OnClick = [this] { ShowConstructions(); };
  _hud.showRegions()->button()->OnClick = [this] { ShowRegions(); };
  _hud.showDiplomacy()->button()->OnClick = [this] { ShowDiplomacy(); };
  _hud.showOverview()->button()->OnClick = [this] { ShowOverview(); };

  _techMenu.close()->OnClick = [this] { CloseTechs(); };
  _constructionMenu.close()->OnClick = [this] { CloseConstructions(); };
  _regionMenu.close()->OnClick = [this] { CloseMenu(); };
  _diplomacyMenu.close()->OnClick = [this] { CloseMenu(); };
  _overviewMenu.close()->OnClick = [this] { CloseMenu(); };
}

void GameScene::ReadMenuKeys() {
  // Escape is read before the digits, so a digit released in the same frame finds the menu already
  // closed.
  if (Input::WasReleased(Key::Escape)) CloseOpenMenu();

  const std::pair<Key, MenuButtonView*> panelButtons[] = {{Key::Digit1, _hud.showTechs()},
                                                          {Key::Digit2, _hud.showConstructions()},
                                                          {Key::Digit3, _hud.showRegions()},
                                                          {Key::Digit4, _hud.showDiplomacy()},
                                                          {Key::Digit5, _hud.showOverview()}};
  for (const auto& [key, view] : panelButtons) {
    // AnyDialogOpened is also true while a menu is open, so a digit cannot switch menus: with the
    // techs open, 2 does nothing until they are closed. The HUD buttons' handlers do switch, since
    // each hides the open menu itself.
    if (Input::WasReleased(key) && !AnyDialogOpened()) view->button()->click();
  }
}

void GameScene::RecordOpenMenu(IMenuSystem& menu, MenuButtonView& button) {
  _activeMenuSystem = &menu;
  _hud.MarkOpened(&button);
}

void GameScene::HideOpenMenu() {
  // The pointer is cleared before HideMenu runs, so anything that call sets off already sees no
  // open menu, and a second HideOpenMenu does not hide it again.
  if (IMenuSystem* menu = std::exchange(_activeMenuSystem, nullptr)) menu->HideMenu();
  _hud.MarkOpened(nullptr);
}

void GameScene::ShowTechs() {
  HideOpenMenu();
  _techs.ShowMenu();
  Tutorial().HideAllHints();
  Tutorial().EnableTechMenuHints();
  if (AreDoriansComing() && Game().TutorialEnabled) {
    // The hint number equals TutorialSystem::DORIAN_RESEARCH, so a renumbering there has to be
    // followed here. With "training_1" researched, the reminder goes to Achive without being
    // shown.
    if (!_techs.IsResearched("training_1")) {
      Tutorial().ShowReminder(TrainingReminder);
      Tutorial().ShowEventHints();
    }
    Tutorial().Achive(TrainingReminder);
  }
  RecordOpenMenu(_techs, *_hud.showTechs());
}

void GameScene::ShowConstructions() {
  HideOpenMenu();
  _constructions.ShowMenu();
  Tutorial().HideAllHints();
  Tutorial().UpdateConstructionsMenuHints();
  RecordOpenMenu(_constructions, *_hud.showConstructions());
}

void GameScene::ShowRegions() {
  HideOpenMenu();
  Tutorial().HideAllHints();
  _regionSystem.ShowMenu();
  Tutorial().EnableRegionsMenuHints();
  RecordOpenMenu(_regionSystem, *_hud.showRegions());
}

void GameScene::ShowDiplomacy() {
  HideOpenMenu();
  Tutorial().HideAllHints();
  _diplomacy.ShowMenu();
  RecordOpenMenu(_diplomacy, *_hud.showDiplomacy());
}

void GameScene::ShowOverview() {
  HideOpenMenu();
  Tutorial().HideAllHints();
  _overview.ShowMenu();
  RecordOpenMenu(_overview, *_hud.showOverview());
}

// As its close button does, so that the tutorial and the HUD hear of it.
void GameScene::CloseOpenMenu() {
  if (_activeMenuSystem == &_techs) {
    CloseTechs();
  } else if (_activeMenuSystem == &_constructions) {
    CloseConstructions();
  } else if (_activeMenuSystem) {
    CloseMenu();
  }
}

// The reminders come last: HideAllHints would take them down again, and UpdateMenuButtonText skips
// them until HideOpenMenu has cleared the active menu.
void GameScene::CloseMenu() {
  HideOpenMenu();
  Tutorial().HideAllHints();
  UpdateMenuButtonText();
}

void GameScene::CloseTechs() {
  HideOpenMenu();
  Tutorial().HideAllHints();
  if (AreDoriansComing()) {
    Tutorial().Achive(TrainingReminder);
    Tutorial().ShowEventHints();
  }
  UpdateMenuButtonText();
}

void GameScene::CloseConstructions() {
  CloseMenu();
  // After CloseMenu, whose HideAllHints would otherwise hide the farm hint at once.
  Tutorial().UpdateFarmHint();
}

}  // namespace halcyon
