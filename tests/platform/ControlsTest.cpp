/*
 * Sends clicks, drags and typed text to the basic controls without a game around them, and checks
 * what they accept and which changes they report. Handlers collect the reports in a list, so a
 * missing or a surplus one shows up as well as a wrong value.
 */
#include "platform/controls/Slider.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/Toggle.h"
#include "platform/controls/ViewList.h"
#include "support/SandboxTest.h"

namespace halcyon {
namespace {

using ControlsTest = SandboxTest;

TEST_F(ControlsTest, HiddenDisabledOrCoveredControlsRefuseInput) {
  Node scene;
  Node panel(&scene);
  Toggle toggle(&panel);
  Node window(&scene);
  Button close(&window);
  window.MakeModal(Layer::EventWindow);

  // The modal window covers the panel beside it, so the toggle refuses until the window is hidden
  // below.
  EXPECT_FALSE(toggle.click());
  EXPECT_TRUE(close.click());
  window.SetActive(false);

  panel.SetActive(false);
  // The toggle itself is active here; its hidden parent is enough to make it refuse.
  EXPECT_FALSE(toggle.click());
  panel.SetActive(true);

  toggle.SetInteractable(false);
  EXPECT_FALSE(toggle.click());
  EXPECT_FALSE(toggle.IsOn());
  toggle.SetInteractable(true);

  EXPECT_TRUE(toggle.click());
  EXPECT_TRUE(toggle.IsOn());
}

TEST_F(ControlsTest, SliderReportsOnlyRealMovesWithinItsRange) {
  Slider slider;
  std::vector<float> heard;
  slider.OnValueChanged = [&](float value) { heard.push_back(value); };
  slider.SetRange(0, 40, /*wholeNumbers=*/true);
  // 7.3 becomes 7 and is reported. 6.8 becomes 7 too, which is no move. 99 stops at 40, and NAN is
  // ignored.
  for (const float pull : {7.3f, 6.8f, 99.0f, NAN}) slider.drag(pull);
  // The smaller range pulls the value from 40 down to 10 without a report.
  slider.SetRange(0, 10, /*wholeNumbers=*/true);
  EXPECT_THAT(heard, testing::ElementsAre(7, 40));
  EXPECT_EQ(slider.Value(), 10);
}

TEST_F(ControlsTest, ATypedLineKeepsWholeCharactersAndNoControlCharacters) {
  const std::string forty(TextInput::LongestText, 'a');
  const std::string greek = "Ἀλέξανδρος";
  const std::string emoji = "\U0001F3DB";  // outside the basic plane: two UTF-16 units, one character
  // The limit counts characters, not bytes or UTF-16 units: an emoji in the last place is kept
  // whole and the "z" behind it is dropped. Tabs and line breaks vanish without leaving a space,
  // and markup stays as typed.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"<color=red>Zeus</color>", "<color=red>Zeus</color>"},
      {"Tab\tand\nbreak\r", "Tabandbreak"},
      {forty + "b", forty},
      {greek, greek},
      {std::string(TextInput::LongestText - 1, 'a') + emoji + "z",
       std::string(TextInput::LongestText - 1, 'a') + emoji},
  };
  for (const auto& [typed, kept] : cases) EXPECT_EQ(TextInput::Clean(typed), kept) << typed;
}

TEST_F(ControlsTest, ALineTellsOfWhatThePlayerTypesAndRefusesWhenDisabled) {
  TextInput line;
  std::vector<std::string> heard;
  line.OnValueChanged = [&](const std::string& text) { heard.push_back(text); };
  line.OnEndEdit = [&](const std::string& text) { heard.push_back("end " + text); };
  // Text set by the program is not reported. Of the two equal lines typed next, the first is a
  // change and is reported, the second is not.
  line.SetText("Solon");
  EXPECT_TRUE(line.type("Solo"));
  EXPECT_TRUE(line.type("Solo"));
  EXPECT_TRUE(line.finish());
  line.SetInteractable(false);
  EXPECT_FALSE(line.type("Draco"));
  EXPECT_EQ(line.Text(), "Solo");
  EXPECT_EQ(heard, (std::vector<std::string>{"Solo", "end Solo"}));
}

TEST_F(ControlsTest, ARowMayClearItsOwnList) {
  Node owner;
  ViewList<Button> rows(&owner);
  Button& row = rows.Add();
  // The handler destroys the row whose click is still running.
  row.OnClick = [&] { rows.DestroyChildren(); };
  EXPECT_TRUE(row.click());
  EXPECT_EQ(rows.Count(), 0);
  // The row is used again after its list was emptied, so the object has to outlive the click. It
  // must not be touched after the wait below.
  EXPECT_FALSE(row.click());
  Wait(0.1f);
  EXPECT_THAT(owner.children(), testing::ElementsAre(&rows));
}

}  // namespace
}  // namespace halcyon
