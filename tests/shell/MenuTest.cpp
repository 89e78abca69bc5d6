/*
 * Walks the main menu as a player does: splash, menu, setup of a new game, tutorial question, save
 * window, language. SetupScreen, Middle and Cards read the state, while OpenSetup, ScrollTo,
 * TypeRuler and ExitToMenu take steps that need the right screen: Launch comes before OpenSetup,
 * and ExitToMenu needs a running game. What is chosen on the setup screen gathers in
 * GameSetup().Profile, and several tests follow it through PassLoadingScreen into the game.
 */
#include "platform/Files.h"
#include "platform/FrameClock.h"
#include "platform/Preferences.h"
#include "services/LocalizationSystem.h"
#include "services/SoundSystem.h"
#include "shell/SceneLoadSystem.h"
#include "shell/scenes/MenuScene.h"
#include "state/Content.h"
#include "state/GameState.h"
#include "support/GameTest.h"

namespace halcyon {
namespace {

class MenuTest : public GameTest {
 protected:
  SetupView& SetupScreen() const { return *Menu()->setupScreen(); }
  std::string Middle() const { return GameSetup().CentralCity().Model->Id; }
  // Ids in the order of the cards on screen; index 1 is the middle one that Middle reports.
  std::vector<std::string> Cards() const {
    std::vector<std::string> ids;
    for (const CitySetupView& card : SetupScreen().cities()->All()) ids.push_back(card.Model->Id);
    return ids;
  }

  void ExitToMenu() {
    ASSERT_TRUE(Playing().hud()->showMenu()->click());
    ASSERT_TRUE(Playing().inGameMenu()->mainMenu()->button()->click());
    PassLoadingScreen();
  }
  void OpenSetup() {
    ASSERT_TRUE(Menu()->menuScreen()->newGame()->button()->click());
    Step();
  }
  // Three cities make a full circle, so three scrolls are enough to meet any of them. A failed
  // ASSERT returns from this helper, not from the test that called it.
  void ScrollTo(std::string_view city) {
    for (int scroll = 0; scroll < 3 && Middle() != city; ++scroll) SetupScreen().scrollRight()->click();
    ASSERT_EQ(Middle(), city);
  }
  void TypeRuler(const std::string& name) {
    ASSERT_TRUE(SetupScreen().rulerInput()->type(QString::fromStdString(name)));
    ASSERT_TRUE(SetupScreen().rulerInput()->finish());
  }
};

TEST_F(MenuTest, TheSplashPlaysOnceARunAndAReturnToTheMenuStartsItsMusicAtOnce) {
  std::vector<SoundEffect> effects;
  _run.emplace(_presenter);
  Subscription heard = Sounds().OnEffect([&](SoundEffect effect) { effects.push_back(effect); });
  const float length = Sounds().GetSoundLength(SoundEffect::Splash);
  ASSERT_GT(length, 0);
  SplashView& splash = *Menu()->splashScreen();
  EXPECT_FALSE(Menu()->menuScreen()->newGame()->button()->AcceptsInput()) << "the splash covers the menu";

  // The sound starts between 0.45 and 0.55 s. At 0.55 s plus its length the splash is still up, at
  // 0.65 s plus its length it is gone, which brackets the expected end at length + 0.6 s.
  Wait(0.45f);
  EXPECT_THAT(effects, testing::IsEmpty());
  Wait(0.1f);
  EXPECT_THAT(effects, testing::ElementsAre(SoundEffect::Splash));
  Wait(length);
  EXPECT_TRUE(splash.IsActive()) << "the whole splash lasts its sound and 0.6 s";
  EXPECT_FALSE(Sounds().Background().IsPlaying());
  Wait(0.1f);
  EXPECT_FALSE(splash.IsActive());
  // A track begins after the fade of the one before.
  constexpr float Fade = 1.05f;
  Wait(Fade);
  EXPECT_TRUE(Sounds().Background().IsPlaying());
  EXPECT_TRUE(Menu()->menuScreen()->newGame()->button()->AcceptsInput());

  GameSetup().BeginGame(SetupGameSystem::DefaultProfile(*FindById(Records().Homes, "athens")));
  PassLoadingScreen();
  Playing().eventScreens()->welcome()->closeButton()->click();
  ExitToMenu();
  ASSERT_TRUE(Menu());
  EXPECT_FALSE(Menu()->splashScreen()->IsActive());
  EXPECT_TRUE(Menu()->menuScreen()->newGame()->button()->AcceptsInput());
  // Measured from the return to the menu: the music needs just the fade, where a splash would have
  // held it back for its whole length.
  Wait(Fade);
  EXPECT_TRUE(Sounds().Background().IsPlaying()) << "long before a splash would have ended";
  EXPECT_EQ(std::ranges::count(effects, SoundEffect::Splash), 1);

  // The subscription is dropped before _run.reset(), so it does not outlast the run it listened
  // to.
  heard = {};
  _run.reset();
  _run.emplace(_presenter);
  EXPECT_TRUE(Menu()->splashScreen()->IsActive()) << "a new run shows it again";
}

TEST_F(MenuTest, TheCitiesWrapAroundAndATypedNameSurvivesTheScroll) {
  Launch();
  OpenSetup();
  EXPECT_THAT(Cards(), testing::ElementsAre("corinth", "athens", "sparta")) << "Athens begins in the middle";
  EXPECT_EQ(SetupScreen().rulerInput()->Text(), "Theseus");

  // A typed name belongs to the player, so the scroll changes city and paradigm but leaves the
  // name.
  TypeRuler("Ἀλέξανδρος");
  // Scrolling right moves the cards one place left: the card at index 2 takes the middle, and the
  // one at index 0 goes to the end.
  SetupScreen().scrollRight()->click();
  EXPECT_THAT(Cards(), testing::ElementsAre("athens", "sparta", "corinth"));
  SetupScreen().scrollRight()->click();
  EXPECT_THAT(Cards(), testing::ElementsAre("sparta", "corinth", "athens")) << "from the last to the first";
  EXPECT_EQ(SetupScreen().rulerInput()->Text(), "Ἀλέξανδρος");
  EXPECT_EQ(GameSetup().Profile->RulerName, "Ἀλέξανδρος");
  EXPECT_EQ(GameSetup().Profile->City->Id, "corinth");
  EXPECT_EQ(GameSetup().Profile->Paradigm->Id, "trade_fleet");

  SetupScreen().scrollLeft()->click();
  SetupScreen().scrollLeft()->click();
  SetupScreen().scrollLeft()->click();
  EXPECT_THAT(Cards(), testing::ElementsAre("sparta", "corinth", "athens")) << "and back, from the first to the last";

  // Clearing the field gives up the typed name, so the next scroll, to Sparta, fills in Lycurgus.
  TypeRuler("");
  SetupScreen().scrollLeft()->click();
  EXPECT_EQ(SetupScreen().rulerInput()->Text(), "Lycurgus") << "an empty name falls back on the city's own ruler";
  EXPECT_EQ(GameSetup().Profile->RulerName, "Lycurgus");
}

TEST_F(MenuTest, ATapOnASideCardBringsItsCityToTheMiddle) {
  Launch();
  OpenSetup();
  // Index 2 is the right-hand card. Once Sparta is in the middle, Athens stands at index 0, so the
  // next tap goes back.
  SetupScreen().cities()->At(2).button()->click();
  EXPECT_EQ(Middle(), "sparta");
  SetupScreen().cities()->At(0).button()->click();
  EXPECT_EQ(Middle(), "athens");
}

TEST_F(MenuTest, TheDifficultyIsPreselectedEvenAfterTheProgramRestarts) {
  const auto chosen = [this] {
    std::vector<bool> frames;
    for (DifficultyLevelView& level : SetupScreen().levels()->All()) frames.push_back(level.frame()->IsActive());
    return frames;
  };
  Launch();
  OpenSetup();
  EXPECT_THAT(chosen(), testing::ElementsAre(true, false, false)) << "Easy at the very first start";
  SetupScreen().levels()->At(2).button()->click();
  EXPECT_EQ(GameSetup().Profile->Difficulty, DifficultyLevel::Hard);
  EXPECT_EQ(SetupScreen().levels()->At(2).BlinkScale(), 1.03f);
  EXPECT_EQ(SetupScreen().levels()->At(0).BlinkScale(), 1);

  // A new run over reloaded preferences stands for a restart of the program; a choice kept in
  // memory alone would be lost here.
  _run.reset();
  Preferences::Load();
  Launch();
  OpenSetup();
  EXPECT_THAT(chosen(), testing::ElementsAre(false, false, true));
  EXPECT_EQ(SetupScreen().difficultyDescription()->Text(), Text("common_difficulty_2"));
  EXPECT_EQ(GameSetup().Profile->Difficulty, DifficultyLevel::Hard);
}

TEST_F(MenuTest, AStoredDifficultyThatNamesNoLevelIsReadAsEasy) {
  // The levels are 0 to 2, so -1 and 3 lie just outside on either side and 7 further off.
  for (const int stored : {-1, 3, 7}) {
    Preferences::SetInt(SetupGameSystem::DifficultyKey, stored);
    Launch();
    OpenSetup();
    EXPECT_TRUE(SetupScreen().levels()->At(0).frame()->IsActive()) << stored;
    SetupScreen().start()->button()->click();
    Menu()->tutorialConfirm()->no()->button()->click();
    PassLoadingScreen();
    EXPECT_EQ(Game().Difficulty, DifficultyLevel::Easy) << stored;
  }
}

TEST_F(MenuTest, AParadigmTooltipOpensByATapAndClosesByTheNextTouchAfterATenthOfASecond) {
  Launch();
  OpenSetup();
  auto& icons = *SetupScreen().paradigmIcons();
  ParadigmIconView& freedom = icons.At(0);
  ParadigmIconView& sages = icons.At(3);
  ASSERT_EQ(sages.Model->Id, "sages");
  EXPECT_TRUE(freedom.Selected()) << "Athens's own paradigm";

  sages.button()->click();
  EXPECT_TRUE(sages.IsTooltipShown());
  EXPECT_TRUE(sages.Selected());
  EXPECT_FALSE(freedom.Selected());
  EXPECT_EQ(GameSetup().Profile->Paradigm->Id, "sages");
  sages.button()->click();
  EXPECT_FALSE(sages.IsTooltipShown()) << "a tap on the open tooltip's icon closes it";
  EXPECT_TRUE(sages.Selected());

  sages.button()->click();
  freedom.button()->click();
  EXPECT_FALSE(sages.IsTooltipShown()) << "the tooltip moves with the selection";
  EXPECT_TRUE(freedom.IsTooltipShown());
  EXPECT_TRUE(freedom.Selected());

  // At 0.05 s a touch is ignored; a tenth of a second after the tap the next one closes the
  // tooltip. The pointer's press and release get a Step each, so they fall in separate frames.
  Wait(0.05f);
  PressKey(Key::Other);
  EXPECT_TRUE(freedom.IsTooltipShown()) << "too soon: it may be the tap's own";
  Wait(0.05f);
  Input::PressPointer();
  Step();
  Input::ReleasePointer();
  Step();
  EXPECT_FALSE(freedom.IsTooltipShown());
}

TEST_F(MenuTest, AFingerOnTheOpenTooltipsIconClosesItRatherThanOpeningItAgain) {
  Launch();
  OpenSetup();
  ParadigmIconView& icon = SetupScreen().paradigmIcons()->At(1);
  icon.button()->click();
  Wait(0.5f);
  // As a window delivers a tap: the press in one frame, the release and the click in a later one.
  icon.button()->press();
  Input::PressPointer();
  Step();
  Input::ReleasePointer();
  // Half a second after opening, the press already counts as a touch that closes the tooltip, so a
  // click that merely toggled would open it again.
  icon.button()->click();
  Step();
  EXPECT_FALSE(icon.IsTooltipShown());
}

// One button pressed on the question for one city, and what must come of it. Tutorial is compared
// just when Starts is true, because the test returns before it otherwise.
struct Answer {
  std::string_view City;
  bool Yes;
  bool Starts;
  bool Tutorial;
};

class TutorialQuestionTest : public MenuTest, public testing::WithParamInterface<Answer> {};

// No has two meanings: for Athens it starts the game without the tutorial, for Sparta and Corinth
// it returns to the setup. The tutorial itself runs for Athens and Yes alone.
TEST_P(TutorialQuestionTest, OnlyAthensCanBePlayedWithTheTutorialAndOnlyWhenAsked) {
  const Answer& answer = GetParam();
  Launch();
  OpenSetup();
  ScrollTo(answer.City);
  ConfirmDialogView& dialog = *Menu()->tutorialConfirm();
  ASSERT_TRUE(SetupScreen().start()->button()->click());
  ASSERT_TRUE(dialog.IsVisible());
  EXPECT_EQ(dialog.title()->Text(),
            Text(answer.City == "athens" ? "common_tutorial_title" : "common_sparta_confirm_title"));
  ASSERT_TRUE((answer.Yes ? dialog.yes() : dialog.no())->button()->click());
  EXPECT_FALSE(dialog.IsVisible());
  EXPECT_EQ(SceneLoader().IsActive(), answer.Starts);
  if (!answer.Starts) {
    EXPECT_TRUE(SetupScreen().IsVisible()) << "back on the setup screen";
    return;
  }
  PassLoadingScreen();
  EXPECT_EQ(Game().Model().Id, answer.City);
  EXPECT_EQ(Game().TutorialEnabled, answer.Tutorial);
  EXPECT_EQ(Game().RulerName, Text("city_ruler_name_" + std::string(answer.City)));
}

INSTANTIATE_TEST_SUITE_P(Answers, TutorialQuestionTest,
                         testing::Values(Answer{"athens", true, true, true}, Answer{"athens", false, true, false},
                                         Answer{"sparta", true, true, false}, Answer{"sparta", false, false, false},
                                         Answer{"corinth", false, false, false}));

TEST_F(MenuTest, TheCloseButtonOfTheQuestionAnswersNo) {
  Launch();
  OpenSetup();
  // Sparta is needed here: its No starts nothing, whereas a No for Athens would begin loading.
  ScrollTo("sparta");
  SetupScreen().start()->button()->click();
  ASSERT_TRUE(Menu()->tutorialConfirm()->closeButton()->click());
  EXPECT_FALSE(SceneLoader().IsActive());
  EXPECT_FALSE(Menu()->tutorialConfirm()->IsVisible());
}

// What goes into the field and what the game must hold afterwards. They differ in one row of the
// table, where 50 characters are typed and the first 40 stay.
struct Name {
  std::string_view Typed;
  std::string_view Kept;
};

class RulerNameTest : public MenuTest, public testing::WithParamInterface<Name> {};

TEST_P(RulerNameTest, AnyNameIsKeptAsTypedThroughASaveAndShownAsPlainText) {
  const std::string name(GetParam().Kept);
  Launch();
  OpenSetup();
  TypeRuler(std::string(GetParam().Typed));
  SetupScreen().start()->button()->click();
  Menu()->tutorialConfirm()->no()->button()->click();
  PassLoadingScreen();
  Playing().eventScreens()->welcome()->closeButton()->click();
  Step();
  // The name has to survive the save file too, with its angle brackets, square brackets and
  // letters beyond ASCII.
  SaveAndLoad();
  EXPECT_EQ(Game().RulerName, name);

  Playing().hud()->showOverview()->button()->click();
  Step();
  const std::string shown = Playing().overviewMenu()->summary()->ruler()->Text();
  // RulerName keeps its angle and square brackets as typed; the label may show neither opening
  // bracket, so nothing there reads as markup or as a tag.
  EXPECT_EQ(shown.find('<'), std::string::npos) << shown;
  EXPECT_EQ(shown.find('['), std::string::npos) << shown;
}

INSTANTIATE_TEST_SUITE_P(Names, RulerNameTest,
                         testing::Values(Name{"<color=red>Zeus</color>", "<color=red>Zeus</color>"},
                                         Name{"<sprite=3>", "<sprite=3>"}, Name{"[stat_gold]", "[stat_gold]"},
                                         Name{"Ἀλέξανδρος", "Ἀλέξανδρος"}, Name{"王", "王"},
                                         Name{"Pericles, son of Xanthippus, of the deme Cholargos",
                                              "Pericles, son of Xanthippus, of the deme"}));

TEST_F(MenuTest, AnEmptyOrBlankNameBeginsTheGameWithTheCitysRuler) {
  Launch();
  OpenSetup();
  // Spaces alone count as no name, so the game takes the ruler of Athens, the city in the middle
  // at the start.
  TypeRuler("   ");
  SetupScreen().start()->button()->click();
  Menu()->tutorialConfirm()->no()->button()->click();
  PassLoadingScreen();
  EXPECT_EQ(Game().RulerName, "Theseus");
}

TEST_F(MenuTest, BackGoesToTheMenuWhenThereAreNoSaves) {
  Launch();
  EXPECT_FALSE(Menu()->menuScreen()->resume()->IsVisible()) << "nothing to go on with";
  OpenSetup();
  EXPECT_FALSE(Menu()->menuScreen()->IsVisible());
  SetupScreen().back()->button()->click();
  EXPECT_TRUE(Menu()->menuScreen()->IsVisible());
  EXPECT_FALSE(SetupScreen().IsVisible());
}

TEST_F(MenuTest, LoadWithoutASaveOpensTheSetupOfANewGame) {
  Launch();
  ASSERT_TRUE(Menu()->menuScreen()->load()->button()->click());
  EXPECT_TRUE(SetupScreen().IsVisible());
  EXPECT_FALSE(SceneLoader().IsActive());
}

TEST_F(MenuTest, WithASaveLoadAndBackOpenTheSaveWindowWhichLeadsToTheSavedGameOrToANewOne) {
  StartGame("sparta");
  // The name is changed after the start made its autosave and before F5, so it tells the two saves
  // apart when one is loaded.
  Game().RulerName = "Agis";
  PressKey(Key::F5);
  ExitToMenu();
  SaveLoadView& saves = *Menu()->saveLoadScreen();

  ASSERT_TRUE(Menu()->menuScreen()->load()->button()->click());
  ASSERT_TRUE(saves.IsVisible());
  EXPECT_FALSE(Menu()->menuScreen()->IsVisible());
  EXPECT_FALSE(saves.InGameMode() || saves.SaveMode());
  ASSERT_EQ(saves.itemsRoot()->Count(), 2) << "the autosave and the quick save";
  ASSERT_TRUE(saves.newGameButton()->button()->click());
  EXPECT_TRUE(SetupScreen().IsVisible());
  EXPECT_FALSE(saves.IsVisible());

  ASSERT_TRUE(SetupScreen().back()->button()->click());
  ASSERT_TRUE(saves.IsVisible()) << "Back from the setup leads to the saves";
  ASSERT_TRUE(saves.backButton()->button()->click());
  EXPECT_TRUE(Menu()->menuScreen()->IsVisible());
  EXPECT_FALSE(saves.IsVisible());

  ASSERT_TRUE(Menu()->menuScreen()->load()->button()->click());
  ASSERT_TRUE(saves.itemsRoot()->At(1).loadButton()->button()->click());
  PassLoadingScreen();
  EXPECT_EQ(Game().Model().Id, "sparta");
  EXPECT_EQ(Game().RulerName, "Agis") << "the quick save, not the autosave before it";
}

TEST_F(MenuTest, ANewSetupForgetsTheGameInMemory) {
  StartGame("athens");
  ExitToMenu();
  // The game outlives the return to the menu; opening the setup is what drops it.
  ASSERT_NE(GameState::Current(), nullptr);
  OpenSetup();
  EXPECT_EQ(GameState::Current(), nullptr);
}

TEST_F(MenuTest, TheSaveRowsFindBannersAndParadigmsByTheirIds) {
  Launch();
  EXPECT_EQ(GameSetup().GetCityBannerIcon("sparta")->Name, "banners/sparta");
  // An unknown id gives null, and a paradigm is looked up within its city: lending is found for
  // Corinth and not for Athens.
  EXPECT_EQ(GameSetup().GetCityBannerIcon("thebes"), nullptr);
  EXPECT_EQ(GameSetup().GetParadigmIcon("corinth", "lending")->Id, "lending");
  EXPECT_EQ(GameSetup().GetParadigmIcon("athens", "lending"), nullptr) << "Corinth's, not Athens's";
}

TEST_F(MenuTest, TheOtherGamesButtonStandsByTheShapeOfTheScreen) {
  // The placement changes at a width of 1.7 times the height: 1700 x 1000 is just wide enough,
  // 1699 x 1000 is not, and 1024 x 768 is about 1.33.
  const std::pair<Size, VantrelPlacement> screens[] = {
      {{1024, 768}, {{0, 0.5f}, {0, 0.5f}, {55, 225}}},
      {{1920, 1080}, {{0.5f, 1}, {0.5f, 1}, {0, -62}}},
      {{1700, 1000}, {{0.5f, 1}, {0.5f, 1}, {0, -62}}},
      {{1699, 1000}, {{0, 0.5f}, {0, 0.5f}, {55, 225}}},
  };
  for (const auto& [screen, placement] : screens) {
    EXPECT_EQ(VantrelPlacement::For(screen), placement) << screen.Width << " x " << screen.Height;
  }
  Launch();
  EXPECT_FALSE(Menu()->menuScreen()->vantrel()->IsActive()) << "it has no address";
  for (CommandView& link : Menu()->menuScreen()->links()->links()->All()) EXPECT_FALSE(link.IsActive());
}

// The shown labels of a view that still read as the English table has it, where the other table words them otherwise.
std::vector<std::string> LeftInEnglish(const Node& view, const std::string& code) {
  // A table that cannot be read becomes an empty map, and of two lines with the same key the first
  // stays.
  const auto table = [](const std::string& name) {
    std::map<std::string, std::string> texts;
    const auto file = Files::Read(Files::DataFolder() / "Localization" / (name + ".txt")).value_or("");
    for (TextLine& line : LocalizationSystem::ReadTable(file)) texts.emplace(line.Key, line.Text);
    return texts;
  };
  const auto english = table("en"), other = table(code);
  std::set<std::string> untranslated;
  for (const auto& [key, text] : english) {
    // Texts that are alike in both languages are left out, as they prove nothing. A key that the
    // other table lacks makes at() throw, which fails the test. Tags are replaced first because
    // the labels are compared in that form.
    if (other.at(key) != text) untranslated.insert(LocalizationSystem::ReplaceTags(text));
  }
  std::vector<std::string> left;
  // findChildren goes through all descendants, and a label counts if its whole text equals one of
  // the collected texts.
  for (const Label* label : view.findChildren<Label*>()) {
    if (label->IsVisible() && untranslated.contains(label->Text())) left.push_back(label->Text());
  }
  return left;
}

TEST_F(MenuTest, TheLanguageFlagRetranslatesTheMenuAtOnceAndStoresTheLanguage) {
  // A stored -1 is no supported language, so Launch logs a warning, which TakeLog takes away
  // below.
  Preferences::SetInt(LocalizationSystem::LocalizationKey, -1);
  Launch();
  TakeLog(LogType::Warning, "Unsupported language");
  const std::string english = Menu()->menuScreen()->newGame()->caption()->Text();

  ASSERT_TRUE(Menu()->menuScreen()->languageFlag()->click());
  EXPECT_EQ(Menu()->menuScreen()->flag()->GetSprite().Name, "flags/de");
  EXPECT_NE(Menu()->menuScreen()->newGame()->caption()->Text(), english);
  EXPECT_THAT(LeftInEnglish(*Menu()->menuScreen(), "de"), testing::IsEmpty());
  OpenSetup();
  EXPECT_THAT(LeftInEnglish(SetupScreen(), "de"), testing::IsEmpty());
  // Reads the preferences again, so the value below must have been written out when the flag was
  // clicked, not just kept in memory.
  Preferences::Load();
  EXPECT_EQ(Preferences::GetInt(LocalizationSystem::LocalizationKey, -1), 15) << "saved at once";
}

}  // namespace
}  // namespace halcyon
