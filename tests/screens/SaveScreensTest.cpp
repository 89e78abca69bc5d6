
/*
 * Tests the save window, the settings panel and the keyboard's and mouse's part in them.
 * SaveScreensTest prepares a game with many saves and drives the window by touch;
 * DesktopScreensTest builds on it with a window that answers a mouse. Checks look both at the
 * views and at what lies behind them: the list of saves, the sounds played and a fake display. The
 * in-game menu has to be opened anew for each errand.
 */
#include "platform/Files.h"
#include "screens/ScreenTest.h"
#include "services/SoundSystem.h"
#include "support/FakeDisplay.h"

namespace halcyon {
namespace {

using testing::Contains;
using testing::Not;

// Names that a player may type, and that must be shown as typed and fit their rows.
const char* const OddNames[] = {
    "", "Ἀθῆναι", "王", "<color=red>x</color>", "<sprite=2>", "&amp;", "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"};

class SaveScreensTest : public ScreenTest {
 protected:
  // Hands the choice on to ScreenTest, so that a derived fixture can ask for a hovering window
  // while the plain one stays a touch window.
  explicit SaveScreensTest(bool hovers = false) : ScreenTest(hovers) {}

  SaveLoadView& Window() const { return *Playing().saveLoadView(); }

  void OpenMenu() { Tap(*Playing().hud()->showMenu()); }

  // A game with saves of every kind, some of them oddly named by a ruler of an odd name.
  void StartWithSaves() {
    StartGame("athens");
    // Set before any of the saves below is made. The tags and the &lt; must appear as these very
    // characters, not as bold text and a bracket.
    Game().RulerName = "<b>Kleisthenes</b> &lt;";
    PressKey(Key::F5);
    for (const char* name : OddNames) {
      Saves().SaveGame({.Id = SaveLoadEntry::NewId, .SaveName = name, .SaveType = SaveType::Manual});
    }
    // Until the quick save's notice has gone.
    Wait(4);
  }

  // Goes back to 1920 by 1080 at the end, so the steps after it start from the size they began
  // with.
  void ScreenshotAtTwoSizes(const std::string& name) {
    Screenshot(name);
    Resize(1024, 768);
    Screenshot(name + "_4x3");
    Resize(1920, 1080);
  }
};

TEST_F(SaveScreensTest, TheSaveWindowInItsThreeErrandsAndTheSettingsPanel) {
  StartWithSaves();
  OpenMenu();
  Tap(*Playing().inGameMenu()->save()->button());
  ASSERT_TRUE(Window().IsVisible());
  ScreenshotAtTwoSizes("save_window");

  Tap(*Window().closeButton());
  EXPECT_FALSE(Window().IsVisible());
  OpenMenu();
  Tap(*Playing().inGameMenu()->load()->button());
  // Asserted, since rows 7 and 9 are reached by index below; row 9 is the last of ten.
  ASSERT_EQ(Window().itemsRoot()->Count(), 10);
  ScreenshotAtTwoSizes("load_window");

  // Scrolled to its foot by the bar, the list shows its last save; by a finger back to its top, the bar follows.
  Window().scrollSlider()->drag(0);
  Step();
  EXPECT_EQ(Window().scroll()->Value(), 0);
  Screenshot("load_window_scrolled");
  // PointOf throws when no shown item belongs to the control, so its silence shows that the last
  // row has been laid out.
  EXPECT_NO_THROW(PointOf(*Window().itemsRoot()->At(9).loadButton()->button()));
  const Point row = PointOf(*Window().itemsRoot()->At(7).loadButton()->button(), 0.5f, 0.5f);
  // Starts 600 to the left of the row's load button, so the finger doesn't press it, and drags 800
  // downwards: from 300 above the button's middle, through 100 below it, to 500 below.
  Swipe({row.X - 600, row.Y - 300}, {row.X - 600, row.Y + 500});
  Wait(1);
  EXPECT_GT(Window().scrollSlider()->Value(), 50);

  Window().Hide();
  // Shows the window as it appears outside a game without leaving this one, which is why it is
  // called directly and not reached by taps.
  Window().Show(/*inGameMode=*/false, /*saveMode=*/false);
  ScreenshotAtTwoSizes("load_window_from_menu");
  Window().Hide();

  OpenMenu();
  Tap(*Playing().inGameMenu()->settings()->button());
  ScreenshotAtTwoSizes("settings");
  Tap(*Playing().settingsMenu()->back()->button());
  EXPECT_TRUE(Playing().inGameMenu()->IsVisible());
}

TEST_F(SaveScreensTest, KeysTypedIntoASaveNameAreTheNamesAndNoCommands) {
  StartGame("athens");
  OpenMenu();
  Tap(*Playing().inGameMenu()->save()->button());
  // Counts afresh at each call, so the same check serves before and after saving.
  const auto saves = [] { return Saves().GetSaveLoadEntries().size(); };
  ASSERT_EQ(saves(), 1);
  Step();
  TextInput& name = *Window().itemsRoot()->At(0).name();
  // Once the row is drawn, and a frame later.
  PointOf(name);
  Step();
  ASSERT_FALSE(name.FocusPending()) << "the new row's name has the keyboard";
  // Both keys are commands elsewhere: 1 opens the technologies and F5 makes a quick save. Here the
  // name offered ends in _1, so the typed 1 makes it _11, and F5 adds nothing.
  Type(Qt::Key_1);
  Type(Qt::Key_F5);
  // Gives a command that had slipped through a second to show itself.
  Wait(1);
  EXPECT_EQ(name.Text(), Text("save_load_menu_new_save") + "_11");
  EXPECT_EQ(saves(), 1) << "no quick save";
  EXPECT_FALSE(Playing().techMenu()->IsVisible());

  Tap(*Window().itemsRoot()->At(0).saveButton()->button());
  EXPECT_EQ(saves(), 2);
  Type(Qt::Key_1);
  EXPECT_TRUE(Playing().techMenu()->IsVisible()) << "once the window is closed, keys are commands again";
}

class DesktopScreensTest : public SaveScreensTest {
 protected:
  DesktopScreensTest() : SaveScreensTest(/*hovers=*/true) { UseDesktopFlavour(); }
};

TEST_F(DesktopScreensTest, AMouseHearsUsableButtonsAndSizesTheWindow) {
  // The list has a mode smaller than the rest, one size at two refresh rates and an upright one.
  // The first entry offered in the settings must be 1280 by 720, so 800 by 600 is not among the
  // choices before it.
  FakeDisplay display({{800, 600, 60}, {1280, 720, 60}, {1280, 720, 50}, {1080, 1920, 60}, {1920, 1080, 60}},
                      {1920, 1080}, /*fullScreen=*/true);
  StartGame("athens");
  std::vector<SoundEffect> heard;
  const auto listening = Sounds().OnEffect([&](SoundEffect effect) { heard.push_back(effect); });
  // Waits and clears before moving the mouse, so what it returns was heard during this hover
  // alone. The result is a copy, which the next call's clearing doesn't touch.
  const auto hover = [&](const Node& control) {
    Wait(1);
    heard.clear();
    Hover(control);
    return heard;
  };

  Click(*Playing().hud()->showMenu());
  EXPECT_THAT(hover(*Playing().inGameMenu()->load()->button()), Contains(SoundEffect::MouseOn));
  Click(*Playing().inGameMenu()->save()->button());
  // The first row stands for the new save, whose delete button can't be used and so must stay
  // silent.
  EXPECT_THAT(hover(*Window().itemsRoot()->At(0).deleteButton()), Not(Contains(SoundEffect::MouseOn)));
  EXPECT_THAT(hover(*Window().closeButton()), Contains(SoundEffect::MouseOn));
  Click(*Window().closeButton());

  Click(*Playing().hud()->showMenu());
  Click(*Playing().inGameMenu()->settings()->button());
  SettingsMenuView& settings = *Playing().settingsMenu();
  Click(*settings.windowedMode());
  EXPECT_FALSE(display.FullScreen);
  // The list has to be open before an entry can be clicked, and choosing one must close it.
  Click(*settings.screenResolutionsButton());
  Screenshot("settings_desktop");
  Click(*settings.screenResolutions()->At(0).button());
  EXPECT_EQ(display.Current, (Resolution{1280, 720}));
  EXPECT_FALSE(display.FullScreen);
  EXPECT_FALSE(settings.screenResolutionsList()->IsVisible());
  Screenshot("settings_desktop_chosen");
}

}  // namespace
}  // namespace halcyon
