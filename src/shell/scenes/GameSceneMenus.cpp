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
  _hud.showDiplomacy()->button()->OnClick = [this] { OpenMenu(_diplomacy, *_hud.showDiplomacy()); };

  _techMenu.close()->OnClick = [this] { CloseTechs(); };
  _constructionMenu.close()->OnClick = [this] { CloseConstructions(); };
  _regionMenu.close()->OnClick = [this] { CloseMenu(); };
  _diplomacyMenu.close()->OnClick = [this] { CloseMenu(); };

  _hud.showOverview()->button()->SetInteractable(false);
}

void GameScene::ReadMenuKeys() {
  if (Input::WasReleased(Key::Escape)) HideOpenMenu();

  const std::pair<Key, MenuButtonView*> panelButtons[] = {{Key::Digit1, _hud.showTechs()},
                                                          {Key::Digit2, _hud.showConstructions()},
                                                          {Key::Digit3, _hud.showRegions()},
                                                          {Key::Digit4, _hud.showDiplomacy()},
                                                          {Key::Digit5, _hud.showOverview()}};
  for (const auto& [key, view] : panelButtons) {
    if (Input::WasReleased(key) && !AnyDialogOpened()) view->button()->click();
  }
}

void GameScene::OpenMenu(IMenuSystem& menu, MenuButtonView& button) {
  HideOpenMenu();
  Tutorial().HideAllHints();
  menu.ShowMenu();
  _activeMenuSystem = &menu;
  _hud.MarkOpened(&button);
}

void GameScene::HideOpenMenu() {
  if (IMenuSystem* menu = std::exchange(_activeMenuSystem, nullptr)) menu->HideMenu();
  _hud.MarkOpened(nullptr);
}

void GameScene::CloseMenu() {
  HideOpenMenu();
  Tutorial().HideAllHints();
  UpdateMenuButtonText();
}

void GameScene::ShowTechs() {
  OpenMenu(_techs, *_hud.showTechs());
  Tutorial().EnableTechMenuHints();
  if (!AreDoriansComing() || !Game().TutorialEnabled) return;
  if (!_techs.IsResearched("training_1")) {
    Tutorial().ShowReminder(TrainingReminder);
    Tutorial().ShowEventHints();
  }
  Tutorial().Achive(TrainingReminder);
}

void GameScene::ShowConstructions() {
  OpenMenu(_constructions, *_hud.showConstructions());
  Tutorial().UpdateConstructionsMenuHints();
}

void GameScene::ShowRegions() {
  OpenMenu(_regionSystem, *_hud.showRegions());
  Tutorial().EnableRegionsMenuHints();
}

void GameScene::CloseTechs() {
  if (AreDoriansComing()) Tutorial().Achive(TrainingReminder);
  CloseMenu();
}

void GameScene::CloseConstructions() {
  CloseMenu();
  Tutorial().UpdateFarmHint();
}

}  // namespace halcyon
