#include "events/BattleSystem.h"
#include "screens/ScreenTest.h"
#include "support/WindowProbes.h"

namespace halcyon {
namespace {

class EventScreensTest : public ProbesTest<ScreenTest> {
 protected:
  // Name and shield are taken by value and moved on, so a caller can pass temporaries without a
  // copy.
  static BattleSide Side(std::string name, Sprite shield, float power, float army, bool isPlayer) {
    return {std::move(name), std::move(shield), power, army, 0.2f, isPlayer};
  }

  // Swaps the bracketed tags in a card's text for what the window displays, as the probes are
  // given finished text.
  static std::string Tags(std::string_view text) { return LocalizationSystem::ReplaceTags(text); }
};

constexpr char Words[] =
    "Shepherds bring word that hoplites have crossed the pass and are cutting down the olive trees. The Assembly "
    "waits for you to speak.";

TEST_F(EventScreensTest, ThePlainWindowSubmitsOnceAndThenLetsTheNextWindowIn) {
  WindowProbe& tax = _probes->Add("Tax", "7");
  tax.Window = {"A Tax on Olive Oil", Words};
  tax.Submit = "Pay the tax";
  tax.CanClose = false;
  WindowProbe& news = _probes->Add("News", "8");
  news.Window = {"News from the Harbour", "Ships are in."};
  GameEventSystem& engine = _probes->Start();
  // Queues the news from inside the choice, while the tax window is still being dealt with, which
  // is the moment when two windows could get in each other's way.
  tax.OnChoice = [&](int) { engine.ShowEventInQueue("News"); };

  engine.ShowEventInQueue("Tax");
  EventDialogView& dialog = *Screens().dialog();
  Step();
  Screenshot("event_plain");
  // CanClose is false, so this tap must do nothing; the label set in Submit gives the only way
  // out.
  Tap(*dialog.closeButton());
  EXPECT_TRUE(dialog.IsActive()) << "this one must be decided";
  EXPECT_FALSE(EndTurnButton().click()) << "the window covers the turn";
  Tap(*dialog.actionButton());
  // The plain window has a single button and reports it as 0, while the cards further down count
  // from 1.
  EXPECT_EQ(tax.Choices, std::vector{0});
  ASSERT_TRUE(dialog.IsActive()) << "the next window opened";
  // The same dialog view is used again for the next window, so the title, not the view, tells
  // which event is showing.
  EXPECT_EQ(dialog.title()->Text(), "News from the Harbour");
  EXPECT_FALSE(dialog.actionButton()->IsActive()) << "no label, no button";
  Screenshot("event_plain_news");
  Tap(*dialog.closeButton());
  EXPECT_FALSE(engine.HasPendingWindows());
  // Closing a window is not a choice, so nothing is recorded.
  EXPECT_TRUE(news.Choices.empty());
  EXPECT_TRUE(EndTurnButton().click());
  // The turn asks the cities whether the Greeks' glory warms them, which the probes do not know.
  TakeLogLine(LogType::Error, "Unsupported event: PeopleGlory");
}

TEST_F(EventScreensTest, TheFourCardWindowReportsTheChosenCard) {
  WindowProbe& council = _probes->Add("Council", "110");
  council.Window = {"The Council Meets",
                    Words,
                    {{"Build walls", Tags("[stat_gold] -200, and the city is safe for ten turns."), "Build"},
                     {"Send envoys", Tags("[stat_envoy] +5"), "Send", false},
                     {"Feast", Tags("[stat_cult] +10%"), "Feast"},
                     EventCard::Hidden()}};
  WindowProbe& news = _probes->Add("News", "8");
  news.Window = {"News", "Ships are in."};
  GameEventSystem& engine = _probes->Start();
  // The news is queued by the choice, so it also shows that a plain window can follow the big one.
  council.OnChoice = [&](int) { engine.ShowEventInQueue("News"); };

  engine.ShowEventInQueue("Council");
  EventBigDialogView& dialog = *Screens().bigDialog();
  Step();
  Screenshot("event_cards");
  Resize(1024, 768);
  Screenshot("event_cards_1024");
  Resize(2560, 1080);
  Screenshot("event_cards_2560");
  Resize(1920, 1080);
  // The second card carries a false flag and is drawn but disabled. The fourth is hidden and has
  // no button item at all.
  Tap(*dialog.action2()->actionButton());
  EXPECT_TRUE(council.Choices.empty()) << "a card the event disabled";
  EXPECT_EQ(FindItem(*dialog.action4()->actionButton()), nullptr) << "a card the event has not";
  Tap(*dialog.action3()->actionButton());
  // The third card reports 3; the disabled second and the hidden fourth do not shift the
  // numbering.
  EXPECT_EQ(council.Choices, std::vector{3});
  EXPECT_TRUE(Regions().IsMenuActive()) << "the colony's window gives the regions back";
  EXPECT_TRUE(Screens().dialog()->IsActive()) << "the news waited for the cards";

  Tap(*Screens().dialog()->closeButton());
  // Opened again and closed without a choice: OnChoice does not run, so no news is queued and
  // nothing stays pending.
  engine.ShowEventInQueue("Council");
  Tap(*dialog.closeButton());
  EXPECT_EQ(council.Choices, std::vector{3}) << "closing chooses nothing";
  EXPECT_FALSE(engine.HasPendingWindows());
}

TEST_F(EventScreensTest, AFightOpensItsResultOverTheBattleWindow) {
  WindowProbe& siege = _probes->Add("Siege", "25");
  siege.IsBattleEvent = true;
  siege.Duration = 5;
  siege.Window = {"The Dorians at the Gates",
                  "An army from the north marches on the city.",
                  {{"Fight", Tags("[stat_power] Victory brings glory: +10% for ten turns."), "To arms"},
                   {"Yield", Tags("[stat_gold] -300 and a tenth of the fields."), "Yield"}}};
  // The battle is stored under the same key as the probe, "25", and that is how the window finds
  // its two sides. Both are filled in before the event runs.
  BattleContext& battle = Battles().GetOrCreateEventBattle("25");
  battle.Attacker = Side("city_name_sparta", BattleSystem::GetShield(Shield::Dorians), 90, 100, false);
  battle.Defender = Side("city_name_athens", Home().CityBannerIcon, 120.5f, 150, true);
  GameEventSystem& engine = _probes->Start();
  siege.OnChoice = [&](int index) {
    // Only the first card, the fight, leads to a result; yielding would end without one.
    if (index != 1) return;
    BattleResult result{battle.Attacker, battle.Defender, 150, 75, 100, true};
    engine.ShowBattleResult(siege, result);
  };

  engine.RunEventInQueue("Siege");
  EventBattleView& window = *Screens().battle();
  ASSERT_TRUE(window.IsActive());
  // Gives the battle window time to finish its opening before the shots at three widths.
  Wait(3.5f);
  Screenshot("event_battle");
  Resize(2560, 1080);
  Screenshot("event_battle_2560");
  Resize(1440, 1080);
  Screenshot("event_battle_1440");
  Resize(1920, 1080);
  Tap(*window.fight()->actionButton());
  EXPECT_EQ(siege.Choices, std::vector{1});
  EXPECT_FALSE(window.IsActive());
  ASSERT_TRUE(Screens().battleResult()->IsActive());
  // The 75 given in the result has to appear on the second army as a loss, with a minus sign.
  EXPECT_THAT(Screens().battleResult()->army2()->Text(), testing::HasSubstr(Text("battle_army", "-75")));
  Screenshot("event_battle_result");
  Tap(*Screens().battleResult()->closeButton());
  EXPECT_FALSE(engine.HasPendingWindows());

  // The siege goes on after its battle, so it keeps an icon. Opening the window from there and
  // closing it must not add a second choice.
  EventIconView& icon = *Screens().FindIcon(*engine.FindContext(siege));
  Screenshot("event_icons");
  Tap(*icon.button());
  EXPECT_TRUE(window.IsActive()) << "its icon opens it again";
  Tap(*window.closeButton());
  EXPECT_EQ(siege.Choices, std::vector{1});
}

TEST_F(EventScreensTest, TheDoriansComeWithTheirOwnTextsAndFitTheWindow) {
  EventSystem().RunEventInQueue("DorianInvasion");
  Wait(3.5f);
  EventBattleView& window = *Screens().battle();
  // The invasion may open its window by itself or only put up an icon; the test accepts either and
  // goes on from the open window.
  if (!window.IsActive()) Tap(*Screens().icons()->At(0).button());
  ASSERT_TRUE(window.IsActive());
  Screenshot("event_battle_dorians");
  Resize(1440, 1080);
  Screenshot("event_battle_dorians_1440");
  Resize(1920, 1080);
  Tap(*window.closeButton());
  EXPECT_FALSE(window.IsActive());
}

TEST_F(EventScreensTest, TheUnionIsDecidedOnlyByAChoice) {
  GameEventSystem& engine = _probes->Start();
  engine.ShowUnionScreen();
  // The union counts as pending as soon as it is asked for, while the view is only looked at after
  // a short wait.
  EXPECT_TRUE(engine.HasPendingWindows());
  Wait(0.2f);
  EventUnionView& choice = *Screens().unionDialog();
  ASSERT_TRUE(choice.IsActive());
  Screenshot("event_union");
  // One tap on the empire's button must both close the window and clear the queue, leaving the
  // regions usable again.
  Tap(*choice.empire()->actionButton());
  EXPECT_FALSE(choice.IsActive());
  EXPECT_FALSE(engine.HasPendingWindows());
  EXPECT_TRUE(Regions().IsMenuActive());
  // No store runs under the tests.
  EXPECT_TRUE(TakeLog(LogType::Warning, "achievement"));
}

}  // namespace
}  // namespace halcyon
