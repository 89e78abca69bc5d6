/*
 * Drives the in-game console inside a started Athens game. A line goes in through Run, or through
 * typed keys in the last test, and comes out as a one-line answer and as interface elements shown
 * or hidden. The first test sets up a TerminalSystem over three nodes of its own; the others watch
 * the HUD and the event screens of the running game.
 */
#include "support/GameTest.h"

namespace halcyon {
namespace {

using testing::HasSubstr;
using testing::Not;

class ConsoleTest : public GameTest {
 protected:
  ConsoleTest() {
    StartGame("athens");
    QuietNeighbours();
  }

  ConsoleView& Console() const { return *Playing().console(); }
  std::string Run(std::string_view line) {
    Console().Run(line);
    return Console().answer()->Text();
  }
};

TEST_F(ConsoleTest, ShowGuiFlipsOneElementOrEachOfThemAll) {
  struct Case {
    std::string_view Line;
    std::array<bool, 3> Shown;
  };
  // From the second hidden and the others shown.
  const Case cases[] = {{"show_gui 1", {true, true, true}},   {"show_gui 0", {false, false, true}},
                        {"show_gui 2", {true, false, false}}, {"show_gui -1", {false, true, false}},
                        {"show_gui 5", {false, true, false}}, {"show_gui 3", {false, true, false}}};
  for (const Case& c : cases) {
    std::array<Node, 3> elements;
    elements[1].SetActive(false);
    TerminalSystem terminal({elements.data(), &elements[1], &elements[2]});
    terminal.Initialize();
    Run(c.Line);
    const std::array shown{elements[0].IsActive(), elements[1].IsActive(), elements[2].IsActive()};
    EXPECT_EQ(shown, c.Shown) << c.Line;
  }
}

TEST_F(ConsoleTest, TheGameScreenHidesItsHudAndItsEventsForAScreenshot) {
  ASSERT_TRUE(Playing().eventScreens()->IsVisible());
  Run("show_gui 0");
  EXPECT_FALSE(Playing().hud()->IsVisible());
  EXPECT_FALSE(EndTurnButton().click()) << "a hidden button is out of reach";
  EXPECT_TRUE(Playing().eventScreens()->IsVisible());
  // With the HUD hidden and the events shown, -1 flips each by itself, so the two swap instead of
  // ending up alike.
  Run("show_gui -1");
  EXPECT_TRUE(Playing().hud()->IsVisible());
  EXPECT_FALSE(Playing().eventScreens()->IsVisible());
  EXPECT_EQ(Run("show_gui 1"), "Done: show_gui 1");
  EXPECT_TRUE(Playing().eventScreens()->IsVisible());
}

TEST_F(ConsoleTest, AWrongLineIsAnsweredInOneLineAndChangesNothing) {
  const std::string badArgument =
      "show_gui takes one whole number. Hides or shows the HUD (0) or the events (1); any other number does both";
  // 99999999999 does not fit a 32-bit int, and neither 1.5 nor 1 2 may be read as a plain 1.
  const std::pair<std::string_view, std::string> answers[] = {
      {"sail 3", "There is no command sail. Type help to list them."},
      {"show_gui", badArgument},
      {"show_gui all", badArgument},
      {"show_gui 1.5", badArgument},
      {"show_gui 1 2", badArgument},
      {"show_gui 99999999999", badArgument},
  };
  for (const auto& [line, answer] : answers) {
    EXPECT_EQ(Run(line), answer) << line;
    EXPECT_TRUE(Playing().hud()->IsVisible() && Playing().eventScreens()->IsVisible()) << line;
  }
  EXPECT_THAT(Run("help"),
              HasSubstr("show_gui: Hides or shows the HUD (0) or the events (1); any other number does both"));
  EXPECT_THAT(Run("help"), Not(HasSubstr("\n")));
}

TEST_F(ConsoleTest, TheBackquoteOpensTheConsoleAndClosesItEvenFromItsLine) {
  EXPECT_FALSE(Console().IsVisible());
  PressKey(Key::Backquote);
  EXPECT_TRUE(Console().IsVisible());
  ASSERT_TRUE(Console().line()->type("show_gui 0"));
  ASSERT_TRUE(Console().line()->submit());
  EXPECT_FALSE(Playing().hud()->IsVisible());
  EXPECT_EQ(Console().line()->Text(), "") << "ready for the next command";

  // The backquote closes the console though the line has the input, and the sh before it is
  // dropped: the line is empty when the console opens again.
  ASSERT_TRUE(Console().line()->type("sh`"));
  EXPECT_FALSE(Console().IsVisible());
  PressKey(Key::Backquote);
  EXPECT_TRUE(Console().IsVisible());
  EXPECT_EQ(Console().line()->Text(), "");
  PressKey(Key::Backquote);
  EXPECT_FALSE(Console().IsVisible());
}

}  // namespace
}  // namespace halcyon
