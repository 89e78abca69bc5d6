/*
 * Checks the queue of the event engine: requests to run, show or complete an event wait while a
 * window is open and are served in turn as windows close. The tests define events, call Play, make
 * requests and then close windows or pass turns. The journal records each run, show, tick and end
 * of the defined events, and Windows() records what was opened. Taking either record empties it,
 * so a check covers only what happened since the last one.
 */
#include "events/EventTest.h"
#include "scenarios/war/Dorians.h"

namespace halcyon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class QueueTest : public EventTest {
 protected:
  QueueTest() {
    // Quest gets neither a duration nor a dialog, so running it opens nothing, while Notice and
    // Countdown open a window when run. Showing an event or its result opens a window even for
    // Quest. Play comes after the definitions, and a test that defines more events calls it again.
    Define("Quest");
    Define("Notice").HasDialog = true;
    Define("Countdown", 3).HasDialog = true;
    Play("athens");
  }

  // Opens a plain window that the test closes when it wants the queue to move.
  void OpenWindow() {
    // Both records are emptied before returning, so the caller sees only what its own requests
    // cause. The window stays open and holds up every later request.
    Engine().ShowEventInQueue("Notice");
    ASSERT_THAT(Windows().TakeOpened(), ElementsAre("dialog Notice"));
    TakeJournal();
  }
};

TEST_F(QueueTest, RunningARunningEventLengthensItAndNothingElse) {
  Define("Endless", 1000);
  Play("athens");
  GameEventContext* countdown = Engine().RunEventInQueue("Countdown");
  // Waits behind the dialog that Countdown has just opened; the Close below lets it run.
  Engine().RunEventInQueue("Endless");
  Windows().Close();
  EXPECT_THAT(TakeJournal(), ElementsAre("run Countdown", "run Endless"));
  Windows().TakeOpened();

  EXPECT_EQ(Engine().RunEventInQueue("Countdown"), countdown);
  Engine().RunEventInQueue("Endless");
  // The second run adds the event's own duration to what is left: 3 + 3 = 6 here, and 1000 + 1000
  // = 2000 for Endless.
  EXPECT_EQ(countdown->Duration.Value(), 6);
  EXPECT_EQ(Running("Endless")->Duration.Value(), 2000) << "still open-ended";
  EXPECT_THAT(TakeJournal(), IsEmpty());
  EXPECT_THAT(Windows().TakeOpened(), IsEmpty());
  EXPECT_THAT(Windows().Icons, ElementsAre("Endless", "Countdown"));
}

TEST_F(QueueTest, RunningAnEventThatIsOnlyShownLengthensTheShownOne) {
  OpenWindow();
  Engine().ShowEventInQueue("Countdown");
  // The request to show still waits, and running the event merges into it: the returned context is
  // the shown one, lengthened to 3 + 3 = 6. No second request is queued, so closing the window
  // brings a show and no run.
  GameEventContext* shown = Engine().RunEventInQueue("Countdown");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Duration.Value(), 6);
  EXPECT_EQ(Running("Countdown"), nullptr);
  Windows().Close();
  EXPECT_THAT(TakeJournal(), ElementsAre("show Countdown"));
}

TEST_F(QueueTest, ShowingARunningEventShowsItsCountdownAndLeavesItRunning) {
  Engine().RunEventInQueue("Countdown");
  Windows().Close();
  // One turn takes the countdown from 3 to 2, which tells a notice that copies the running state
  // from one that starts afresh at 3.
  NextTurn();
  TakeJournal();

  Engine().ShowEventInQueue("Countdown");
  EXPECT_THAT(TakeJournal(), ElementsAre("show Countdown"));
  GameEventContext* running = Running("Countdown");
  // The notice has a context of its own, so closing it cannot end the running event.
  ASSERT_NE(Windows().OpenEvent(), running);
  EXPECT_EQ(Windows().OpenEvent()->Duration.Value(), 2);
  Windows().Close();
  EXPECT_EQ(Running("Countdown"), running);
  EXPECT_EQ(running->Duration.Value(), 2);
  EXPECT_TRUE(Engine().IsEventStarted("Countdown"));
}

TEST_F(QueueTest, RequestsWaitInTheirOrderOfArrival) {
  Define("Goal").GoalReached = true;
  Play("athens");
  Engine().RunEventInQueue("Goal");
  OpenWindow();

  // Three different kinds of request are queued behind the open window: a run, a result and a
  // show. They share one queue, so the kind does not change their order.
  Engine().RunEventInQueue("Countdown");
  Engine().TryCompleteEvent("Goal", false);
  Engine().ShowEventInQueue("Quest");
  EXPECT_FALSE(Running("Goal")->Completed.Value()) << "a waiting result leaves its event running";
  EXPECT_THAT(TakeJournal(), IsEmpty());

  // The closes shut the plain window, Countdown and the result of Goal. Each one serves the next
  // request, and Quest is left open at the end.
  for (int window = 0; window < 3; ++window) Windows().Close();
  EXPECT_THAT(Windows().TakeOpened(), ElementsAre("dialog Countdown", "dialog Goal done", "dialog Quest"));
  EXPECT_THAT(TakeJournal(), ElementsAre("run Countdown", "end Goal", "show Quest"));
  EXPECT_FALSE(Engine().IsEventStarted("Goal"));
}

TEST_F(QueueTest, ARunThatWaitedIsSavedAsAnyOtherOnceItHasRun) {
  OpenWindow();
  Engine().RunEventInQueue("Countdown");
  Windows().Close();
  EXPECT_THAT(Windows().TakeOpened(), ElementsAre("dialog Countdown"));
  Windows().Close();
  // The load forgets every request; a save and a load must give back the same game.
  EXPECT_EQ(Running("Countdown")->QueueMode, EventQueueMode::None);
}

TEST_F(QueueTest, AQuestThatStartsSilentlyPassesTheQueueOn) {
  OpenWindow();
  Engine().RunEventInQueue("Quest");
  Engine().ShowEventInQueue("Countdown");
  // One close has to serve both requests: Quest opens no window whose closing could move the queue
  // on, so the engine goes straight to the next.
  Windows().Close();
  EXPECT_THAT(TakeJournal(), ElementsAre("run Quest", "show Countdown"));
  EXPECT_THAT(Windows().TakeOpened(), ElementsAre("dialog Countdown"));
  EXPECT_TRUE(Engine().IsEventStarted("Quest"));
}

TEST_F(QueueTest, CountdownsTickUntilTheLastTurnEndsThem) {
  Define("Short", 1);
  Play("athens");
  // Windows no longer stay open, so no request waits and the turns can pass without closing
  // anything.
  Windows().StayOpen = false;
  Engine().RunEventInQueue("Short");
  Engine().RunEventInQueue("Countdown");
  TakeJournal();

  // Countdown starts at 3 and ticks on the first two turns; the third ends it without a tick.
  // Short starts at 1, so its first turn is already its end.
  NextTurn();
  EXPECT_THAT(TakeJournal(), ElementsAre("end Short", "tick Countdown"));
  EXPECT_EQ(Running("Short"), nullptr);
  NextTurn();
  NextTurn();
  EXPECT_THAT(TakeJournal(), ElementsAre("tick Countdown", "end Countdown"));
  EXPECT_THAT(State().Events, IsEmpty());
  EXPECT_THAT(Windows().TakeOpened(), ElementsAre("dialog Countdown")) << "an end opens no window of its own";
}

TEST_F(QueueTest, AGoalIsHeardAtOnceAfterAnActionAndOtherwiseNextTurn) {
  // This Quest has not reached its goal, so asking for completion changes nothing. It is then
  // defined again with the goal reached.
  Engine().RunEventInQueue("Quest");
  Engine().TryCompleteEvent("Quest", false);
  EXPECT_THAT(Windows().TakeOpened(), IsEmpty());
  Define("Quest").GoalReached = true;
  Play("athens");
  TakeJournal();

  Engine().RunEventInQueue("Quest");
  Engine().TryCompleteEvent("Quest", false);
  EXPECT_THAT(Windows().TakeOpened(), ElementsAre("dialog Quest done"));
  EXPECT_FALSE(Engine().IsEventStarted("Quest"));
  Windows().Close();

  // Running an event does not look at its goal, even one already reached. The check comes with an
  // action or, as here, with the next turn.
  Engine().RunEventInQueue("Quest");
  EXPECT_THAT(Windows().TakeOpened(), IsEmpty());
  NextTurn();
  EXPECT_THAT(Windows().TakeOpened(), ElementsAre("dialog Quest done"));
  EXPECT_THAT(TakeJournal(), ElementsAre("run Quest", "end Quest", "run Quest", "end Quest"));
}

TEST_F(QueueTest, AGoalReachedTwiceWhileItsResultWaitsEndsTheEventOnce) {
  Define("Quest").GoalReached = true;
  Play("athens");
  Engine().RunEventInQueue("Quest");
  OpenWindow();

  // Three chances to complete the event while its result waits: both values of the flag and a new
  // turn. Only one result may be queued.
  Engine().TryCompleteEvent("Quest", false);
  Engine().TryCompleteEvent("Quest", true);
  NextTurn();
  Windows().Close();
  // The first of these closes the plain window and the second the result. A duplicate result would
  // now be open.
  Windows().Close();
  EXPECT_THAT(Windows().TakeOpened(), ElementsAre("dialog Quest done"));
  EXPECT_FALSE(Windows().AnyOpen());
  EXPECT_THAT(TakeJournal(), ElementsAre("end Quest"));
}

TEST_F(QueueTest, AGoalReachedWhileItsNoticeWaitsEndsItOnceAndTheQueueGoesOn) {
  Define("Goal").GoalReached = true;
  Play("athens");
  OpenWindow();
  Engine().ShowEventInQueue("Goal");
  // Goal is only waiting to be shown, not running. The result takes the place of the notice, so
  // neither a dialog nor a show of Goal itself appears below.
  Engine().TryCompleteEvent("Goal", false);
  Engine().ShowEventInQueue("Quest");

  Windows().Close();
  Windows().Close();
  EXPECT_THAT(Windows().TakeOpened(), ElementsAre("dialog Goal done", "dialog Quest"));
  EXPECT_THAT(TakeJournal(), ElementsAre("end Goal", "show Quest"));
  EXPECT_FALSE(Engine().IsEventStarted("Goal"));
}

TEST_F(QueueTest, AResultThatWaitedWhenTheGameWasSavedIsHeardAfterTheLoad) {
  Define("Quest").GoalReached = true;
  Play("athens");
  Engine().RunEventInQueue("Quest");
  OpenWindow();
  Engine().TryCompleteEvent("Quest", false);

  // The load drops the waiting request. Nothing is lost, because a waiting result leaves its event
  // running and the next turn finds the goal reached again.
  Reload();
  NextTurn();
  EXPECT_THAT(Windows().TakeOpened(), ElementsAre("dialog Quest done"));
}

TEST_F(QueueTest, AnAbortRunsNoEndAndSparesAnOpenEndedEvent) {
  Define<Peacemaker>("Peacemaker", 10, "29");
  Play("athens");
  Windows().StayOpen = false;
  const auto fromEvents = [] { return Stats().Culture()[StatModifierType::FromEvents]; };

  Engine().RunEventInQueue("Peacemaker");
  EXPECT_FLOAT_EQ(fromEvents(), 0.4f);
  // The bonus of 0.4 is granted by the run, and an abort skips the end of the event, so it stays
  // in the stat.
  Engine().AbortEvent("Peacemaker");
  EXPECT_FALSE(Engine().IsEventStarted("Peacemaker"));
  EXPECT_FLOAT_EQ(fromEvents(), 0.4f) << "an abort takes nothing back";

  Engine().RunEventInQueue("Quest");
  Engine().AbortEvent("Quest");
  EXPECT_NE(Running("Quest"), nullptr) << "an open-ended event outlives an abort";
  // Peacemaker is a real scenario event and writes nothing to the journal, which is why only Quest
  // appears.
  EXPECT_THAT(TakeJournal(), ElementsAre("run Quest"));
}

TEST_F(QueueTest, AnAbortEndsTheRunningEventButNotItsWaitingNotice) {
  Engine().RunEventInQueue("Countdown");
  // The dialog of the run is still open, so this notice waits with its own context and its own 3
  // turns. The abort removes the running context alone.
  Engine().ShowEventInQueue("Countdown");
  Engine().AbortEvent("Countdown");
  EXPECT_EQ(Running("Countdown"), nullptr);
  EXPECT_TRUE(Engine().IsEventStarted("Countdown")) << "while its notice waits";

  Windows().Close();
  EXPECT_THAT(Windows().TakeOpened(), ElementsAre("dialog Countdown", "dialog Countdown"));
  EXPECT_EQ(Windows().OpenEvent()->Duration.Value(), 3);
  Windows().Close();
  EXPECT_THAT(TakeJournal(), ElementsAre("run Countdown", "show Countdown"));
  EXPECT_FALSE(Engine().IsEventStarted("Countdown"));
}

TEST_F(QueueTest, ThePersianInvasionStaysStartedAfterItsEndUntilItsBattleIsOver) {
  Define("PersianInvasion", 1, "33");
  Play("athens");
  Windows().StayOpen = false;
  Engine().RunEventInQueue("PersianInvasion");
  // The invasion lasts one turn, so this ends it. It still counts as started afterwards, unlike
  // the other events here, until an abort clears it.
  NextTurn();
  EXPECT_THAT(TakeJournal(), ElementsAre("run PersianInvasion", "end PersianInvasion"));
  EXPECT_EQ(Running("PersianInvasion"), nullptr);
  EXPECT_TRUE(Engine().IsEventStarted("PersianInvasion"));
  Engine().AbortEvent("PersianInvasion");
  EXPECT_FALSE(Engine().IsEventStarted("PersianInvasion"));
}

TEST_F(QueueTest, TheFinalScreenWaitsForEveryWindowAndCountsAsOne) {
  OpenWindow();
  Engine().ShowEventInQueue("Countdown");
  Engine().ShowFinalScreen(FinalResult::Victory);
  // Longer than the final screen needs to open once nothing is in its way, so its absence shows
  // that it is held back by the windows.
  Wait(0.5f);
  Windows().Close();
  Wait(0.5f);
  EXPECT_THAT(Windows().TakeOpened(), ElementsAre("dialog Countdown"));
  EXPECT_TRUE(Engine().HasPendingWindows());

  Windows().Close();
  EXPECT_TRUE(Engine().HasPendingWindows()) << "the screen is asked for, though not yet open";
  // The screen opens after a short delay and not in the Close itself, so time has to pass before
  // it can be seen.
  Wait(0.2f);
  EXPECT_THAT(Windows().TakeOpened(), ElementsAre("final Victory"));
  EXPECT_TRUE(Engine().EventDialogOpened());

  // Requested while the final screen is open, so it waits as behind any window, but it is not
  // served when that screen closes.
  Engine().ShowEventInQueue("Quest");
  Windows().Close();
  EXPECT_THAT(Windows().TakeOpened(), IsEmpty()) << "closing the final screen serves nothing";
}

TEST_F(QueueTest, ALoadedGameShowsItsIconsLongestFirstAndRunsNothingAgain) {
  Define("Endless", 1000);
  Define("Short", 1);
  Play("athens");
  Windows().StayOpen = false;
  // Started out of order on purpose: after the load the icons have to be sorted by duration, with
  // the open-ended Quest last.
  for (const char* name : {"Short", "Endless", "Countdown", "Quest"}) Engine().RunEventInQueue(name);
  TakeJournal();

  Reload();
  EXPECT_THAT(Windows().Icons, ElementsAre("Endless", "Countdown", "Short", "Quest"));
  EXPECT_THAT(TakeJournal(), IsEmpty());
}

}  // namespace
}  // namespace halcyon
