/*
 * Checks the settings panel against the places its values go: the preferences store, the autosave
 * setting, the sound system and the display. Tests put values in the store or swap in a fake
 * display before starting a game, open the panel through the in-game menu, then drag sliders or
 * click options and read both the captions and the stored result. Sound effects are recorded
 * through a subscription that a test has to start itself with Listen. The recording grows until
 * TakeClicks empties it, so each check of clicks covers the time since the last one.
 */
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "services/SoundSystem.h"
#include "state/Config.h"
#include "support/FakeDisplay.h"
#include "support/GameTest.h"

namespace halcyon {
namespace {

using testing::ElementsAre;

class SettingsMenuTest : public GameTest {
 protected:
  SettingsMenuView& Panel() const { return *Playing().settingsMenu(); }

  void Open() {
    ASSERT_TRUE(Playing().hud()->showMenu()->click());
    ASSERT_TRUE(Playing().inGameMenu()->settings()->button()->click());
    Step();
  }

  // The button clicks that the sliders make, since the last time.
  std::vector<SoundEffect> TakeClicks() {
    std::vector<SoundEffect> clicks;
    // The exchange takes the recorded effects and leaves _heard empty in one step. Effects other
    // than button clicks are thrown away here, not kept for the next call.
    std::ranges::copy_if(std::exchange(_heard, {}), std::back_inserter(clicks),
                         [](SoundEffect effect) { return effect == SoundEffect::ButtonClick; });
    return clicks;
  }

  // Captions come back with their colour tags, so comparing them also checks which size is marked
  // as chosen.
  std::vector<std::string> Offered() const {
    std::vector<std::string> captions;
    for (ResolutionOptionView& option : Panel().screenResolutions()->All()) {
      captions.push_back(option.caption()->Text());
    }
    return captions;
  }

  std::vector<SoundEffect> _heard;
  // Declared after _heard, so it is destroyed before the list that its callback writes to.
  Subscription _listening;

  void Listen() {
    _listening = Sounds().OnEffect([this](SoundEffect effect) { _heard.push_back(effect); });
  }
};

TEST_F(SettingsMenuTest, OpeningThePanelShowsTheStoredValuesAndChangesNone) {
  // 37, 81 and 7 all differ from the defaults of 50, 50 and 3, so a panel that ignored the store
  // would be caught.
  Preferences::SetInt("SoundVolume", 37);
  Preferences::SetInt("MusicVolume", 81);
  Config::SetAutosave(7);
  StartGame("athens");
  // Listening starts before the panel opens, so that a click made while the sliders take their
  // stored values would be heard.
  Listen();
  Open();
  EXPECT_TRUE(Panel().IsVisible());
  EXPECT_EQ(Panel().soundSlider()->Value(), 37);
  EXPECT_EQ(Panel().musicSlider()->Value(), 81);
  EXPECT_EQ(Panel().autoSaveSlider()->Value(), 7);
  EXPECT_EQ(Panel().soundVolumeText()->Text(), Text("settings_menu_sound_volume", 37));
  EXPECT_EQ(Panel().musicVolumeText()->Text(), Text("settings_menu_music_volume", 81));
  EXPECT_EQ(Panel().autoSaveText()->Text(), Text("settings_menu_autosave", 7));
  // Filling the sliders must not write anything back, so the values in use are checked again after
  // opening.
  EXPECT_EQ(Sounds().SoundVolume(), 37);
  EXPECT_EQ(Sounds().MusicVolume(), 81);
  EXPECT_EQ(Config::Autosave(), 7);
  EXPECT_THAT(TakeClicks(), ElementsAre());
  EXPECT_FALSE(Panel().screenResolutionsRoot()->IsVisible()) << "a touch screen has no window to size";

  ASSERT_TRUE(Panel().back()->button()->click());
  EXPECT_FALSE(Panel().IsVisible());
  EXPECT_TRUE(Playing().inGameMenu()->IsVisible());
}

TEST_F(SettingsMenuTest, TheSlidersStoreWholeValuesRoundedHalfToEven) {
  StartGame("athens");
  Open();
  // Halves go to the even neighbour: 49.5 and 50.5 both give 50, where rounding half up would make
  // the second 51, and 51.5 gives 52. The first pair is spelled out because it fixes the type of
  // the others.
  for (const auto& [dragged, stored] : {std::pair{49.5f, 50}, {50.5f, 50}, {51.5f, 52}, {0.4f, 0}, {99.6f, 100}}) {
    ASSERT_TRUE(Panel().soundSlider()->drag(dragged));
    ASSERT_TRUE(Panel().musicSlider()->drag(dragged));
    // The fallback of -1 is no expected value, so a key that was never written fails the check.
    EXPECT_EQ(Preferences::GetInt("SoundVolume", -1), stored) << dragged;
    EXPECT_EQ(Preferences::GetInt("MusicVolume", -1), stored) << dragged;
    EXPECT_EQ(Panel().soundVolumeText()->Text(), Text("settings_menu_sound_volume", stored));
    EXPECT_EQ(Panel().musicVolumeText()->Text(), Text("settings_menu_music_volume", stored));
  }
  // 4.5 lies between 4 and 5 and goes to the even 4.
  ASSERT_TRUE(Panel().autoSaveSlider()->drag(4.5f));
  EXPECT_EQ(Config::Autosave(), 4);
  EXPECT_EQ(Panel().autoSaveText()->Text(), Text("settings_menu_autosave", 4));
}

TEST_F(SettingsMenuTest, TheSoundSliderClicksAtMostOncePerThrottleAndTheMusicSliderNever) {
  StartGame("athens");
  Listen();
  Open();
  // Lets the throttle run out first, so that the first drag is free to click.
  Wait(1);
  Panel().soundSlider()->drag(20);
  Panel().soundSlider()->drag(30);
  EXPECT_THAT(TakeClicks(), ElementsAre(SoundEffect::ButtonClick));
  Wait(1);
  // The music slider moves first, but the one click could still be from either slider. The last
  // round moves the music slider alone and hears nothing, which settles it.
  Panel().musicSlider()->drag(20);
  Panel().soundSlider()->drag(40);
  EXPECT_THAT(TakeClicks(), ElementsAre(SoundEffect::ButtonClick));
  Wait(1);
  Panel().musicSlider()->drag(30);
  EXPECT_THAT(TakeClicks(), ElementsAre());
}

TEST_F(SettingsMenuTest, ADamagedOrUnwritableStoreGivesTheDefaultsAndTheGameGoesOn) {
  const auto store = Files::UserConfigFolder() / "preferences.json";
  // The text breaks off in the middle of an entry. The volume of 9 stands before the damage, yet
  // the default of 50 is expected: nothing is kept from a store that cannot be read whole.
  ASSERT_FALSE(Files::WriteAtomically(store, "{\"SoundVolume\": 9, \"Autosave\": \x01"));
  // Reads the store again, because the file was changed behind the back of the running program.
  Preferences::Load();
  StartGame("athens");
  Open();
  EXPECT_EQ(Panel().soundVolumeText()->Text(), Text("settings_menu_sound_volume", 50));
  EXPECT_EQ(Panel().musicVolumeText()->Text(), Text("settings_menu_music_volume", 50));
  EXPECT_EQ(Panel().autoSaveText()->Text(), Text("settings_menu_autosave", 3));

  // A file where the folder should be, which no write can get past.
  std::filesystem::remove_all(Files::UserConfigFolder());
  // The folder has to be gone before a plain file can take its path.
  ASSERT_FALSE(Files::WriteAtomically(Files::UserConfigFolder(), "in the way"));
  Preferences::Load();
  StartGame("athens");
  Open();
  EXPECT_EQ(Panel().soundSlider()->Value(), 50);
  Panel().soundSlider()->drag(20);
  EXPECT_TRUE(TakeLog(LogType::Warning, "Preferences not saved"));
  // Compares the message too, so another notice on screen does not count. It looks at the screen
  // anew on each call.
  const auto told = [&] {
    return _run->Notice().IsVisible() && _run->Notice().message()->Text() == Text("notice_preferences_failed");
  };
  EXPECT_TRUE(told());
  // Gives the first notice time to go away, so that one seen after the next drags could only be a
  // new one.
  Wait(10);
  Panel().soundSlider()->drag(30);
  Panel().autoSaveSlider()->drag(5);
  EXPECT_FALSE(TakeLog(LogType::Warning, "Preferences not saved")) << "it is told once";
  EXPECT_FALSE(told()) << "it is told once";
  // The values take effect in the running game even though they cannot be stored.
  EXPECT_EQ(Sounds().SoundVolume(), 30);
  EXPECT_EQ(Config::Autosave(), 5);
  Panel().back()->button()->click();
  Playing().inGameMenu()->resume()->button()->click();
  EndTurn(5);
  // Five turns take the game from turn 1 to 6, and the autosave is from turn 5: the new interval
  // is in use, and saves are still written while preferences are not.
  EXPECT_EQ(Saves().DeserializeSaveFile("autosave").value().Entry.Turn, 5);
}

TEST_F(SettingsMenuTest, ADesktopOffersTheLandscapeSizesOnceEachAndSwitchesToTheChosenOne) {
  UseDesktopFlavour();
  // Five modes give two choices. The two rates of 1280 x 720 become one entry, 1080 x 1920 is
  // upright, and 800 x 600 is not offered either.
  FakeDisplay display({{800, 600, 60}, {1280, 720, 60}, {1280, 720, 50}, {1080, 1920, 60}, {1920, 1080, 60}},
                      {1920, 1080}, /*fullScreen=*/true);
  StartGame("athens");
  Open();
  EXPECT_TRUE(Panel().screenResolutionsRoot()->IsVisible());
  EXPECT_FALSE(Panel().windowedMode()->IsOn());
  EXPECT_THAT(Offered(), ElementsAre("<color=#1E1511>1280 x 720</color>", "<color=#862B20>1920 x 1080</color>"));
  // Counts within the offered sizes, where 1920 x 1080 is 1, not within the display's modes, where
  // it is 4.
  EXPECT_EQ(Panel().SelectedResolution(), 1);
  EXPECT_EQ(Panel().selectedScreenResolutionLable()->Text(), "<color=#862B20>1920 x 1080</color>");
  EXPECT_EQ(display.Switches, 0);

  Panel().OnResolutionSelected(1);
  EXPECT_EQ(display.Switches, 0) << "the chosen size is chosen already";
  ASSERT_TRUE(Panel().windowedMode()->click());
  EXPECT_FALSE(display.FullScreen);
  ASSERT_TRUE(Panel().screenResolutionsButton()->click());
  ASSERT_TRUE(Panel().screenResolutions()->At(0).button()->click());
  EXPECT_EQ(display.Current, (Resolution{1280, 720}));
  // Choosing a size keeps the windowed mode picked just before.
  EXPECT_FALSE(display.FullScreen);
  EXPECT_THAT(Offered(), ElementsAre("<color=#862B20>1280 x 720</color>", "<color=#1E1511>1920 x 1080</color>"));
  EXPECT_TRUE(Panel().screenResolutions()->At(0).Selected());
  EXPECT_FALSE(Panel().screenResolutions()->At(1).Selected());
  EXPECT_EQ(Panel().selectedScreenResolutionLable()->Text(), "<color=#862B20>1280 x 720</color>");
  EXPECT_FALSE(Panel().screenResolutionsList()->IsVisible());
}

}  // namespace
}  // namespace halcyon
