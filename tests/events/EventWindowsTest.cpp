/*
 * Tests the event windows and icons on top of the running event engine, with probe events whose
 * texts, durations and choices the tests set. A test adds its probes, starts the engine and then
 * queues events, either run as started events or merely shown. It clicks the widgets found through
 * Screens and checks both what they display and what the engine did in answer. Closing a window
 * matters beyond the window itself, because that is what lets the next one in the queue open.
 */
#include "events/BattleSystem.h"
#include "scenarios/EventRecords.h"
#include "services/Colored.h"
#include "support/GameTest.h"
#include "support/WindowProbes.h"
#include "world/RegionSystem.h"

namespace halcyon {
namespace {

using testing::HasSubstr;
using testing::Not;

class EventWindowsTest : public ProbesTest<GameTest> {
 protected:
  // Expected texts go through the same tag replacement as a label's text, so that the two can be
  // compared as strings.
  static std::string Colour(std::string_view colour, std::string_view text) {
    return LocalizationSystem::ReplaceTags(Colored(colour, text));
  }
  // Both sides bear the same city's name, so the lines differ by the numbers and by IsPlayer,
  // which gives green for the player and red for the enemy.
  static BattleSide Side(float power, bool isPlayer, float army = 10, float modifier = 0.2f) {
    return {.NameId = "city_name_athens", .Power = power, .Army = army, .Modifier = modifier, .IsPlayer = isPlayer};
  }
};

TEST_F(EventWindowsTest, ArmiesRoundHalvesToTheEvenNumberAndLossesDownward) {
  // 12.5 and 13.5 lie halfway, and both go to the even neighbour, 12 and 14. Rounding halves up
  // would give 13 for the first.
  EXPECT_THAT(EventBattleView::StrengthLines(Side(0, true, 12.5f), true), HasSubstr(Text("battle_army", "12")));
  EXPECT_THAT(EventBattleView::StrengthLines(Side(0, true, 13.5f), true), HasSubstr(Text("battle_army", "14")));
  // The modifier is shown as a percentage, 0.25 as 25. The flag chooses between the texts
  // battle_power_1 and battle_power_2.
  EXPECT_THAT(EventBattleView::StrengthLines(Side(0, true, 10, 0.25f), true), HasSubstr(Text("battle_power_1", "25")));
  EXPECT_THAT(EventBattleView::StrengthLines(Side(0, false, 10, 0.25f), false),
              HasSubstr(Text("battle_power_2", "25")));
  // Power is cut and not rounded: 120.9 reads 120. The losses below follow the same rule, 12.7
  // becoming -12.
  EXPECT_EQ(EventBattleView::NameLine(Side(120.9f, false)),
            Colour("red", Text("city_name_athens") + ": " + Texts().ReplaceNumber(120)));
  EXPECT_EQ(EventBattleResultView::LossLines(Side(0, true), 12.7f),
            Colour("green", Text("city_name_athens") + "\n" + Text("battle_army", "-12")));
}

TEST_F(EventWindowsTest, ThePredictionTellsATieOfWholeNumbersAgainstTheAttacker) {
  // An empty Outcome leaves the wording to the comparison with GetBattleResult and checks no
  // particular text.
  struct Case {
    float Player;
    float Enemy;
    bool PlayerAttacks;
    std::string_view Colour;
    std::string_view Outcome;
  };
  // In the first two rows both powers come to 100 in whole numbers, and the tie goes to the
  // defender: red with the player attacking, green with the player defending. 99.9 against 100 is
  // no tie, since it is cut to 99.
  const Case cases[] = {
      {100.4f, 100.9f, true, "red", "battle_result_5"},
      {100.4f, 100.9f, false, "green", "battle_result_4"},
      {100, 100.5f, true, "red", "battle_result_5"},
      {99.9f, 100, true, "red", ""},
      {101, 100, true, "green", ""},
      {60, 30, false, "green", ""},
  };
  for (const Case& c : cases) {
    const BattleSide player = Side(c.Player, true);
    const BattleSide enemy = Side(c.Enemy, false);
    // Prediction takes the attacker first, whoever that is, while GetBattleResult wants the
    // enemy's power first and is told separately who attacks.
    const std::string prediction =
        c.PlayerAttacks ? EventBattleView::Prediction(player, enemy) : EventBattleView::Prediction(enemy, player);
    const std::string outcome = BattleSystem::GetBattleResult(c.Enemy, c.Player, true, c.PlayerAttacks, false);
    EXPECT_EQ(prediction, Colour(c.Colour, Text("battle_prediction", outcome))) << c.Player << " against " << c.Enemy;
    if (!c.Outcome.empty()) {
      EXPECT_EQ(outcome, Text(c.Outcome));
    }
  }
}

TEST_F(EventWindowsTest, TheCountdownLineShowsOnlyACountdown) {
  WindowProbe& siege = _probes->Add("Siege", "25");
  siege.IsBattleEvent = true;
  siege.Window = {"Siege", "They come.", {{"Fight"}, {"Yield"}}};
  BattleContext& sides = Battles().GetOrCreateEventBattle("25");
  sides.Attacker = Side(30, false);
  sides.Defender = Side(60, true);
  GameEventSystem& engine = _probes->Start();
  EventBattleView& battle = *Screens().battle();
  // The line is shown from 1 to 999 turns. The values are the two ends, one between them, and the
  // neighbours outside, with a negative number as well.
  for (const int turns : {0, 1, 5, 999, 1000, -3}) {
    // The probe is already registered with the engine, so its new duration takes effect when the
    // event is run below.
    siege.Duration = turns;
    GameEventContext& ctx = *engine.RunEventInQueue("Siege");
    ASSERT_TRUE(battle.IsActive());
    EXPECT_EQ(battle.duration()->IsActive(), turns >= 1 && turns <= 999) << turns;
    if (battle.duration()->IsActive()) {
      EXPECT_EQ(battle.duration()->Text(), Text("battle_before_attack_turns", turns));
    }
    ASSERT_TRUE(battle.closeButton()->click());
    engine.AbortEvent(ctx.Model());
    engine.EndEvent("Siege");
    // The same probe is run again in the next round, so its event has to be gone by then.
    ASSERT_FALSE(engine.IsEventStarted("Siege")) << turns;
  }
}

TEST_F(EventWindowsTest, TheBattleWindowShowsTheSidesOfItsOwnBattle) {
  WindowProbe& siege = _probes->Add("Siege", "25");
  siege.IsBattleEvent = true;
  // The last value of the second choice switches it off, and its button refuses the click further
  // down.
  siege.Window = {"Siege", "They come.", {{"Fight", "Win glory"}, {"Yield", "Pay", "Give in", false}}};
  BattleContext& battle = Battles().GetOrCreateEventBattle("25");
  battle.Attacker = Side(30, false, 20, 0.1f);
  battle.Defender = Side(60, true, 50, 0.5f);
  GameEventSystem& engine = _probes->Start();
  engine.ShowEventInQueue("Siege");

  EventBattleView& window = *Screens().battle();
  EXPECT_EQ(window.army1()->Text(), EventBattleView::NameLine(battle.Attacker));
  EXPECT_EQ(window.power2()->Text(), EventBattleView::StrengthLines(battle.Defender, false));
  EXPECT_THAT(window.power2()->Text(), HasSubstr(Text("battle_power_2", "50")));
  // The player's 60 is twice the enemy's 30, which is past the highest threshold and gives the
  // best of the predictions.
  EXPECT_THAT(window.result()->Text(), HasSubstr(Text("battle_result_1")));
  EXPECT_FALSE(window.duration()->IsActive()) << "a shown event has no countdown of its own";
  EXPECT_FALSE(window.yield()->actionButton()->click());
  EXPECT_TRUE(window.fight()->actionButton()->click());
  // The refused click on the other choice has left no entry here.
  EXPECT_EQ(siege.Choices, std::vector{1});
  EXPECT_FALSE(window.IsActive());
  EXPECT_FALSE(engine.IsEventStarted("Siege")) << "the shown event's context goes with its window";
}

TEST_F(EventWindowsTest, IconsCountDownAndOpenEndedOnesReadInfinite) {
  WindowProbe& counted = _probes->Add("Counted", "1");
  WindowProbe& open = _probes->Add("Open", "2");
  WindowProbe& none = _probes->Add("None", "3");
  WindowProbe& longest = _probes->Add("Longest", "4");
  counted.Duration = 3;
  open.Duration = 1000;
  longest.Duration = 999;
  // Without a window at the start the four events can run side by side, with nothing to close
  // between them.
  for (WindowProbe* probe : {&counted, &open, &none, &longest}) probe->OnStart = false;
  GameEventSystem& engine = _probes->Start();
  engine.RunEventInQueue("Counted");
  engine.RunEventInQueue("Open");
  engine.RunEventInQueue("None");
  engine.RunEventInQueue("Longest");
  Step();

  // Goes from the name to the model, its context and then the icon. The pointers are used
  // unchecked, so the event must be running.
  const auto icon = [&](std::string_view name) -> EventIconView& {
    return *Screens().FindIcon(*engine.FindContext(*engine.FindEventModel(name)));
  };
  EXPECT_EQ(icon("Counted").duration()->Text(), "3");
  EXPECT_TRUE(icon("Counted").foreground()->IsActive());
  EXPECT_EQ(icon("Open").duration()->Text(), "INF");
  EXPECT_FALSE(icon("Open").foreground()->IsActive());
  EXPECT_EQ(icon("None").duration()->Text(), "0");
  EXPECT_TRUE(icon("None").foreground()->IsActive());
  EXPECT_EQ(icon("Longest").duration()->Text(), "999");
  EXPECT_TRUE(icon("Longest").foreground()->IsActive());
  // The open-ended event comes before 999, then 3, then 0, although they were started in another
  // order.
  EXPECT_EQ(std::vector({icon("Open").Slot(), icon("Longest").Slot(), icon("Counted").Slot(), icon("None").Slot()}),
            std::vector({0, 1, 2, 3}))
      << "longest first";

  // The icon is kept by reference, because once the event is over its context can no longer lead
  // to it.
  EventIconView& first = icon("Counted");
  // Two updates take the count from 3 to 1, and the third ends the event. The step after them lets
  // the icon show the change.
  engine.Update();
  engine.Update();
  Step();
  EXPECT_EQ(first.duration()->Text(), "1");
  engine.Update();
  Step();
  EXPECT_FALSE(first.IsActive()) << "its event is over";
  EXPECT_TRUE(first.IsFree());

  // Counted has freed its icon and None is ended as well, so running None again must not add a
  // fifth.
  none.Duration = 7;
  engine.EndEvent("None");
  engine.RunEventInQueue("None");
  EXPECT_EQ(Screens().icons()->Count(), 4) << "a free icon is taken again";
}

TEST_F(EventWindowsTest, OnlyTheDesktopShowsAHover) {
  WindowProbe& event = _probes->Add("Counted", "1");
  event.Duration = 4;
  event.OnStart = false;
  event.Window = {"Counted", "Four turns."};
  GameEventSystem& engine = _probes->Start();
  engine.RunEventInQueue("Counted");
  EventIconView& icon = Screens().icons()->At(0);
  // Without the desktop flavour the pointer entering changes nothing, while a press still shows.
  icon.button()->enter();
  EXPECT_EQ(icon.GetState(), EventIconView::State::Clear);
  icon.button()->press();
  EXPECT_EQ(icon.GetState(), EventIconView::State::Pressed);
  ASSERT_TRUE(icon.button()->click());
  EXPECT_EQ(icon.GetState(), EventIconView::State::Clear);
  EXPECT_TRUE(Screens().dialog()->IsActive()) << "a tap opens its window";
  Screens().dialog()->Hide();

  // The flavour changes under an icon that already exists, so the icon has to ask for it at the
  // time of the hover.
  UseDesktopFlavour();
  icon.button()->enter();
  EXPECT_EQ(icon.GetState(), EventIconView::State::Hovered);
  icon.button()->exit();
  EXPECT_EQ(icon.GetState(), EventIconView::State::Clear);
}

TEST_F(EventWindowsTest, AResultWindowOutlivesItsEventAndStillLetsTheQueueOn) {
  WindowProbe& quest = _probes->Add("Quest", "5");
  quest.OnStart = false;
  quest.Window = {"Quest Fulfilled", "The city rejoices."};
  WindowProbe& news = _probes->Add("News", "6");
  news.Window = {"News", "Ships are in."};
  GameEventSystem& engine = _probes->Start();
  engine.RunEventInQueue("Quest");
  EXPECT_FALSE(engine.HasPendingWindows()) << "a quest starts with its icon alone";

  // The result opens in the dialog while the quest itself ends at once, so the window has no
  // running event behind it when it is closed.
  engine.TryCompleteEvent("Quest", /*forced=*/true);
  EventDialogView& dialog = *Screens().dialog();
  ASSERT_TRUE(dialog.IsActive());
  EXPECT_EQ(dialog.title()->Text(), "Quest Fulfilled");
  EXPECT_FALSE(engine.IsEventStarted("Quest")) << "the result ends it";
  engine.ShowEventInQueue("News");
  ASSERT_TRUE(dialog.closeButton()->click());
  // Both windows are the same dialog view, so the old reference now shows the next event.
  EXPECT_EQ(dialog.title()->Text(), "News") << "the ended event's window still hands the queue on";
  ASSERT_TRUE(dialog.closeButton()->click());
  EXPECT_FALSE(engine.HasPendingWindows());
}

TEST_F(EventWindowsTest, TheTurnWaitsForAWindowThatIsStillToOpen) {
  const int turn = Game().Turn.Value();
  EventSystem().ShowFinalScreen(FinalResult::Victory);
  // The button still accepts the click, since no window is open yet, but the turn must not
  // advance. After the wait the screen is up and the button itself refuses.
  EXPECT_TRUE(EndTurnButton().click());
  Step();
  EXPECT_EQ(Game().Turn.Value(), turn) << "the final screen is on its way";
  Wait(0.2f);
  EXPECT_TRUE(Screens().finalScreen()->IsActive());
  EXPECT_FALSE(EndTurnButton().click());
  // The final screen hands out achievements, and no store runs under the tests.
  TakeLog(LogType::Warning, "achievement");
}

TEST_F(EventWindowsTest, TheUnionChoiceDecidesTheEmpireAndLetsTheQueueOn) {
  for (const bool east : {true, false}) {
    SCOPED_TRACE(east ? "the eastern empire" : "the city's own empire");
    StartGame("athens");
    // A new game begins in each round, so the probes are made inside the loop and do not outlast
    // it.
    WindowProbes probes(Screens());
    probes.Add("News", "8").Window = {"News", "Ships are in."};
    GameEventSystem& engine = probes.Start();
    engine.ShowUnionScreen();
    // The union window opens after a delay, not at the call.
    Wait(0.2f);
    EventUnionView& choice = *Screens().unionDialog();
    ASSERT_TRUE(choice.IsActive());
    EXPECT_EQ(choice.empireBanner1()->GetSprite(), BattleSystem::GetShield(Shield::Empire));
    EXPECT_EQ(choice.empire2()->Text(), Text("event_union_empire_title_2")) << "the number of a culture city";
    EXPECT_EQ(choice.empire()->action()->Text(), Text("event_union_empire_action_2"));
    EXPECT_EQ(choice.empireBanner2()->GetSprite(), Home().CityBannerIcon);
    EXPECT_EQ(choice.bizantia()->message()->Text(), Text("event_union_bizantia_effect", 5))
        << "the empire costs a Normal trial's points";
    // Queued while the choice is still open, so it can appear only after one of the buttons is
    // clicked.
    engine.ShowEventInQueue("News");

    ASSERT_TRUE((east ? choice.bizantia() : choice.empire())->actionButton()->click());
    EXPECT_FALSE(choice.IsActive());
    // The eastern choice sets the flag and the city's own empire leaves it unset; the region menu
    // opens after either.
    EXPECT_EQ(Game().IsBizantia.Value(), east);
    EXPECT_TRUE(Regions().IsMenuActive());
    EXPECT_EQ(Screens().dialog()->title()->Text(), "News") << "the news waited for the choice";
    // No store runs under the tests.
    TakeLog(LogType::Warning, "achievement");
    // The probes know neither the empire's greeting nor, in the east, the tribute to Persia that it ends.
    TakeLogLine(LogType::Error, east ? "Unsupported event: NewEmpireBezantia" : "Unsupported event: NewEmpireAthens");
    TakeLogLine(LogType::Error, "Unsupported event: PersianVictory");
  }
}

}  // namespace
}  // namespace halcyon
