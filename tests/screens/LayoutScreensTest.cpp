/*
 * Walks the game through its screens for each pairing of a language and a window shape, so that
 * the checks behind Screenshot see them all. SetUp fixes both before the test body starts the
 * game; the bodies then go on by taps and keys, and set a state straight in the game's systems
 * where playing up to it would take long. Asserts between the steps make sure that the intended
 * window is open before it is pictured.
 */
#include "platform/Preferences.h"
#include "scenarios/Trials.h"
#include "screens/ScreenTest.h"
#include "services/TooltipSystem.h"
#include "shell/TutorialSystem.h"
#include "shell/scenes/MenuScene.h"
#include "state/Content.h"
#include "world/WorldMap.h"

namespace halcyon {
namespace {

// A window of one of the shapes that the game is laid out for, on a screen of ordinary or of double density.
struct Shape {
  int Width;
  int Height;
  // Device pixels to one pixel of Width and Height: 1280 by 720 at 2 makes 2560 by 1440.
  qreal Density;
};

constexpr Shape Shapes[] = {
    {1280, 720, 1}, {1920, 1080, 1}, {1024, 768, 1}, {2560, 1080, 1}, {1280, 720, 2},
};

struct Sight {
  // Points into the records' own list, which must outlive the tests and stay where it is
  // meanwhile.
  const LanguageItem* Language;
  Shape Window;

  // As a test's name: the language and the window's size in device pixels.
  std::string Name() const {
    // Device pixels keep the two windows of 1280x720 apart, as 1280x720 and 2560x1440. GoogleTest
    // wants such names unique and made of letters, digits and underscores, so a language code may
    // hold nothing else.
    return Language->Code + "_" + std::to_string(static_cast<int>(Window.Width * Window.Density)) + "x" +
           std::to_string(static_cast<int>(Window.Height * Window.Density));
  }
  friend void PrintTo(const Sight& sight, std::ostream* out) { *out << sight.Name(); }
};

// Each language that the game offers, at each shape.
std::vector<Sight> Sights() {
  std::vector<Sight> sights;
  // The language must be taken by reference: the address of a copy would dangle once the loop
  // moves on.
  for (const LanguageItem& language : Records().Languages.Items) {
    for (const Shape& shape : Shapes) sights.push_back({&language, shape});
  }
  return sights;
}

// Every screen of the game, each checked by Screenshot for texts that are cut or lie on one another and for targets
// too small for a finger, and kept as build/screens/layout_<language>_<size>_<screen>.png.
class LayoutScreensTest : public ScreenTest, public testing::WithParamInterface<Sight> {
 protected:
  void SetUp() override {
    // Stored as a preference ahead of Launch or StartGame in the test body, so that the game
    // already comes up in this language.
    Preferences::SetInt(LocalizationSystem::LocalizationKey, GetParam().Language->Language);
    Resize(GetParam().Window.Width, GetParam().Window.Height, GetParam().Window.Density);
  }

  void Look(const std::string& screen) { Screenshot("layout_" + GetParam().Name() + "_" + screen); }

  void TypeLine(const std::string& line) {
    TypeText(line);
    Type(Qt::Key_Return);
  }

  // Each tab of a menu, from the first.
  void LookAtTabs(const std::string& menu, std::initializer_list<std::pair<const char*, TabButtonView*>> tabs) {
    for (const auto& [name, tab] : tabs) {
      Tap(*tab->button());
      Look(menu + "_" + name);
    }
  }

  // Opens the menu by its button on the HUD, looks at each of its tabs, and closes it.
  template <typename Menu>
  void LookAtTabbedMenu(MenuButtonView& opener, Menu& menu, const std::string& name,
                        std::initializer_list<std::pair<const char*, TabButtonView*>> tabs) {
    Tap(*opener.button());
    // A failed ASSERT leaves only this helper; the calling test goes on to its next step.
    ASSERT_TRUE(menu.IsVisible());
    LookAtTabs(name, tabs);
    Tap(*menu.close());
  }

  // Opens each menu from the HUD and closes it before the next. The time goes into the labels, so
  // that one set of menus can be pictured in two states: research_first at the first turn and
  // research_late in a grown city.
  void LookAtMenus(const std::string& time) {
    Tap(ResearchButton());
    ASSERT_TRUE(Techs().IsMenuShown());
    Wait(0.5f);
    Look("research_" + time);
    Tap(*View<TechMenu>().close());
    Tap(BuildingsButton());
    ASSERT_TRUE(Constructions().IsMenuShown());
    Wait(0.5f);
    Look("buildings_" + time);
    Tap(*View<ConstructionMenu>().close());
    Tap(*Playing().hud()->showRegions()->button());
    ASSERT_TRUE(Regions().IsMenuActive());
    // The fog of the regions explored while the map was closed lifts as it opens.
    Wait(1.0f);
    Look("regions_" + time);
    Tap(*View<RegionMenu>().close());

    DiplomacyMenu& diplomacy = View<DiplomacyMenu>();
    LookAtTabbedMenu(*Playing().hud()->showDiplomacy(), diplomacy, "diplomacy_" + time,
                     {{"chat", diplomacy.chatButton()},
                      {"trade", diplomacy.tradeButton()},
                      {"war", diplomacy.warButton()},
                      {"stats", diplomacy.statsButton()}});
    OverviewMenu& overview = *Playing().overviewMenu();
    LookAtTabbedMenu(*Playing().hud()->showOverview(), overview, "overview_" + time,
                     {{"summary", overview.summaryButton()},
                      {"specialists", overview.specialistsButton()},
                      {"army", overview.armyButton()},
                      {"stats", overview.statsButton()}});
  }

  // Cities met and explored, with specialists to send to them and an army to raise against them.
  void MeetTheNeighbours() {
    for (auto* specialists : {&Game().Envoys, &Game().Traders, &Game().Generals, &Game().Scouts}) {
      specialists->SetValue(3);
    }
    // The maximum goes up by 100 before 60 are added, so that there is room for them.
    Stats().AddArmyMax(100);
    Stats().AddArmy(60);
    Stats().Fleet().CurValue.SetValue(12);
    float relation = 0;
    for (const char* id : {"pella", "rhodes", "ephesus", "sardis", "troy", "miletus", "knossos"}) {
      CityContext& city = Diplomacy().RequireCity(id);
      Diplomacy().UnlockCity(city, CityStatus::Independent, 40'000);
      city.Explored.SetValue(true);
      // std::exchange hands over the old value and then raises it by 2, so the seven cities get 0,
      // 2, 4 and so on up to 12, from pella to knossos, and the menu shows a different relation
      // for each.
      city.RelationToPlayer = std::exchange(relation, relation + 2);
    }
    Diplomacy().UpdateArmyPowers();
  }

  void ExploreTheMap() {
    Game().Scouts.SetValue(1'000);
    for (RegionContext& region : Regions().Contexts()) {
      // One pass in the order of the contexts: a region that becomes ready after the loop has gone
      // by it stays unexplored. Windows are closed after each region, so that one opened by
      // exploring does not stand over what follows.
      if (RegionSystem::GetExploringState(region) == ExploringState::Ready) Regions().ExploreRegion(region);
      CloseWindows();
    }
  }
};

TEST_P(LayoutScreensTest, TheTitleTheSetupAndTheWelcome) {
  Launch();
  Look("title");
  MainMenuView& title = *Menu()->menuScreen();
  Tap(*title.settings()->button());
  ASSERT_TRUE(Menu()->gameSettingsMenu()->IsVisible());
  Look("title_settings");
  Tap(*Menu()->gameSettingsMenu()->back()->button());
  Tap(*title.credits()->button());
  Wait(1);
  Look("credits");
  TapAt({960, 540});

  SetupView& setup = *Menu()->setupScreen();
  Tap(*title.newGame()->button());
  Wait(0.3f);
  Look("setup");
  Tap(*setup.scrollRight());
  Tap(*setup.paradigmIcons()->At(2).button());
  Look("setup_paradigm");
  // The next touch closes the tooltip.
  TapAt({960, 1000});
  // One window asks two questions in turn. For the city reached by scrolling right it asks about
  // the hard city, and a no leads back to the setup; after scrolling left it asks about the
  // tutorial, and there a no starts the loading.
  Tap(*setup.start()->button());
  ASSERT_TRUE(Menu()->tutorialConfirm()->IsVisible());
  Look("hard_city_question");
  Tap(*Menu()->tutorialConfirm()->no()->button());
  Tap(*setup.scrollLeft());
  Tap(*setup.start()->button());
  ASSERT_TRUE(Menu()->tutorialConfirm()->IsVisible());
  Look("tutorial_question");
  Tap(*Menu()->tutorialConfirm()->no()->button());
  // Frames then run until no scene is active, so that the picture shows the loading screen between
  // two scenes and not the menu on its way out.
  ASSERT_TRUE(SceneLoader().IsActive());
  while (_run->ActiveScene()) Step();
  Look("loading");
  PassLoadingScreen();
  Wait(1);
  Look("welcome");
}

TEST_P(LayoutScreensTest, TheCityItsMenusAndTheGamesWindowsAtTheFirstTurn) {
  StartGame("athens");
  Look("city_first");
  const Button& population = *View<StatsBarView>().lines()->At(0).button();
  Tap(population);
  Wait(0.5f);
  Look("stat_tooltip");
  Tap(population);
  LookAtMenus("first");

  Type(Qt::Key_QuoteLeft);
  ASSERT_TRUE(Playing().console()->IsVisible());
  TypeLine("help");
  Look("console");
  Type(Qt::Key_QuoteLeft);

  PressKey(Key::F5);
  // Together with the quick save, these names fill the list that the save and load windows show:
  // one plain, one in Greek and one a long row of wide letters.
  for (const char* name : {"Kleisthenes", "Ἀθῆναι", "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"}) {
    Saves().SaveGame({.Id = SaveLoadEntry::NewId, .SaveName = name, .SaveType = SaveType::Manual});
  }
  // Until the quick save's notice has gone.
  Wait(4);
  InGameMenuView& menu = *Playing().inGameMenu();
  Tap(*Playing().hud()->showMenu());
  ASSERT_TRUE(menu.IsVisible());
  Look("game_menu");
  Tap(*menu.save()->button());
  ASSERT_TRUE(Playing().saveLoadView()->IsVisible());
  Look("save_window");
  Tap(*Playing().saveLoadView()->closeButton());
  // The game menu is opened from the HUD anew, as closing the save window does not lead back to
  // it.
  Tap(*Playing().hud()->showMenu());
  Tap(*menu.load()->button());
  Look("load_window");
  Tap(*Playing().saveLoadView()->closeButton());
  Tap(*Playing().hud()->showMenu());
  Tap(*menu.settings()->button());
  Look("game_settings");
  Tap(*Playing().settingsMenu()->back()->button());
  Tap(*menu.mainMenu()->button());
  PassLoadingScreen();
  Look("title_resumable");
  Tap(*Menu()->menuScreen()->load()->button());
  ASSERT_TRUE(Menu()->saveLoadScreen()->IsVisible());
  Look("title_load_window");
}

TEST_P(LayoutScreensTest, TheCityAndItsMenusLateInAGame) {
  StartGame("corinth");
  QuietNeighbours();
  Flourish();
  CloseWindows();
  EndTurn();
  Wait(1);
  CloseWindows();
  Look("city_late");
  MeetTheNeighbours();
  ExploreTheMap();
  LookAtMenus("late");

  UnlockWorldMap();
  // The first pass could reach only what was ready before the world map was unlocked, so the
  // exploring is done once more.
  ExploreTheMap();
  Tap(*Playing().hud()->showRegions()->button());
  ASSERT_TRUE(Regions().IsMenuActive());
  Look("world");
}

TEST_P(LayoutScreensTest, AnEventWindowOfEachKind) {
  StartGame("athens");
  QuietNeighbours();
  EventScreens& events = *Playing().eventScreens();
  Tap(*events.icons()->At(0).button());
  ASSERT_TRUE(events.dialog()->IsActive());
  Look("event_quest");
  Tap(*events.dialog()->closeButton());

  EventSystem().ShowEventInQueue("GoldCollapse");
  Step();
  ASSERT_TRUE(events.bigDialog()->IsActive());
  Look("event_cards");
  // The debt must be met.
  Tap(*events.bigDialog()->action1()->actionButton());

  const GameEventContext& dorians = *EventSystem().RunEventInQueue("DorianInvasion");
  Wait(3.5f);
  // The battle window may open by itself; if it has not after the wait, the event's icon opens it.
  if (!events.battle()->IsActive()) Tap(*events.FindIcon(dorians)->button());
  ASSERT_TRUE(events.battle()->IsActive());
  Look("event_battle");
  Tap(*events.battle()->closeButton());

  // A raid on a weak neighbour is fought at once.
  MeetTheNeighbours();
  // The odds are made plain: 500 more for the player against 50 in knossos. UpdateArmyPowers must
  // follow, since the army is written to the city directly.
  Stats().AddArmyMax(1000);
  Stats().AddArmy(500);
  Diplomacy().RequireCity("knossos").Army.SetValue(50);
  Diplomacy().UpdateArmyPowers();
  DiplomacyMenu& diplomacy = View<DiplomacyMenu>();
  Tap(*Playing().hud()->showDiplomacy()->button());
  Tap(*diplomacy.FindCard("knossos")->button());
  Tap(*diplomacy.warButton()->button());
  Tap(*diplomacy.war()->raidTargets()->toggles()->At(1).toggle());
  Tap(*diplomacy.war()->raid()->button());
  ASSERT_TRUE(events.battle()->IsActive());
  Wait(3.5f);
  Tap(*events.battle()->fight()->actionButton());
  ASSERT_TRUE(events.battleResult()->IsActive());
  Look("event_battle_result");
  Tap(*events.battleResult()->closeButton());
  Tap(*diplomacy.close());

  ReportTrial(Trial::Persians, TrialOutcome::Won);
  Step();
  ASSERT_TRUE(events.dialog()->IsActive());
  Look("event_trials_report");
  CloseWindows();

  EventSystem().ShowUnionScreen();
  Wait(0.2f);
  ASSERT_TRUE(events.unionDialog()->IsActive());
  Look("event_union");
  // Choosing the empire leads to the region menu, which has to be closed before the last screen is
  // shown.
  Tap(*events.unionDialog()->empire()->actionButton());
  Tap(*View<RegionMenu>().close());

  events.finalScreen()->Show(FinalResult::Victory);
  Step();
  Look("final");
  TakeLog(LogType::Warning, "stays locked: no store is connected");
}

TEST_P(LayoutScreensTest, TheTutorialsWindowAndClouds) {
  StartGame("athens", DifficultyLevel::Normal, /*tutorial=*/true);
  QuietNeighbours();
  ASSERT_TRUE(Playing().tutorial()->normalHint()->Visible());
  Look("tutorial_window");
  Tap(*Playing().tutorial()->normalHint()->closeButton());
  // The clouds answer the player's own steps: moving the slider of the fields here, and opening
  // the research after three more turns below.
  Playing().city()->FindLocation("fields")->slider()->drag(1);
  ASSERT_TRUE(TutorialHints().IsShown(TutorialSystem::ADD_FOOD_SLIDER));
  Look("tutorial_cloud");
  EndTurn(3);
  Tap(ResearchButton());
  ASSERT_TRUE(TutorialHints().IsShown(TutorialSystem::TECHS_SELECT_3));
  Look("tutorial_research");
}

// GoogleTest calls Sights when it registers the tests, before a fixture exists, so Records must be
// readable without a running game. Each test body runs once for every language at each of the five
// shapes.
INSTANTIATE_TEST_SUITE_P(Everywhere, LayoutScreensTest, testing::ValuesIn(Sights()),
                         [](const testing::TestParamInfo<Sight>& sight) { return sight.param.Name(); });

}  // namespace
}  // namespace halcyon
