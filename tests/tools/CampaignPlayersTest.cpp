/*
 * Checks which control IdlePlayer and RandomPlayer choose among those that accept input. A test
 * opens a window under _root, switches parts of it off, gathers what is left with Reachable and
 * compares the path of the answer. No event engine runs, so the outcome rests on the controls
 * offered, the window's title and the player's own memory or seed.
 */
#include <array>
#include <set>
#include <string>
#include <vector>

#include "Players.h"
#include "events/views/EventBattleView.h"
#include "events/views/EventBigDialogView.h"
#include "events/views/EventDialogView.h"
#include "support/SandboxTest.h"

namespace halcyon::campaign {
namespace {

// Open windows with none of their events behind them: only what takes a finger matters here.
class CampaignPlayersTest : public SandboxTest {
 protected:
  template <typename Window>
  Window& Open() {
    // The root owns it.
    auto& window = *new Window(&_root);
    window.SetActive(true);
    return window;
  }

  // Filters at the moment of the call, so a list taken before a control is switched off goes
  // stale.
  std::vector<Control*> Reachable() const {
    std::vector<Control*> controls;
    for (Control* control : _root.findChildren<Control*>()) {
      if (control->AcceptsInput()) controls.push_back(control);
    }
    return controls;
  }

  // A new player for each answer, so that no memory of an earlier one can change the choice.
  std::string IdleAnswer() {
    IdlePlayer idle(1);
    return PathOf(idle.Answer(Reachable()));
  }

  Node _root;
};

TEST_F(CampaignPlayersTest, IdleSubmitsAPlainDialogAndClosesOneWithoutSubmit) {
  EventDialogView& dialog = Open<EventDialogView>();
  EXPECT_EQ(IdleAnswer(), "halcyon::EventDialogView.actionButton");

  dialog.actionButton()->SetActive(false);
  EXPECT_EQ(IdleAnswer(), "halcyon::EventDialogView.closeButton");
}

TEST_F(CampaignPlayersTest, IdleTakesTheFirstEnabledCardBeforeTheCloseButton) {
  struct Case {
    std::array<bool, 4> Enabled;
    std::string Expected;
  };
  // Paths number the cards from 1 and Cards() from 0: with cards 0 and 1 disabled, the first free
  // one is index 2, which is action3.
  const Case cases[] = {
      {{true, true, true, true}, "halcyon::EventBigDialogView.action1.actionButton"},
      {{false, false, true, true}, "halcyon::EventBigDialogView.action3.actionButton"},
      {{false, false, false, false}, "halcyon::EventBigDialogView.closeButton"},
  };
  EventBigDialogView& window = Open<EventBigDialogView>();
  for (const Case& c : cases) {
    // Sets all four cards each time, as the cases share one window.
    for (int card = 0; card < EventBigDialogView::CardCount; ++card) window.Cards()[card]->SetEnabled(c.Enabled[card]);
    EXPECT_EQ(IdleAnswer(), c.Expected);
  }
}

TEST_F(CampaignPlayersTest, IdleLeavesByItsCloseButtonAWindowThatItsAnswerBroughtBack) {
  EventBigDialogView& window = Open<EventBigDialogView>();
  window.title()->SetText("The Christians");
  // One player must give all three answers here. The unchanged title marks the second window as
  // the same one, and a new title makes the cards worth answering again.
  IdlePlayer idle(1);
  EXPECT_EQ(PathOf(idle.Answer(Reachable())), "halcyon::EventBigDialogView.action1.actionButton");
  EXPECT_EQ(PathOf(idle.Answer(Reachable())), "halcyon::EventBigDialogView.closeButton") << "the same window again";
  window.title()->SetText("The Plague");
  EXPECT_EQ(PathOf(idle.Answer(Reachable())), "halcyon::EventBigDialogView.action1.actionButton") << "another window";
}

TEST_F(CampaignPlayersTest, IdleFightsWhenItMayYieldsWhenItMustAndElseCloses) {
  EventBattleView& battle = Open<EventBattleView>();
  EXPECT_EQ(IdleAnswer(), "halcyon::EventBattleView.fight.actionButton");

  // The steps build on each other: yield is reached only with fight disabled, and the close button
  // only once yield is hidden as well.
  battle.fight()->SetEnabled(false);
  EXPECT_EQ(IdleAnswer(), "halcyon::EventBattleView.yield.actionButton");

  battle.yield()->SetVisible(false);
  EXPECT_EQ(IdleAnswer(), "halcyon::EventBattleView.closeButton");
}

TEST_F(CampaignPlayersTest, RandomPlayersOfOneSeedChooseAlikeAndOnlyAmongWhatIsOffered) {
  Open<EventBigDialogView>().Cards()[1]->SetEnabled(false);
  const std::vector<Control*> offered = Reachable();
  RandomPlayer first(7);
  RandomPlayer second(7);
  std::set<Control*> chosen;
  // Both players draw once a round, so they stay in step. The seed is fixed, so whether 50 rounds
  // reach every control does not vary between runs.
  for (int round = 0; round < 50; ++round) {
    Control& pick = first.Answer(offered);
    EXPECT_EQ(&pick, &second.Answer(offered));
    EXPECT_TRUE(pick.AcceptsInput());
    chosen.insert(&pick);
  }
  // Four controls take a finger: three cards and the close button.
  EXPECT_EQ(chosen.size(), 4u);
}

}  // namespace
}  // namespace halcyon::campaign
