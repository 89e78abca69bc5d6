/*
 * Drives the save and load window by clicks and typing, then checks what it lists and what lands
 * on disk. The fixture starts a game before each test body, and that start already leaves an
 * autosave, so an autosave row appears in every list checked here. Tests add saves through the
 * running game or write save files directly when they need chosen dates, then open the window
 * through the in-game menu. Rows are read back by position, so the expected order of the list is
 * also what makes the row numbers right.
 */
#include <QDate>
#include <QLocale>

#include "platform/Files.h"
#include "support/GameTest.h"

namespace halcyon {
namespace {

using testing::ElementsAre;
using testing::Pair;

class SaveLoadWindowTest : public GameTest {
 protected:
  SaveLoadWindowTest() { StartGame("athens"); }

  // Looked up afresh on each call, so it still finds the right window after a test calls StartGame
  // again.
  SaveLoadView& Window() const { return *Playing().saveLoadView(); }
  SaveLoadItemView& Row(int index) const { return Window().itemsRoot()->At(index); }

  // Through the game's menu, as a player does.
  void Open(bool saveMode) {
    // A failed ASSERT in this helper returns from the helper alone; the test body carries on with
    // whatever window is there.
    ASSERT_TRUE(Playing().hud()->showMenu()->click());
    InGameMenuView& menu = *Playing().inGameMenu();
    ASSERT_TRUE((saveMode ? menu.save() : menu.load())->button()->click());
    Step();
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (SaveLoadItemView& row : Window().itemsRoot()->All()) names.push_back(row.name()->Text());
    return names;
  }

  // The manual saves on disk, each name with its turn.
  static std::map<std::string, int> ManualSaves() {
    // The map sorts by name, so ElementsAre on the result expects names in sorted order, not in
    // the window's order. Two saves of one name would fold into one entry, with the turn of the
    // later one read.
    std::map<std::string, int> saves;
    for (const SaveData& save : Saves().GetSaveLoadEntries()) {
      if (save.Entry.SaveType == SaveType::Manual) saves[save.Entry.SaveName] = save.Entry.Turn;
    }
    return saves;
  }

  // The suffix is the number of saves already listed, the autosave and the quick save included:
  // autosave, quick save and Marathon give a new name ending in _3.
  static std::string NewName(int listed) { return Text("save_load_menu_new_save") + "_" + std::to_string(listed); }

  // The text depends on the machine's locale, so expected and written dates are both built here
  // instead of being spelled out.
  static std::string ShortDate(int year, int month, int day) {
    return QLocale::system().toString(QDate(year, month, day), QLocale::ShortFormat).toStdString();
  }

  // A save of the running game, dated and named as the test likes.
  static void WriteSave(int id, SaveType type, std::string name, std::string date) {
    SaveLoadEntry entry{.Id = id,
                        .Ruler = Game().RulerName,
                        .Turn = Game().TurnUnscaled(),
                        .CityId = Home().Id,
                        .ParadigmId = Game().SelectedParadigm->Id,
                        .SaveName = std::move(name),
                        .Date = std::move(date),
                        .SaveType = type};
    const auto file = Files::UserDataFolder() / "saves" / (entry.FileName() + ".bin");
    // The qualified name is needed: inside the class, plain WriteSave would find this method and
    // hide the namespace's function. WriteAtomically returns something that tests false when the
    // write succeeded.
    ASSERT_FALSE(Files::WriteAtomically(file, halcyon::WriteSave({entry, GameState::Current()})));
  }
};

TEST_F(SaveLoadWindowTest, TheSaveWindowOffersANewSaveAboveTheAutosaveTheQuickSaveAndTheManualOnes) {
  PressKey(Key::F5);
  Saves().SaveGame({.Id = SaveLoadEntry::NewId, .SaveName = "Marathon", .SaveType = SaveType::Manual});
  Open(/*saveMode=*/true);
  EXPECT_EQ(Window().title()->Text(), Text("common_menu_save_game_title"));
  EXPECT_THAT(Names(),
              ElementsAre(NewName(3), Text("save_load_menu_autosave"), Text("save_load_menu_quicksave"), "Marathon"));

  SaveLoadItemView& pending = Row(0);
  EXPECT_TRUE(pending.NotSaved());
  EXPECT_TRUE(pending.name()->FocusPending());
  EXPECT_FALSE(pending.deleteButton()->IsInteractable());
  // Row 0 is the new save, 1 the autosave, 2 the quick save and 3 Marathon. Every row shows a save
  // button, but only rows 0 and 3 accept a click or a new name.
  for (int index = 0; index < 4; ++index) {
    const bool manual = index == 0 || index == 3;
    SaveLoadItemView& row = Row(index);
    EXPECT_TRUE(row.saveButton()->IsVisible());
    EXPECT_FALSE(row.loadButton()->IsVisible());
    EXPECT_EQ(row.saveButton()->button()->AcceptsInput(), manual) << index;
    EXPECT_EQ(row.name()->AcceptsInput(), manual) << index;
    // Only Marathon can be deleted: row 0 is not on disk yet, and the autosave and the quick save
    // are not the player's to remove here.
    EXPECT_EQ(row.deleteButton()->AcceptsInput(), index == 3) << index;
    EXPECT_EQ(row.name()->FocusPending(), index == 0) << index;
  }
  EXPECT_TRUE(Window().closeButton()->IsVisible());
  EXPECT_FALSE(Window().backButton()->IsVisible());
  EXPECT_FALSE(Window().newGameButton()->IsVisible());
}

TEST_F(SaveLoadWindowTest, TheLoadWindowHasNoNewSaveAndLoadsWhatItLists) {
  Saves().SaveGame({.Id = SaveLoadEntry::NewId, .SaveName = "Marathon", .SaveType = SaveType::Manual});
  // Moves the game on from turn 1, where Marathon was saved, so that finding turn 1 after the load
  // proves the state came from the file.
  EndTurn(2);
  Open(/*saveMode=*/false);
  EXPECT_EQ(Window().title()->Text(), Text("common_menu_load_game_title"));
  EXPECT_THAT(Names(), ElementsAre(Text("save_load_menu_autosave"), "Marathon"));
  for (SaveLoadItemView& row : Window().itemsRoot()->All()) {
    EXPECT_TRUE(row.loadButton()->IsVisible());
    EXPECT_FALSE(row.saveButton()->IsVisible());
    EXPECT_FALSE(row.name()->AcceptsInput());
  }

  // Row 1 is Marathon, because load mode has no new row and the autosave stands first.
  ASSERT_TRUE(Row(1).loadButton()->button()->click());
  PassLoadingScreen();
  EXPECT_TRUE(TakeLog(LogType::Info, "Loaded"));
  EXPECT_EQ(Game().TurnUnscaled(), 1);
  EXPECT_FALSE(Playing().saveLoadView()->IsVisible());
}

TEST_F(SaveLoadWindowTest, SavesOfAKindGoNewestFirstThenByNameAndAnUnreadableDateLast) {
  // The autosave is five years older than the quick save and still comes first, since the kind of
  // save outranks its date.
  WriteSave(1, SaveType::Automatic, "", ShortDate(2020, 1, 1));
  WriteSave(2, SaveType::Quick, "", ShortDate(2025, 6, 1));
  // Read as text, the December day would come first.
  WriteSave(3, SaveType::Manual, "Delphi", ShortDate(2024, 3, 2));
  WriteSave(4, SaveType::Manual, "Argos", ShortDate(2023, 12, 30));
  WriteSave(5, SaveType::Manual, "Athens", "the day of the games");
  // Corinth shares its date with Delphi, so the name decides and Corinth goes first despite its
  // higher id. Athens would lead by name, but its date cannot be read and it drops below Argos of
  // 2023.
  WriteSave(6, SaveType::Manual, "Corinth", ShortDate(2024, 3, 2));
  Open(/*saveMode=*/false);
  EXPECT_THAT(Names(), ElementsAre(Text("save_load_menu_autosave"), Text("save_load_menu_quicksave"), "Corinth",
                                   "Delphi", "Argos", "Athens"));
  EXPECT_EQ(Row(5).date()->Text(), "the day of the games");
}

TEST_F(SaveLoadWindowTest, ClosingSavesTheNewRowUnlessItWasSavedAndSavingOverARowSavesTwice) {
  // Each way ends with the window closed. What differs is which manual saves are on disk
  // afterwards, gathered in the same order as this table.
  const std::pair<const char*, std::function<void(SaveLoadView&)>> ways[] = {
      {"close", [](SaveLoadView& window) { window.closeButton()->click(); }},
      {"save the new row",
       [](SaveLoadView& window) {
         window.itemsRoot()->At(0).name()->type("Salamis");
         window.itemsRoot()->At(0).saveButton()->button()->click();
       }},
      {"save over Marathon", [](SaveLoadView& window) { window.itemsRoot()->At(2).saveButton()->button()->click(); }},
  };
  std::vector<std::map<std::string, int>> saved;
  for (const auto& [way, act] : ways) {
    // Clears what the previous way saved. The new game then writes its own autosave, so every way
    // starts with the new row at 0, the autosave at 1 and Marathon at 2.
    std::filesystem::remove_all(Files::UserDataFolder() / "saves");
    StartGame("athens");
    Saves().SaveGame({.Id = SaveLoadEntry::NewId, .SaveName = "Marathon", .SaveType = SaveType::Manual});
    // Marathon was saved on turn 1 and the window is used on turn 2, so the turn in each file
    // tells whether it was written again.
    EndTurn();
    Open(/*saveMode=*/true);
    ASSERT_EQ(Row(0).name()->Text(), NewName(2)) << way;
    act(Window());
    Step();
    EXPECT_FALSE(Window().IsVisible()) << way;
    saved.push_back(ManualSaves());
  }
  // A plain close writes the new row under its offered name and leaves Marathon at turn 1.
  EXPECT_THAT(saved[0], ElementsAre(Pair("Marathon", 1), Pair(NewName(2), 2)));
  // The new row was saved as Salamis already, so closing adds no second file under the offered
  // name.
  EXPECT_THAT(saved[1], ElementsAre(Pair("Marathon", 1), Pair("Salamis", 2)));
  // Saving over Marathon brings it to turn 2, and the untouched new row is written as well when
  // the window closes.
  EXPECT_THAT(saved[2], ElementsAre(Pair("Marathon", 2), Pair(NewName(2), 2)));
}

TEST_F(SaveLoadWindowTest, DeletingRebuildsTheListWithAFreshNewRow) {
  Saves().SaveGame({.Id = SaveLoadEntry::NewId, .SaveName = "Marathon", .SaveType = SaveType::Manual});
  Open(/*saveMode=*/true);
  // This name is typed but never saved. It must be gone after the rebuild, both from the list and
  // from the disk.
  Row(0).name()->type("Thermopylae");
  ASSERT_TRUE(Row(2).deleteButton()->click());
  // One save is left, so the new row's suffix drops from 2 to 1.
  EXPECT_THAT(Names(), ElementsAre(NewName(1), Text("save_load_menu_autosave")));
  EXPECT_TRUE(Window().IsVisible());
  EXPECT_THAT(ManualSaves(), ElementsAre());
}

TEST_F(SaveLoadWindowTest, AnyNameIsSavedAndListedAsTyped) {
  // Markup and entities must come back as plain characters, and an empty name is as good as any
  // other. The last name is three characters too long.
  const std::string names[] = {"",
                               "Ἀθῆναι",
                               "王",
                               "<color=red>x</color>",
                               "<sprite=2>",
                               "&amp;",
                               std::string(TextInput::LongestText, 'M') + "ore"};
  for (const std::string& name : names) {
    // Saving closes the window, so it is opened again for every name.
    Open(/*saveMode=*/true);
    Row(0).name()->type(QString::fromStdString(name));
    ASSERT_TRUE(Row(0).saveButton()->button()->click());
    Step();
  }
  Open(/*saveMode=*/false);
  std::vector<std::string> listed = Names();
  std::vector<std::string> typed(std::begin(names), std::end(names));
  // The field keeps the first LongestText characters. Cutting by bytes matches that only because
  // this name is plain ASCII.
  typed.back().resize(TextInput::LongestText);
  ASSERT_EQ(listed.front(), Text("save_load_menu_autosave"));
  listed.erase(listed.begin());
  // Order is left out on purpose, as sorting has its own test; this one compares the names alone.
  EXPECT_THAT(listed, testing::UnorderedElementsAreArray(typed));
}

}  // namespace
}  // namespace halcyon
