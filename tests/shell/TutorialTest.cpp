/*
 * Plays through the tutorial and checks which hints are on screen, which count as achieved and
 * where their clouds point. Most tests start a game with the tutorial on, set turns, resources or
 * relations directly to reach a situation, then click through menus or call an update so that the
 * hints are worked out again. Later steps rest on what earlier ones left behind, since a hint
 * often appears only when another has been dealt with. Turn numbers matter throughout: some
 * reminders appear once a turn, achieved hints are stored by turn, and the tutorial itself ends by
 * turn.
 */
#include "platform/Preferences.h"
#include "shell/TutorialSystem.h"
#include "support/GameTest.h"

namespace halcyon {
namespace {

using T = TutorialSystem;

class TutorialTest : public GameTest {
 protected:
  void StartTutorial(std::string_view homeId = "athens") {
    StartGame(homeId, DifficultyLevel::Normal, /*tutorial=*/true);
    QuietNeighbours();
  }

  static TutorialSystem& Hints() { return TutorialHints(); }
  // Shown and achieved are separate states. A hint can be on screen and achieved already, as the
  // gift hint is, or hidden without being achieved, as a reminder is when a menu opens.
  static bool Shown(int hint) { return Hints().IsShown(hint); }
  static bool Achieved(int hint) { return Hints().IsAchieved(hint); }

  TreeCell& Cell(TreeMenu& menu, std::string_view levelId) const {
    TreeCell* cell = menu.FindCell(levelId);
    // Throwing makes a wrong id fail the test with its name in the message, instead of going on
    // with a null pointer.
    if (!cell) throw std::runtime_error("No cell for " + std::string(levelId));
    return *cell;
  }
  RegionView& Region(std::string_view id) const {
    for (RegionView& region : Playing().regionMenu()->regions()->All()) {
      if (region.GetContext()->Model().Id == id) return region;
    }
    throw std::runtime_error("No region " + std::string(id));
  }
};

// One long run in which every click sets up the next check, so steps cannot be moved or dropped on
// their own.
TEST_F(TutorialTest, AthensIsLedThroughItsFirstTurnsOneHintAtATime) {
  StartTutorial();
  EXPECT_TRUE(Shown(0)) << "the welcome's own hint follows it";

  Slider& fields = *Playing().city()->FindLocation("fields")->slider();
  // One farmer is below the slider's maximum, so the hint stays. Only the drag to the maximum
  // achieves it and makes way for the quest.
  ASSERT_TRUE(fields.drag(1));
  EXPECT_TRUE(Shown(T::ADD_FOOD_SLIDER)) << "there is room for more farmers";
  EXPECT_FALSE(Shown(T::FIRST_QUEST));
  ASSERT_TRUE(fields.drag(fields.Maximum()));
  EXPECT_FALSE(Shown(T::ADD_FOOD_SLIDER));
  EXPECT_TRUE(Achieved(T::ADD_FOOD_SLIDER));
  EXPECT_TRUE(Shown(T::FIRST_QUEST));

  ASSERT_TRUE(Playing().eventScreens()->icons()->At(0).button()->click());
  EXPECT_FALSE(Shown(T::FIRST_QUEST)) << "the quest's window takes over from its reminder";
  EXPECT_TRUE(Achieved(T::FIRST_QUEST));
  // The quest may open in either window. The second close button is tried only when clicking the
  // first fails.
  ASSERT_TRUE(Playing().eventScreens()->bigDialog()->closeButton()->click() ||
              Playing().eventScreens()->dialog()->closeButton()->click());
  EXPECT_TRUE(Shown(T::END_TURN_MESSAGE));
  EXPECT_TRUE(Shown(T::END_TURN_BUTTON));

  EndTurn();
  EXPECT_FALSE(Shown(T::NEW_RESEARCHES)) << "half the city is out in the fields, and culture comes slowly";
  EXPECT_TRUE(Shown(T::END_TURN_BUTTON));
  EndTurn();
  EXPECT_TRUE(Shown(T::NEW_RESEARCHES)) << "enough culture for Clay";
  EXPECT_FALSE(Shown(T::END_TURN_BUTTON)) << "a menu comes first";

  ASSERT_TRUE(ResearchButton().click());
  EXPECT_TRUE(Shown(T::TECHS_WELCOME));
  for (int hint : {T::TECHS_SELECT_1, T::TECHS_SELECT_2, T::TECHS_SELECT_3}) EXPECT_TRUE(Shown(hint)) << hint;
  EXPECT_FALSE(Shown(T::NEW_RESEARCHES));
  TechMenu& techs = *Playing().techMenu();
  // Choosing a card only selects it and moves the hint on to the action button; the research
  // itself happens with the click on that button.
  ASSERT_TRUE(Cell(techs, "clay_1").button()->click());
  EXPECT_TRUE(Shown(T::TECHS_RESEARCH));
  EXPECT_FALSE(Shown(T::TECHS_SELECT_1));
  ASSERT_TRUE(techs.action()->click());
  EXPECT_FALSE(Shown(T::TECHS_RESEARCH));
  EXPECT_TRUE(Achieved(T::TECHS_RESEARCH));
  ASSERT_TRUE(techs.close()->click());
  EXPECT_FALSE(Shown(T::NEW_RESEARCHES)) << "once a turn";
  EXPECT_TRUE(Shown(T::END_TURN_BUTTON));

  EndTurn();
  EXPECT_TRUE(Shown(T::NEW_CONSTRUCTIONS)) << "enough production for houses";
  ASSERT_TRUE(BuildingsButton().click());
  EXPECT_TRUE(Shown(T::CONSTR_WELCOME));
  EXPECT_TRUE(Shown(T::CONSTR_SELECT));
  ConstructionMenu& buildings = *Playing().constructionMenu();
  ASSERT_TRUE(Cell(buildings, "houses_1").button()->click());
  EXPECT_FALSE(Shown(T::CONSTR_SELECT));
  EXPECT_TRUE(Shown(T::CONSTR_BUILD));
  ASSERT_TRUE(buildings.action()->click());
  EXPECT_FALSE(Shown(T::CONSTR_BUILD));
  // Checks the building itself, since the hint going away would not prove that anything was built.
  EXPECT_TRUE(Constructions().IsConstructionBuilded("houses_1"));
  ASSERT_TRUE(buildings.close()->click());

  Game().Scouts.SetValue(1);
  // The scout was added directly, so the buttons are refreshed by hand before the reminder is
  // looked for.
  Hud().UpdateMenuButtonText();
  EXPECT_TRUE(Shown(T::NEW_CITIES));
  ASSERT_TRUE(Playing().hud()->showRegions()->button()->click());
  EXPECT_TRUE(Shown(T::REGIONS_WELCOME));
  EXPECT_TRUE(Shown(T::SELECT_REGION_1)) << "Athens explores the Peloponnese first";
  ASSERT_TRUE(Region("peloponnese").button()->click());
  EXPECT_FALSE(Shown(T::SELECT_REGION_1));
  EXPECT_TRUE(Shown(T::EXPLORE_REGION));
  EXPECT_TRUE(Shown(T::SCOUTS_INFO));
  ASSERT_TRUE(Playing().regionMenu()->info()->action()->click());
  EXPECT_FALSE(Shown(T::EXPLORE_REGION));
  EXPECT_FALSE(Shown(T::SCOUTS_INFO));
  EXPECT_TRUE(Achieved(T::EXPLORE_REGION));
}

TEST_F(TutorialTest, AMenuButtonsReminderComesBackOnlyNextTurn) {
  StartTutorial();
  // Ending turn 4 starts turn 5, the turn the reminder then records as the one it was shown in.
  Game().Turn.SetValue(4);
  EndTurn();
  Stats().AddProduction(100);
  Hud().UpdateMenuButtonText();
  ASSERT_TRUE(Shown(T::NEW_CONSTRUCTIONS));
  EXPECT_EQ(Hints().Hint(T::NEW_CONSTRUCTIONS).TurnShown, 5);

  ASSERT_TRUE(ResearchButton().click());
  EXPECT_FALSE(Shown(T::NEW_CONSTRUCTIONS)) << "opening a menu hides every hint";
  ASSERT_TRUE(Playing().techMenu()->close()->click());
  // Asks for the reminder directly, so that it stays hidden because of the turn and not because
  // nobody asked.
  Hints().ShowReminder(T::NEW_CONSTRUCTIONS);
  EXPECT_FALSE(Shown(T::NEW_CONSTRUCTIONS)) << "asked again in the same turn";

  EndTurn();
  EXPECT_TRUE(Shown(T::NEW_CONSTRUCTIONS));
  EXPECT_EQ(Hints().Hint(T::NEW_CONSTRUCTIONS).TurnShown, 6);
}

TEST_F(TutorialTest, TheAchievedHintsAreKeptByTurnOutsideTheSave) {
  StartTutorial();
  // The turn is part of the key: on turn 3 the flags are read from and written to hints_3.
  Game().Turn.SetValue(3);
  // Hint 10 lies past the four characters loaded next, so it shows whether loading clears flags
  // the text does not reach.
  Hints().Achive(10);
  // One character for each hint, counted from 0: 0, 1 and 3 are achieved and 2 is not.
  Preferences::SetString("hints_3", "1101");
  Hints().LoadHintsState();
  EXPECT_TRUE(Achieved(0));
  EXPECT_TRUE(Achieved(1));
  EXPECT_FALSE(Achieved(2));
  EXPECT_TRUE(Achieved(3));
  EXPECT_FALSE(Achieved(4)) << "beyond the text, the flags stay as they were";
  EXPECT_TRUE(Achieved(10));

  // Seven characters more than there are hints; the surplus must be ignored, and every flag ends
  // up set.
  Preferences::SetString("hints_3", std::string(T::HintCount + 7, '1'));
  Hints().LoadHintsState();
  EXPECT_TRUE(Achieved(T::HintCount - 1)) << "read as far as there are hints";

  // With the key gone, whatever is found after the quick save must have been written by it. All
  // flags were set by the long text, hence a string of ones.
  Preferences::DeleteKey("hints_3");
  PressKey(Key::F5);
  const std::string state = Preferences::GetString("hints_3");
  EXPECT_EQ(state, std::string(T::HintCount, '1')) << "written with the save";

  Game().TutorialEnabled = false;
  // Zeros would clear every flag if they were read, so hint 2 still being achieved shows that
  // loading did nothing.
  Preferences::SetString("hints_3", std::string(T::HintCount, '0'));
  Hints().LoadHintsState();
  EXPECT_TRUE(Achieved(2)) << "nothing is read without the tutorial";
}

TEST_F(TutorialTest, WithoutTheTutorialOnlyHungerAFullCityAndAFullArmyAreTold) {
  struct Case {
    bool Tutorial;
    float Growth;
    bool Falls;
    bool Slow;
  };
  // Negative growth warns with or without the tutorial. Growth of 0.2 counts as slow, and that is
  // mentioned only during the tutorial.
  const Case cases[] = {{false, -0.6f, true, false}, {false, 0.2f, false, false}, {true, 0.2f, false, true}};
  for (const Case& c : cases) {
    // Every case gets a new game, so hints shown in one do not carry over into the next.
    StartGame("athens", DifficultyLevel::Normal, c.Tutorial);
    Stats().Population().Growth.SetValue(c.Growth);
    Hints().UpdatePopulationReminders();
    EXPECT_EQ(Shown(T::POPULATION_FALLS), c.Falls) << c.Tutorial << " " << c.Growth;
    EXPECT_EQ(Shown(T::POPULATION_SLOW), c.Slow) << c.Tutorial << " " << c.Growth;
    EXPECT_EQ(Shown(T::ADD_FOOD_SLIDER), c.Tutorial) << "the fields are empty";
  }
}

// A plain TEST, since both targets depend on the city type alone and need no running game. The two
// regions swap roles between the types, so scout and settler never get the same one.
TEST(TutorialTargetsTest, TheFirstScoutAndSettlerGoWhereTheCityLooks) {
  const std::tuple<CityType, std::string_view, std::string_view> cases[] = {
      {CityType::Mega, "peloponnese", "middle_greece"},
      {CityType::Culture, "peloponnese", "middle_greece"},
      {CityType::War, "middle_greece", "peloponnese"},
      {CityType::Trade, "middle_greece", "peloponnese"},
  };
  for (const auto& [type, exploring, colony] : cases) {
    EXPECT_EQ(T::ExploringTarget(type), exploring);
    EXPECT_EQ(T::ColonyTarget(type), colony);
  }
}

TEST_F(TutorialTest, AGiftOnTheOpenChatTabAlsoTellsOfTheOtherTabs) {
  StartTutorial();
  CityContext& corinth = Diplomacy().RequireCity("corinth");
  // The city is unlocked and explored, and an envoy and gold are at hand, before the menu opens,
  // so that a gift can be offered at once.
  Diplomacy().UnlockCity(corinth, CityStatus::Independent, 40);
  corinth.Explored.SetValue(true);
  Game().Envoys.SetValue(1);
  Stats().AddGold(1000);
  DiplomacyMenu& menu = *Playing().diplomacyMenu();
  ASSERT_TRUE(Playing().hud()->showDiplomacy()->button()->click());
  EXPECT_TRUE(Shown(T::DIPLOMACY_WELCOME));
  EXPECT_TRUE(Shown(T::SELECT_CITY));

  // Moves past the tenth of a second in which the hook does nothing, so that the click on the card
  // counts.
  Wait(0.2f);
  ASSERT_TRUE(menu.FindCard("corinth")->button()->click());
  ASSERT_TRUE(Diplomacy().ChatSelected());
  EXPECT_FALSE(Shown(T::SELECT_CITY)) << "once";
  EXPECT_TRUE(Shown(T::SEND_GIFT));
  EXPECT_TRUE(Achieved(T::SEND_GIFT));
  // The hint about the other tabs is marked as achieved without being shown, because the gift hint
  // has covered it.
  EXPECT_TRUE(Achieved(T::SELECT_OPTION));
  EXPECT_FALSE(Shown(T::SELECT_OPTION));

  // Follows the card's click with no wait between, so it falls within that tenth of a second and
  // the gift hint stays. The click on the chat tab after the wait takes it down.
  ASSERT_TRUE(menu.tradeButton()->button()->click());
  EXPECT_TRUE(Shown(T::SEND_GIFT)) << "within a tenth of a second the hook does nothing";
  Wait(0.2f);
  ASSERT_TRUE(menu.chatButton()->button()->click());
  EXPECT_FALSE(Shown(T::SEND_GIFT));
}

TEST_F(TutorialTest, TheOtherTabsReminderPointsAtALessonStillToCome) {
  StartTutorial();
  CityContext& corinth = Diplomacy().RequireCity("corinth");
  Diplomacy().UnlockCity(corinth, CityStatus::Independent, 40);
  corinth.Explored.SetValue(true);
  corinth.RelationToPlayer = 5;
  Game().Traders.SetValue(1);
  Game().Generals.SetValue(1);
  Stats().Population().CurValue.SetValue(2000);
  Game().ArmyMaxRaw.SetValue(1000);
  Stats().Army().CurValue.SetValue(1000);
  Diplomacy().UpdateAlliancePower();
  // Marks the trade lesson as done, which leaves the raid as the one to point at.
  Hints().Achive(T::TRADE);

  DiplomacyMenu& menu = *Playing().diplomacyMenu();
  ASSERT_TRUE(Playing().hud()->showDiplomacy()->button()->click());
  Wait(0.2f);
  ASSERT_TRUE(menu.FindCard("corinth")->button()->click());
  ASSERT_TRUE(Diplomacy().ChatSelected());
  // Both trade and raid must be possible here. Otherwise the cloud could point at the war button
  // simply because the other tab had nothing to offer.
  ASSERT_TRUE(Diplomacy().CanTrade());
  ASSERT_TRUE(Diplomacy().CanRaid());
  ASSERT_TRUE(Shown(T::SELECT_OPTION)) << "the raid is still to be taught";
  EXPECT_EQ(Playing().tutorial()->CloudView(T::SELECT_OPTION)->Aim(), menu.warButton())
      << "the trade has been taught already";
}

TEST_F(TutorialTest, TheTutorialEndsAfterTurnTwentyOrAtTwentyTwo) {
  StartTutorial();
  // The food and quest hints are dealt with first, so that the closing message can be shown as
  // soon as turn 21 comes.
  Hints().Achive(T::ADD_FOOD_SLIDER);
  Hints().Achive(T::FIRST_QUEST);
  Game().Turn.SetValue(21);
  Hints().UpdateCityMapHints();
  EXPECT_TRUE(Shown(T::END_TUTORIAL));
  EXPECT_FALSE(Shown(T::END_TURN_BUTTON));
  EXPECT_FALSE(Game().TutorialEnabled);

  // A new game for the second way out: the quest stays unopened, so turn 21 does not end the
  // tutorial, but reaching 22 does, without the closing message.
  StartTutorial();
  Game().Turn.SetValue(21);
  Stats().AddProduction(100);
  Hud().UpdateMenuButtonText();
  // A hint has to be on screen before the turn ends, or its absence afterwards would show nothing.
  ASSERT_TRUE(Shown(T::NEW_CONSTRUCTIONS));
  EndTurn();
  EXPECT_FALSE(Game().TutorialEnabled);
  EXPECT_FALSE(Shown(T::NEW_CONSTRUCTIONS));
  EXPECT_FALSE(Shown(T::END_TUTORIAL)) << "the quest was never opened";
}

TEST_F(TutorialTest, TheDoriansAreAnnouncedOnceAndTheResearchMenuPointsAtDrill) {
  StartTutorial();
  // Ending turn 19 starts turn 20, on which the invasion is under way.
  Game().Turn.SetValue(19);
  EndTurn();
  ASSERT_TRUE(Scenario().IsEventStarted("DorianInvasion"));
  for (int hint : {T::DORIAN_INVASION, T::DORIAN_ARMY, T::DORIAN_TECHS}) {
    EXPECT_TRUE(Shown(hint)) << hint;
    // These are achieved as soon as they are shown, which is why opening the menu hides them for
    // good unless a reason to call again comes up.
    EXPECT_TRUE(Achieved(hint)) << hint;
  }

  ASSERT_TRUE(ResearchButton().click());
  EXPECT_TRUE(Shown(T::DORIAN_RESEARCH)) << "Drill is not researched yet";
  EXPECT_TRUE(Achieved(T::DORIAN_RESEARCH));
  for (int hint : {T::DORIAN_INVASION, T::DORIAN_ARMY, T::DORIAN_TECHS}) EXPECT_FALSE(Shown(hint)) << "once: " << hint;

  // The cloud leads along what Drill needs, one card that can be taken now at a time.
  TechMenu& techs = *Playing().techMenu();
  // Enough culture for all four steps, so only the order of research decides which card can be
  // taken.
  Stats().AddCulture(1000);
  for (std::string_view step : {"clay_1", "crafting_1", "mining_1", "training_1"}) {
    ASSERT_TRUE(Shown(T::DORIAN_RESEARCH)) << step;
    // The aim is checked before the click, because taking the card moves the cloud on to the next
    // one.
    ASSERT_EQ(Playing().tutorial()->CloudView(T::DORIAN_RESEARCH)->Aim(), Cell(techs, step).button()) << step;
    ASSERT_TRUE(Cell(techs, step).button()->click());
    ASSERT_TRUE(techs.action()->click()) << step << " can be taken";
  }
  EXPECT_FALSE(Shown(T::DORIAN_RESEARCH)) << "Drill is known";

  // Leaving the menu, even by Escape, finds the Barracks open and empty, and the call to arms comes back for them.
  PressKey(Key::Escape);
  ASSERT_FALSE(techs.IsActive());
  Slider& barracks = *Playing().city()->FindLocation("barracks")->slider();
  EXPECT_TRUE(Shown(T::DORIAN_ARMY));
  // The hint was achieved long ago and still returns, now aimed at the empty slider. A single
  // trainee is enough to keep it away the next time the menu closes.
  EXPECT_EQ(Playing().tutorial()->CloudView(T::DORIAN_ARMY)->Aim(), &barracks);
  ASSERT_TRUE(barracks.drag(1));
  ASSERT_TRUE(ResearchButton().click());
  EXPECT_FALSE(Shown(T::DORIAN_RESEARCH)) << "Drill stays known";
  ASSERT_TRUE(techs.close()->click());
  EXPECT_FALSE(Shown(T::DORIAN_ARMY)) << "someone trains there now";
}

TEST_F(TutorialTest, AHintBeyondTheListIsReported) {
  StartTutorial();
  // Hints run from 0 to HintCount - 1, so the count itself is the first number out of range. The
  // message spells out 43, which has to change whenever a hint is added or removed.
  Hints().ShowReminder(T::HintCount);
  EXPECT_TRUE(TakeLogLine(LogType::Error, "Missing hint: 43"));
  // The lower end is checked through ShowHint, so both ways of asking for a hint are covered.
  Hints().ShowHint(-1);
  EXPECT_TRUE(TakeLogLine(LogType::Error, "Missing hint: -1"));
}

}  // namespace
}  // namespace halcyon
