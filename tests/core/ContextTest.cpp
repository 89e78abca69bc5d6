/*
 * Checks how views follow the contexts they are attached to. The fixture changes a granary's
 * grain, steps a frame and counts the view's UpdateState calls, so each test can tell batched
 * redraws from immediate or postponed ones. The later tests cover lifetimes, removal from a list
 * during a loop, and the text form of ids.
 */
#include "core/ContextList.h"
#include "core/ContextProperty.h"
#include "core/ContextView.h"
#include "platform/controls/Node.h"
#include "support/SandboxTest.h"

namespace halcyon {
namespace {

struct Granary : Context {
  ContextProperty<float> Grain{this};
};

class GranaryView : public Node, public ContextView<Granary> {
 public:
  explicit GranaryView(Node* parent = nullptr) : Node(parent), ContextView(this) {}
  // Reading the count resets it, so each check sees just the redraws since the last one.
  int TakeRedraws() { return std::exchange(_redraws, 0); }

 private:
  void UpdateState() override { ++_redraws; }
  int _redraws = 0;
};

class ContextTest : public SandboxTest {
 protected:
  ContextTest() {
    _view.Attach(_granary);
    // Flushes the redraw that attaching may cause, so that tests start from zero.
    Step();
    _view.TakeRedraws();
  }

  int RedrawsAfter(std::initializer_list<float> values) {
    for (const float value : values) _granary.Grain.SetValue(value);
    Step();
    return _view.TakeRedraws();
  }

  ContextList<Granary> _granaries;
  // Refers into _granaries, and _view hangs under _panel, so the order of these members matters.
  Granary& _granary = _granaries.Add();
  Node _panel;
  GranaryView _view{&_panel};
};

TEST_F(ContextTest, AVisibleViewRedrawsOnceAFrameAndOnlyOnRealChange) {
  EXPECT_EQ(RedrawsAfter({0.0f, -0.0f}), 0);
  // Three changes share one redraw. The next line sets NAN again, which must count as unchanged
  // although NAN does not equal itself.
  EXPECT_EQ(RedrawsAfter({1, 2, NAN}), 1);
  EXPECT_EQ(RedrawsAfter({NAN}), 0);
  _granary.Grain.SetOrigin(5);
  EXPECT_EQ(RedrawsAfter({}), 0);
}

TEST_F(ContextTest, ASwitchedOffViewRedrawsAtOnceAndAgainWhenSwitchedOn) {
  _view.SetActive(false);
  // While the view itself is off, each change redraws it without waiting for the frame.
  EXPECT_EQ(RedrawsAfter({1, 2}), 2);
  _view.SetActive(true);
  EXPECT_EQ(RedrawsAfter({}), 1);
}

TEST_F(ContextTest, AViewUnderAHiddenParentWaits) {
  _panel.SetActive(false);
  EXPECT_EQ(RedrawsAfter({1, 2}), 0);
  _panel.SetActive(true);
  EXPECT_EQ(RedrawsAfter({}), 1);
}

TEST_F(ContextTest, ViewsAndContextsMayDieInEitherOrder) {
  // This temporary view dies at the end of the statement, so the change below reaches just _view.
  GranaryView().Attach(_granary);
  EXPECT_EQ(RedrawsAfter({1}), 1);
  {
    Granary passing;
    _view.Attach(passing);
  }
  EXPECT_EQ(_view.GetContext(), nullptr);
  EXPECT_EQ(RedrawsAfter({2}), 0);
}

TEST_F(ContextTest, ARemovedContextLastsTheFrameButNoOneFindsIt) {
  const ContextRef<Granary> ref(_granary);
  const std::weak_ptr<Context> memory = _granary.weak_from_this();
  for (Granary& granary : _granaries) {
    _granaries.Clear();
    // The removed granary must still be writable here. Lookups already give null, but its memory
    // goes only with the next Step.
    granary.Grain.SetValue(1);
  }
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(_view.GetContext(), nullptr);
  Step();
  EXPECT_TRUE(memory.expired());
}

TEST_F(ContextTest, ALoopMissesNoContextWhenItRemovesOthersOrItsOwn) {
  for (const float grain : {1.0f, 2.0f, 3.0f, 4.0f}) _granaries.Add().Grain.SetValue(grain);
  std::vector<float> visited;
  for (const Granary& granary : _granaries) {
    const float grain = visited.emplace_back(granary.Grain.Value());
    // The list holds 0, 1, 2, 3, 4. At 1 this removes 0 and 1, leaving 2, 3, 4; at 2 index 1 is
    // therefore 3, the one value not visited.
    if (grain == 1) _granaries.RemoveIf([](const Granary& other) { return other.Grain.Value() <= 1; });
    if (grain == 2) _granaries.Remove(_granaries[1]);
  }
  EXPECT_THAT(visited, testing::ElementsAre(0, 1, 2, 4));
}

TEST(ContextIdTest, TextFormTurnsTheFirstThreeGroupsRound) {
  // The first groups of four, two and two bytes print in reverse; the last eight keep their order.
  const ContextId id({3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15});
  EXPECT_EQ(id.ToString(), "00010203-0405-0607-0809-0a0b0c0d0e0f");
  EXPECT_NE(ContextId(), ContextId());
}

}  // namespace
}  // namespace halcyon
