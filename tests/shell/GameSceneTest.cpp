/*
 * Plays the game screen through its buttons, keys and simulated time, and checks what a player
 * would see: the calendar, badges, menus, the loading screen, the earthquake and event icons. The
 * tests of the scene start a game first, since Playing() and Game() refer to it. Some set values
 * straight in the GameContext and then end a turn or refresh the HUD to bring them to the views.
 */
#include "events/views/EventScreens.h"
#include "shell/Calendar.h"
#include "support/GameTest.h"

namespace halcyon {
namespace {

using testing::ElementsAre;

class GameSceneTest : public GameTest {
 protected:
  std::string Calendar() const {
    return Playing().hud()->endTurn()->title()->Text() + ", " + Playing().hud()->endTurnValue()->Text();
  }
};

TEST(CalendarTest, YearsShortenTowardsThePresent) {
  // The pairs lie around the points where a turn's length changes: 100 years up to turn 15, 30 up
  // to 52, then 20, then 10 down to year 0 at turn 100, 5 up to turn 300 and 1 after it. So turn
  // 25 is 1570 - 9 * 30 = 1300. The result has no sign, so both eras give positive years.
  const std::pair<int, int> years[] = {{1, 3000}, {15, 1600}, {16, 1570}, {25, 1300}, {52, 490},   {53, 470},
                                       {54, 460}, {99, 10},   {100, 0},   {101, 5},   {300, 1000}, {301, 1001}};
  for (const auto& [turn, year] : years) EXPECT_EQ(ToYear(turn), year) << "turn " << turn;
}

TEST_F(GameSceneTest, ALateCityCountsItsTurnsFromOneAndTheEraTurnsAtAHundred) {
  StartGame("sparta");
  QuietNeighbours();
  EXPECT_EQ(Calendar(), "End turn 1, 1300 BC");
  // Sparta starts on turn 25 and shows it as 1, so turn 100, reached by ending turn 99, shows as
  // 100 - 24 = 76.
  Game().Turn.SetValue(99);
  EndTurn();
  EXPECT_EQ(Calendar(), "End turn 76, 0 " + Text("common_year_zero"));
  // The new era is announced.
  ASSERT_TRUE(Playing().eventScreens()->dialog()->closeButton()->click());
  EndTurn();
  EXPECT_EQ(Calendar(), "End turn 77, 5 AD");
  EXPECT_EQ(Game().PlayedTurns.Value(), 2);
}

TEST_F(GameSceneTest, ATurnBringsFreeSpecialistsCountsHungerAndEndsTheTutorial) {
  StartGame("athens");
  GameContext& game = Game();
  game.FreeStat[FreeSpecialist::General] = game.FreeStat[FreeSpecialist::Envoy] = true;
  // With a lifetime of 3 the general's slot pays once within the first five turns and again on the
  // sixth. The envoy's slot is switched on too, but its lifetime is left unset.
  game.FreeStatTurns[FreeSpecialist::General] = game.FreeStatLifeTimes[FreeSpecialist::General] = 3;
  game.TutorialEnabled = true;
  // Five turns lead to turn 21, where the tutorial is still on; the sixth leads to 22 and ends it.
  game.Turn.SetValue(16);

  EndTurn(5);
  // The hungry riot, and are left to starve.
  ASSERT_TRUE(Playing().eventScreens()->bigDialog()->Cards()[0]->actionButton()->click());
  EXPECT_EQ(game.Generals.Value(), 1);
  EXPECT_TRUE(game.TutorialEnabled);
  EndTurn();
  EXPECT_EQ(game.Generals.Value(), 2);
  EXPECT_EQ(game.Envoys.Value(), 0) << "a slot with no lifetime never gives one";
  EXPECT_EQ(game.HungerLevel.Value(), 1)
      << "nobody works the fields, and the riot of the fifth turn began the count anew";
  EXPECT_FALSE(game.TutorialEnabled);
}

TEST_F(GameSceneTest, OneMenuIsOpenAtATimeAndNumberKeysWaitForIt) {
  StartGame("athens");
  const auto open = [] { return std::pair(Techs().IsMenuShown(), Constructions().IsMenuShown()); };
  PressKey(Key::Digit1);
  PressKey(Key::Digit2);
  EXPECT_EQ(open(), std::pair(true, false));

  Input::PressKey(Key::Escape);
  Input::ReleaseKey(Key::Escape);
  PressKey(Key::Digit2);
  EXPECT_EQ(open(), std::pair(false, true));

  // A menu's own button switches straight over from the other menu, where a number key would be
  // ignored.
  ResearchButton().click();
  EXPECT_EQ(open(), std::pair(true, false));
  EndTurn();
  EXPECT_EQ(open(), std::pair(false, false));
  EXPECT_FALSE(Hud().AnyDialogOpened());
}

TEST_F(GameSceneTest, TheRegionsAndDiplomacyBadgesCountTheSpecialistsThatWaitThere) {
  StartGame("athens");
  GameContext& game = Game();
  const auto badges = [this] {
    HudView& hud = *Playing().hud();
    const auto badge = [](MenuButtonView& button) {
      return button.counter()->IsVisible() ? button.counter()->Text() : std::string("hidden");
    };
    return std::vector{badge(*hud.showRegions()), badge(*hud.showDiplomacy()), badge(*hud.showOverview())};
  };
  // Scouts and settlers add up for the regions, 2 + 1 = 3; generals, traders and envoys for
  // diplomacy, 1 + 2 + 3 = 6.
  game.Scouts.SetValue(2);
  game.Settlers.SetValue(1);
  game.Generals.SetValue(1);
  game.Traders.SetValue(2);
  game.Envoys.SetValue(3);
  Hud().UpdateMenuButtonText();
  EXPECT_THAT(badges(), ElementsAre("3", "6", "hidden"));

  for (RegionContext& region : GameState::Current()->Regions) region.ExploringLevel.SetValue(1);
  Hud().UpdateMenuButtonText();
  EXPECT_THAT(badges(), ElementsAre("1", "6", "hidden")) << "no region is left for the scouts";
  game.Settlers.SetValue(0);
  game.Generals.SetValue(0);
  game.Traders.SetValue(0);
  game.Envoys.SetValue(1);
  Hud().UpdateMenuButtonText();
  EXPECT_THAT(badges(), ElementsAre("hidden", "1", "hidden"));
}

TEST_F(GameSceneTest, ARestartKeepsTheChoicesAndNothingElse) {
  StartGame("corinth", DifficultyLevel::Hard);
  Game().RulerName = "Kypselos";
  EndTurn(2);
  SaveAndLoad();
  // Without the setup's profile, the restart has to take city, difficulty and name from the loaded
  // game.
  GameSetup().Profile.reset();
  Playing().hud()->showMenu()->click();
  Playing().inGameMenu()->restart()->button()->click();
  PassLoadingScreen();
  EXPECT_EQ(Home().Id, "corinth");
  EXPECT_EQ(Game().Difficulty, DifficultyLevel::Hard);
  EXPECT_EQ(Game().RulerName, "Kypselos");
  EXPECT_EQ(Game().PlayedTurns.Value(), 0);
}

TEST_F(GameSceneTest, TheLoadingScreenIgnoresEarlyTapsAndWaitsForALateOne) {
  const auto tap = [this] {
    Input::PressPointer();
    Input::ReleasePointer();
    Step();
  };
  StartGame("athens");
  // The round without a scene name comes first and the menu last, because each round looks for the
  // end-turn button of the game screen.
  for (const auto& scene : {std::optional<std::string>(), std::optional<std::string>(MenuSceneName)}) {
    SceneLoader().CityToLoad = "sparta";
    SceneLoader().Show(/*faded=*/true);
    SceneLoader().Load(scene);
    EXPECT_EQ(_run->LoadingScreen().cityName()->Text(), "Sparta");
    EXPECT_FALSE(EndTurnButton().click());
    // This tap comes before the screen is ready and must not be remembered: five seconds later it
    // still waits for another.
    tap();
    Wait(5);
    EXPECT_EQ(_run->LoadingScreen().progressBarText()->Text(), Text("loading_menu_click_anywhere_to_start"));
    EXPECT_TRUE(SceneLoader().IsActive());
    tap();
    Wait(1.2f);
    EXPECT_FALSE(SceneLoader().IsActive());
  }
}

TEST_F(GameSceneTest, TheLoadingScreenShowsASavesCityOnceAndOpensOpaqueWithoutAFade) {
  StartGame("athens");
  LoadingView& screen = _run->LoadingScreen();
  const auto alpha = [&screen] { return screen.property("alpha").toFloat(); };

  SceneLoader().CityToLoad = "sparta";
  SceneLoader().Show(/*faded=*/false);
  EXPECT_EQ(screen.cityName()->Text(), "Sparta");
  EXPECT_EQ(screen.progressBarText()->Text(), Text("loading_menu_wait", 0));
  EXPECT_EQ(alpha(), 1);
  SceneLoader().Load(GameSceneName);
  Step();
  EXPECT_EQ(screen.progressBarText()->Text(), Text("loading_menu_click_anywhere_to_start"))
      << "no fade held the load back";
  PassLoadingScreen();

  SceneLoader().Show(/*faded=*/true);
  EXPECT_EQ(screen.cityName()->Text(), "Athens") << "the setup's city: the save's was shown once";
  EXPECT_EQ(alpha(), 0);
  SceneLoader().Load(GameSceneName);
  // The fade takes about a second, so alpha is near 0.5 after half of it, and the load waits for
  // its end.
  Wait(0.5f);
  EXPECT_EQ(screen.progressBarText()->Text(), Text("loading_menu_wait", 0)) << "still fading in";
  EXPECT_NEAR(alpha(), 0.5f, 0.05f);
  PassLoadingScreen();
}

TEST_F(GameSceneTest, AnEarthquakeRumblesAndPasses) {
  StartGame("athens");
  std::vector<SoundEffect> heard;
  // Declared after heard, so its destructor runs while the vector that the callback writes to
  // still exists.
  const Subscription ear = Sounds().OnEffect([&](SoundEffect effect) { heard.push_back(effect); });
  Hud().ShakeGroundEffect();
  Wait(1);
  // An aftershock: the glare and the tremor last their whole time from it.
  Hud().ShakeGroundEffect();
  // Three seconds after the first shock and two after the second the effect still runs; 0.2 s
  // later it is over. Timed from the first shock it would have ended before.
  Wait(2);
  EXPECT_TRUE(Playing().shakeEffect()->IsVisible());
  Wait(0.2f);
  EXPECT_FALSE(Playing().shakeEffect()->IsVisible());
  EXPECT_EQ(Playing().shakeEffect()->property("glare").toFloat(), 0);
  EXPECT_THAT(heard, ElementsAre(SoundEffect::EarthQuake, SoundEffect::EarthQuake));
}

TEST_F(GameSceneTest, AnEventsIconSlidesInAsTheEventBeginsButStandsInPlaceInALoadedGame) {
  StartGame("athens");
  QuietNeighbours();
  // Looks the icon up anew on each call, so nothing is held across SaveAndLoad.
  const auto arrivals = [this] {
    const GameEventContext& quest = *EventSystem().FindContext(*EventSystem().FindEventModel("UnionAttika"));
    return Playing().eventScreens()->FindIcon(quest)->Arrivals();
  };
  EXPECT_EQ(arrivals(), 1);
  EndTurn();
  EXPECT_EQ(arrivals(), 1) << "a turn counted down is no arrival";
  SaveAndLoad();
  EXPECT_EQ(arrivals(), 0);
}

}  // namespace
}  // namespace halcyon
