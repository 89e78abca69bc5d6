/*
 * Saves and loads games under good and bad conditions: whole files, damaged ones, a full disk, a
 * file that vanishes during loading. The fixture starts Athens before each test, so autosave.bin
 * is already in the folder when a test begins. F5 makes a quick save and F6 loads one; the outcome
 * is read from the folder, from the log through TakeLog, and from the notice on screen.
 */
#include <sys/resource.h>

#include <clocale>
#include <csignal>

#include "events/views/EventScreens.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "services/CompositeFormat.h"
#include "shell/scenes/MenuScene.h"
#include "state/Config.h"
#include "state/Content.h"
#include "state/SaveData.h"
#include "support/GameTest.h"

namespace halcyon {
namespace {

using testing::ElementsAre;

// While it lives, the disk is as good as full.
class FullDisk {
 public:
  FullDisk() {
    // Without this, a write past the limit would end the process with SIGXFSZ; with the signal
    // ignored, the write fails with an error instead. It stays ignored after the object is gone.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_before);
    // Files may not grow beyond 1000 bytes. Just the soft limit drops: without privileges, a
    // lowered hard limit could not be raised again by the destructor. The limit covers the whole
    // process, so the object should live no longer than the write under test.
    const rlimit tiny{1000, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

 private:
  rlimit _before{};
};

class SaveLoadTest : public GameTest {
 protected:
  SaveLoadTest() { StartGame("athens"); }

  static std::filesystem::path PathOf(const std::string& name) { return Files::UserDataFolder() / "saves" / name; }
  static std::string Read(const std::string& name) { return Files::Read(PathOf(name)).value(); }
  static void Write(const std::string& name, std::string_view bytes) {
    ASSERT_FALSE(Files::WriteAtomically(PathOf(name), bytes));
  }

  // A set sorts the names, so the expected lists stand in alphabetical order, whatever order the
  // disk returns.
  static std::set<std::string> Folder() {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(PathOf(""))) names.insert(file.path().filename());
    return names;
  }

  static int SavedTurn(const std::string& fileName) { return Saves().DeserializeSaveFile(fileName).value().Entry.Turn; }
  static bool SaveAs(int id, const std::string& name) {
    return Saves().SaveGame({.Id = id, .SaveName = name, .SaveType = SaveType::Manual});
  }
  bool IsTold(std::string_view key) {
    return _run->Notice().IsVisible() && _run->Notice().message()->Text() == Text(key);
  }
};

TEST_F(SaveLoadTest, ALoadedGameIsTheSavedGame) {
  // The entry is left empty, so both texts hold the state alone and not what differs between
  // saves, such as a name.
  const auto snapshot = [] { return WriteSave({{}, GameState::Current()}); };
  EndTurn(3);
  const std::string before = snapshot();
  PressKey(Key::F5);
  EXPECT_TRUE(TakeLog(LogType::Info, "Saved"));
  EndTurn(2);
  PressKey(Key::F6);
  PassLoadingScreen();
  EXPECT_TRUE(TakeLog(LogType::Info, "Loaded"));
  EXPECT_EQ(snapshot(), before);
}

TEST_F(SaveLoadTest, TheAutosaveHoldsTheLastDueTurnBeforeItAdvanced) {
  // Seven turns are ended, 1 to 7. An interval of 3 saves last on 6, 1 on 7, and -2 works like 2
  // and gives 6; with 0 the save from the start remains. SavedTurn counts from the city's first
  // turn, so Sparta gives 7 rather than 31.
  const std::pair<int, int> lastSavedByInterval[] = {{3, 6}, {1, 7}, {0, 1}, {-2, 6}};
  for (const auto& [interval, turn] : lastSavedByInterval) {
    Config::SetAutosave(interval);
    StartGame("sparta");
    QuietNeighbours();
    for (int turns = 0; turns < 7; ++turns) {
      EndTurn();
      // Nobody works the fields, and the famine that comes of it is read and closed.
      if (EventDialogView& famine = *Playing().eventScreens()->dialog(); famine.IsActive())
        famine.closeButton()->click();
    }
    EXPECT_EQ(SavedTurn("autosave"), turn) << "every " << interval;
  }
  EXPECT_THAT(Folder(), ElementsAre("autosave.bin"));
}

TEST_F(SaveLoadTest, NewSavesCountOnAndOldOnesKeepTheirNumber) {
  // The autosave counts as a save, so the first quick save gets number 2 and the manual one 3. The
  // later F5 writes over number 2 instead of taking 4.
  PressKey(Key::F5);
  SaveAs(SaveLoadEntry::NewId, "Marathon");
  EndTurn();
  PressKey(Key::F5);
  SaveAs(3, "Salamis");
  EXPECT_THAT(Folder(), ElementsAre("autosave.bin", "save_2.bin", "save_3.bin"));
  EXPECT_EQ(SavedTurn("save_2"), 2);
  const SaveLoadEntry manual = Saves().DeserializeSaveFile("save_3").value().Entry;
  EXPECT_EQ(manual.SaveName, "Salamis");

  // Another file with the same stem has to stay when save 3 is deleted.
  Write("save_3.txt", "notes");
  Saves().DeleteSave(manual);
  EXPECT_THAT(Folder(), ElementsAre("autosave.bin", "save_2.bin", "save_3.txt"));
  // With its file gone, the preference of its name still goes.
  Preferences::SetString("save_3", "kept");
  // Takes away the message of the first deletion, so the check below sees the second one alone.
  TakeLog(LogType::Info, "File deleted");
  Saves().DeleteSave(manual);
  EXPECT_FALSE(TakeLog(LogType::Info, "File deleted"));
  EXPECT_TRUE(TakeLog(LogType::Info, "Entry deleted"));
  EXPECT_FALSE(Preferences::HasKey("save_3"));
}

TEST_F(SaveLoadTest, DamagedFilesAreNeitherListedNorWrittenOver) {
  const std::string truncated = Read("autosave.bin").substr(0, 5000);
  Write("autosave.bin", truncated);
  Write("save_1.bin", "");
  Write("save_2.bin", "\xff\xfe garbage");
  EXPECT_TRUE(Saves().GetSaveLoadEntries().empty());
  PressKey(Key::F6);
  EXPECT_FALSE(SceneLoader().IsActive());

  // Only readable saves are counted, so the first quick save is number 1 and the empty file makes way for it.
  PressKey(Key::F5);
  // The turn's autosave moves the truncated file aside. save_2.bin stays as it is, since nothing
  // is written under its number.
  EndTurn();
  EXPECT_THAT(Folder(), ElementsAre("autosave.bin", "autosave.bin.damaged-1", "save_1.bin", "save_1.bin.damaged-1",
                                    "save_2.bin"));
  EXPECT_EQ(Read("autosave.bin.damaged-1"), truncated);
  EXPECT_EQ(Read("save_1.bin.damaged-1"), "");
  EXPECT_EQ(Saves().DeserializeSaveFile("save_1").value().Entry.SaveType, SaveType::Quick);
  EXPECT_EQ(Saves().GetSaveLoadEntries().size(), 2);
}

TEST_F(SaveLoadTest, AFailedWriteLeavesTheOldSaveWholeAndSaysSo) {
  PressKey(Key::F5);
  const std::string old = Read("save_2.bin");
  TakeLog(LogType::Info, "Saved");
  EndTurn();
  {
    const FullDisk full;
    PressKey(Key::F5);
  }
  EXPECT_TRUE(TakeLog(LogType::Error, "Failed to write"));
  EXPECT_FALSE(TakeLog(LogType::Info, "Saved"));
  EXPECT_TRUE(IsTold("notice_save_failed"));
  EXPECT_EQ(Read("save_2.bin"), old);
  EXPECT_THAT(Folder(), ElementsAre("autosave.bin", "save_2.bin"));
}

TEST_F(SaveLoadTest, AGameThatCannotSaveItselfSaysSoOnceUntilItCouldAgain) {
  Config::SetAutosave(1);
  const auto failedTurn = [this] {
    {
      const FullDisk full;
      EndTurn();
    }
    return TakeLog(LogType::Error, "Failed to write");
  };
  ASSERT_TRUE(failedTurn());
  EXPECT_TRUE(IsTold("notice_save_failed"));
  // Time for the first notice to go, so that a notice seen after the next failure would be a new
  // one.
  Wait(10);
  ASSERT_TRUE(failedTurn());
  EXPECT_FALSE(_run->Notice().IsVisible()) << "it is told once";

  {
    const FullDisk full;
    PressKey(Key::F5);
  }
  EXPECT_TRUE(TakeLog(LogType::Error, "Failed to write"));
  EXPECT_TRUE(IsTold("notice_save_failed")) << "a save that the player asks for always answers";
  Wait(10);

  // One turn with room on the disk saves itself, and that success makes the next failure worth
  // telling again.
  EndTurn();
  ASSERT_TRUE(failedTurn());
  EXPECT_TRUE(IsTold("notice_save_failed")) << "it is told again once the game could save meanwhile";
}

TEST_F(SaveLoadTest, AFailureIsReadToItsEndAndWhatComesMeanwhileWaitsItsTurn) {
  NoticeView& notice = _run->Notice();
  notice.Show(NoticeKind::Failed, "first");
  notice.Show(NoticeKind::Done, "second");
  notice.Show(NoticeKind::Failed, "first");
  // After 5 s the failure still stands; by 8 s the queued second notice has taken its place, and
  // by 10 s that is gone too. The repeated failure was not queued.
  Wait(5);
  EXPECT_EQ(notice.message()->Text(), "first");
  Wait(3);
  EXPECT_EQ(notice.message()->Text(), "second") << "once the failure was read";
  EXPECT_FALSE(notice.property("failed").toBool());
  Wait(2);
  EXPECT_FALSE(notice.IsVisible()) << "the same failure twice is told once";

  notice.Show(NoticeKind::Done, "saved");
  notice.Show(NoticeKind::Failed, "not saved");
  EXPECT_EQ(notice.message()->Text(), "not saved") << "a glance gives way at once";
}

// Qt hands the machine's locale to the C library as the game starts, and a German machine prints and reads "0,5".
TEST_F(SaveLoadTest, AMachineOfDecimalCommasWritesAndReadsTheSameSavesAndFigures) {
  EndTurn(3);
  const std::string save = Read("autosave.bin");
  const auto everything = [&] {
    // One decimal rounds 0.35 to 0.4, two decimals pad 2.5 to 2.50, and without a format
    // -1234.5678 keeps seven digits: -1234.568.
    const std::array arguments{FormatArgument(0.35f), FormatArgument(2.5), FormatArgument(-1234.5678f)};
    return std::vector<std::string>{WriteSave({{}, GameState::Current()}),
                                    WriteSave(ReadSave(save, Records()).value()),
                                    CompositeFormat("{0:0.#} {1:0.00} {2}", arguments).value_or(""),
                                    Texts().ReplaceNumber(1234.5f),
                                    Texts().ReplaceNumberTruncated(7.447f),
                                    Texts().ToModifier(-0.5f)};
  };
  const std::vector<std::string> plain = everything();
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "the machine lacks the German locale";
  const std::vector<std::string> commas = everything();
  // setlocale acts on the whole process, so it is put back before the checks.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(commas, plain);
  EXPECT_EQ(plain[2], "0.4 2.50 -1234.568");
}

TEST_F(SaveLoadTest, AFailedLoadChangesNothing) {
  PressKey(Key::F5);
  EndTurn();
  const auto playing = GameState::Current();
  PressKey(Key::F6);
  // Spoils the file after F6 was pressed but while the loading screen is still up: the load reads
  // it later and fails, and the game in memory has to stay the very same object.
  Write("save_2.bin", "{");
  PassLoadingScreen();
  EXPECT_TRUE(TakeLog(LogType::Error, "Failed to load"));
  EXPECT_FALSE(TakeLog(LogType::Info, "Loaded"));
  EXPECT_TRUE(IsTold("notice_load_failed"));
  EXPECT_EQ(GameState::Current(), playing);
  EndTurn();
}

TEST_F(SaveLoadTest, AFailedLoadFromTheMenuStartsNoGame) {
  Launch();
  dynamic_cast<MenuScene&>(*_run->ActiveScene()).menuScreen()->resume()->button()->click();
  // Removed after the click, so the menu still found a save to continue but the load does not.
  Files::Remove(PathOf("autosave.bin"));
  PassLoadingScreen();
  EXPECT_TRUE(TakeLog(LogType::Error, "File not found: "));
  EXPECT_TRUE(TakeLog(LogType::Error, "Failed to load"));
  EXPECT_TRUE(dynamic_cast<MenuScene*>(_run->ActiveScene()));
  EXPECT_EQ(GameState::Current(), nullptr);
  EXPECT_THAT(Folder(), ElementsAre());
}

TEST_F(SaveLoadTest, ContinuePassesOverAFileRenamedByHand) {
  EndTurn();
  PressKey(Key::F5);
  ASSERT_FALSE(Files::Rename(PathOf("save_2.bin"), PathOf("keepsake.bin")));
  // An hour newer than the autosave, the renamed file would be the first choice by date; Continue
  // must still load one of the other saves.
  last_write_time(PathOf("keepsake.bin"), Files::LastWritten(PathOf("autosave.bin")) + std::chrono::hours(1));
  Launch();
  dynamic_cast<MenuScene&>(*_run->ActiveScene()).menuScreen()->resume()->button()->click();
  PassLoadingScreen();
  EXPECT_TRUE(TakeLog(LogType::Info, "Loaded"));
}

TEST_F(SaveLoadTest, AQuickSaveWaitsForTheLastEventWindow) {
  ScriptedScenario& scenario = ScriptScenario();
  scenario.WindowPending = true;
  // F5 is remembered while a window is pending: nothing is written for a second, then the first
  // Step after the window is gone writes the save.
  PressKey(Key::F5);
  Wait(1);
  EXPECT_THAT(Folder(), ElementsAre("autosave.bin"));
  scenario.WindowPending = false;
  Step();
  EXPECT_THAT(Folder(), ElementsAre("autosave.bin", "save_2.bin"));
}

}  // namespace
}  // namespace halcyon
