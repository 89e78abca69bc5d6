#include "screens/ScreenTest.h"
#include "shell/TutorialSystem.h"
#include "shell/scenes/MenuScene.h"
#include "state/SaveData.h"

namespace halcyon {
namespace {

using T = TutorialSystem;

// A newcomer's first evening: the splash, the setup, the hints of the first turns up to the Dorians, a save by name,
// the main menu, and the same game again. Everything by touch and by the keyboard, in a real window.
class FirstGameScreensTest : public ScreenTest {
 protected:
  // The whole game, as a save would hold it, but for the entry that names the save.
  static std::string GameText() { return WriteSave({.Entry = {}, .GameState = GameState::Current()}); }

  static bool Shown(int hint) { return TutorialHints().IsShown(hint); }
  static bool Achieved(int hint) { return TutorialHints().IsAchieved(hint); }
  static Point Middle(const Rect& rect) { return {rect.X + rect.Width / 2, rect.Y + rect.Height / 2}; }

  void TapThroughLoading() {
    constexpr int Patience = 60 * 30;
    ASSERT_TRUE(SceneLoader().IsActive());
    for (int frame = 0; SceneLoader().IsActive(); ++frame) {
      ASSERT_LT(frame, Patience) << "the loading screen never lifted";
      if (_run->ActiveScene()) {
        Step();
      } else {
        TapAt({DesignSize.Width / 2, DesignSize.Height / 2});
      }
    }
  }

  static bool DoriansFought() { return Game().TrialStatus[Trial::Dorians] != TrialOutcome::Undecided; }

  // Reads an event's window and answers it as a newcomer does: a battle by fighting once it can be fought, any other
  // window by its close button, or else by its one action.
  bool AnswerAWindow() {
    EventScreens& events = *Playing().eventScreens();
    EventWindowView* const windows[] = {events.dialog(), events.bigDialog(), events.battle(), events.battleResult()};
    for (EventWindowView* window : windows) {
      if (!window->IsVisible()) continue;
      if (window == events.battle() && events.battle()->fight()->actionButton()->AcceptsInput()) {
        _battle = {events.battle()->power1()->Text(), events.battle()->power2()->Text()};
        Tap(*events.battle()->fight()->actionButton());
      } else if (window->closeButton()->AcceptsInput()) {
        Tap(*window->closeButton());
      } else if (window == events.dialog() && events.dialog()->actionButton()->AcceptsInput()) {
        Tap(*events.dialog()->actionButton());
      } else {
        ADD_FAILURE() << "a window that a newcomer cannot leave: " << window->title()->Text();
        return false;
      }
      return true;
    }
    return false;
  }

  // The reminder that asks for something to be done, first of those shown. Hunger, a full city and a full army only
  // tell; the end of the turn waits until the rest is done.
  TutorialHintView* ReminderToFollow() const {
    constexpr int Telling[] = {2, 3, 4, T::ARMY_LIMIT, T::END_TURN_BUTTON};
    constexpr int HintCount = 43;
    for (int hint = 0; hint < HintCount; ++hint) {
      TutorialHintView* cloud = Playing().tutorial()->CloudView(hint);
      if (cloud && cloud->Visible() && cloud->IsPlaced() && std::ranges::find(Telling, hint) == std::end(Telling)) {
        _followed = hint;
        return cloud;
      }
    }
    return nullptr;
  }

  mutable int _followed = -1;
  // Both sides' strength as the battle window showed them when the newcomer fought.
  std::pair<std::string, std::string> _battle;

  // One turn as the hints ask: each shown reminder's control is touched until only the end of the turn is asked for.
  // The turn of the battle with the Dorians ends with it.
  void FollowTheHintsThroughATurn() {
    constexpr int MostTouchesATurn = 24;
    TutorialView& view = *Playing().tutorial();
    TechMenu& techs = *Playing().techMenu();
    std::pair<int, Point> lastTouch{-1, {}};
    for (int touch = 0; touch < MostTouchesATurn; ++touch) {
      if (DoriansFought()) return;
      if (AnswerAWindow()) continue;
      if (view.normalHint()->Visible()) {
        Tap(*view.normalHint()->closeButton());
        continue;
      }
      TutorialHintView* reminder = ReminderToFollow();
      if (!reminder) {
        // Whatever menu the hints led into is left by Escape, as a player leaves it, and the city is read again.
        if (!Playing().AnyDialogOpened()) break;
        Type(Qt::Key_Escape);
        continue;
      }
      const Rect& target = reminder->target()->GetRect();
      // A reminder that points where it did before the last touch asks for what the newcomer cannot do.
      const std::pair thisTouch{_followed, Middle(target)};
      if (thisTouch == lastTouch) break;
      lastTouch = thisTouch;
      // A slider is pulled to its far end; anything else is touched in its middle.
      if (dynamic_cast<const Slider*>(reminder->Aim())) {
        Swipe({target.X + 4, target.Y + target.Height / 2},
              {target.X + target.Width - 2, target.Y + target.Height / 2});
      } else {
        TapAt(Middle(target));
      }
      // A card of the research menu is learnt by its button, as the first lesson taught.
      if (techs.IsActive() && reminder->Aim() != techs.action() && techs.action()->AcceptsInput()) {
        Tap(*techs.action());
      }
    }
    // A menu that the last touch left open is left as well.
    Type(Qt::Key_Escape);
    while (AnswerAWindow()) {
    }
    if (DoriansFought()) return;
    ASSERT_TRUE(EndTurnButton().AcceptsInput()) << "turn " << Game().TurnUnscaled();
    Tap(EndTurnButton());
  }
};

TEST_F(FirstGameScreensTest, ANewcomerIsTaughtUpToTheDoriansSavesByNameFindsTheSameGameAgainAndBeatsThem) {
  _run.emplace(_presenter);
  Wait(0.6f);
  Screenshot("first_game_splash");
  while (Menu()->splashScreen()->IsActive()) Step();

  Tap(*Menu()->menuScreen()->newGame()->button());
  SetupView& setup = *Menu()->setupScreen();
  ASSERT_EQ(GameSetup().CentralCity().Model->Id, "athens");
  Tap(*setup.rulerInput());
  Type(Qt::Key_A, Qt::ControlModifier);
  TypeText("Pericles");
  Type(Qt::Key_Return);
  Tap(*setup.levels()->At(static_cast<int>(DifficultyLevel::Normal)).button());
  Screenshot("first_game_setup");
  Tap(*setup.start()->button());
  Screenshot("first_game_question");
  Tap(*Menu()->tutorialConfirm()->yes()->button());
  TapThroughLoading();

  ASSERT_EQ(Game().RulerName, "Pericles");
  ASSERT_TRUE(Game().TutorialEnabled);
  Tap(*Playing().eventScreens()->welcome()->closeButton());
  EXPECT_TRUE(Shown(0)) << "the first lesson follows the welcome";

  while (!Scenario().IsEventStarted("DorianInvasion")) {
    ASSERT_LT(Game().TurnUnscaled(), 25) << "the Dorians never came";
    FollowTheHintsThroughATurn();
  }
  // Once the icons of the new turn's events have slid into their places.
  Wait(0.5f);
  Screenshot("first_game_dorians");
  for (int hint : {T::ADD_FOOD_SLIDER, T::FIRST_QUEST, T::END_TURN_MESSAGE, T::TECHS_RESEARCH, T::CONSTR_BUILD,
                   T::DORIAN_INVASION, T::DORIAN_ARMY}) {
    EXPECT_TRUE(Achieved(hint)) << "hint " << hint << " was never followed";
  }
  EXPECT_TRUE(Constructions().IsConstructionBuilded("houses_1"));
  while (AnswerAWindow()) {
  }

  const std::string played = GameText();
  Tap(*Playing().hud()->showMenu());
  Tap(*Playing().inGameMenu()->save()->button());
  SaveLoadView& saves = *Playing().saveLoadView();
  ASSERT_TRUE(saves.IsVisible());
  // The new save's name takes the keyboard once the window has drawn it and the layout has had its say.
  const TextInput& saveName = *saves.itemsRoot()->At(0).name();
  for (int frame = 0; saveName.FocusPending(); ++frame) {
    ASSERT_LT(frame, 60) << "the name never took the keyboard";
    Step();
    QCoreApplication::processEvents();
  }
  Type(Qt::Key_A, Qt::ControlModifier);
  TypeText("Before the Dorians");
  Screenshot("first_game_saving");
  Tap(*saves.itemsRoot()->At(0).saveButton()->button());
  EXPECT_FALSE(saves.IsVisible());

  Tap(*Playing().hud()->showMenu());
  Tap(*Playing().inGameMenu()->mainMenu()->button());
  TapThroughLoading();
  Tap(*Menu()->menuScreen()->load()->button());
  SaveLoadView& list = *Menu()->saveLoadScreen();
  SaveLoadItemView* named = nullptr;
  for (SaveLoadItemView& row : list.itemsRoot()->All()) {
    if (row.name()->Text() == "Before the Dorians") named = &row;
  }
  ASSERT_TRUE(named) << "the save is listed by its name";
  Screenshot("first_game_loading");
  Tap(*named->loadButton()->button());
  TapThroughLoading();

  EXPECT_EQ(Game().RulerName, "Pericles");
  EXPECT_TRUE(Scenario().IsEventStarted("DorianInvasion"));
  EXPECT_EQ(GameText(), played) << "the very game that was saved";

  // The hints lead on to the battle, and what they taught is enough for it.
  while (!DoriansFought()) {
    ASSERT_LT(Game().TurnUnscaled(), 35) << "the Dorians never fought";
    ASSERT_NO_FATAL_FAILURE(FollowTheHintsThroughATurn());
  }
  Screenshot("first_game_battle");
  EXPECT_EQ(Game().TrialStatus[Trial::Dorians], TrialOutcome::Won) << _battle.first << " against " << _battle.second;
}

}  // namespace
}  // namespace halcyon
