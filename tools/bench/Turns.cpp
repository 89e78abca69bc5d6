// A late game's turn, through the end-turn button, from the same save each time.
#include <stdexcept>

#include "Figures.h"
#include "HeadlessGame.h"
#include "Modes.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "state/Config.h"
#include "state/Content.h"

namespace halcyon::bench {
namespace {

constexpr int Repeats = 21;
constexpr int OtherSaves = 200;

class LateGame {
 public:
  explicit LateGame(const std::string& save) : _save(save) {}

  // Milliseconds of the click that ends the turn, and of the frame that shows the next.
  double TimeTurn() {
    if (!_game.Resume(_save)) throw std::runtime_error("the save cannot be played");
    Random::Rules().Seed(1);
    if (_game.WindowOpen()) throw std::runtime_error("a window stands open on the loaded game");
    const int turn = Game().Turn.Value();
    const Stopwatch watch;
    if (!_game.EndTurnButton().click()) throw std::runtime_error("the turn cannot be ended");
    _game.Step();
    const double milliseconds = watch.Milliseconds();
    if (Game().Turn.Value() != turn + 1) throw std::runtime_error("the click did not end the turn");
    return milliseconds;
  }

  double MedianTurn() {
    std::vector<double> times;
    times.reserve(Repeats);
    for (int turn = 0; turn < Repeats; ++turn) times.push_back(TimeTurn());
    return Median(times);
  }

  // Manual saves of the same game, as a player who never deletes one would have.
  void FillSaveFolder() const {
    std::optional<SaveData> save = ReadSave(_save, Records());
    const std::filesystem::path folder = Files::UserDataFolder() / "saves";
    for (int id = 2; id < OtherSaves + 2; ++id) {
      save->Entry.Id = id;
      save->Entry.SaveName = "save " + std::to_string(id);
      if (Files::WriteAtomically(folder / (save->Entry.FileName() + ".bin"), WriteSave(*save))) {
        throw std::runtime_error("cannot fill the save folder");
      }
    }
  }

 private:
  const std::string& _save;
  campaign::HeadlessGame _game;
};

}  // namespace

int Turns(const std::string& save) {
  const campaign::UserFolders folders;
  LateGame game(save);
  Config::SetAutosave(0);
  const double plain = game.MedianTurn();
  Config::SetAutosave(1);
  // The first autosave writes a new file; those after it replace that one, as in a game.
  game.TimeTurn();
  if (!Files::Exists(Files::UserDataFolder() / "saves" / "autosave.bin")) throw std::runtime_error("no autosave");
  const double alone = game.MedianTurn();
  game.FillSaveFolder();
  const double crowded = game.MedianTurn();

  Print("turn without autosave", plain, "ms", 1);
  Print("turn with autosave", alone, "ms", 8);
  Print("turn with autosave, 200 saves beside", crowded, "ms", 1.5 * alone, "1.5 x with none");
  return EXIT_SUCCESS;
}

}  // namespace halcyon::bench
