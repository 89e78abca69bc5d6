// Plays whole games without a window, through the controls that a player could press, and reports each in a line.
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Arguments.h"
#include "Chronicle.h"
#include "HeadlessGame.h"
#include "Players.h"
#include "Report.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/controls/Button.h"
#include "shell/SetupGameSystem.h"
#include "state/Content.h"
#include "state/ContentError.h"

using namespace halcyon;
using namespace halcyon::campaign;

namespace {

// Faults, failed writes and unreadable content end the process at once with this code, so the
// games still to come are not played. A missed expectation is only remembered, and its code is
// returned after the last game.
constexpr int ExitFault = 1;
constexpr int ExitUsage = 2;
constexpr int ExitExpectation = 3;
// Frames a window may stand open with nothing to press before it counts as a trap.
constexpr int WindowPatience = 120;
// A player's pace: the frames after a press before the next, in which glides and fades run out.
constexpr int QuietFrames = 30;
// Presses on windows between two turns before they count as a loop.
constexpr int MostWindowPresses = 500;

// Something the game did wrong; the game stops there.
class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The table that a player acts on, and the loop that drives one game around it. Every press or
// pull that reaches the game runs frames until the windows are dealt with, so the player finds the
// game at rest at each next move.
class Campaign final : public Table {
 public:
  // The options are kept by reference and must outlive the campaign.
  Campaign(const Options& options, std::uint32_t seed)
      : _options(options), _seed(seed), _player(Player::Make(options.Player, seed)) {}

  // Plays until the final screen, or until the turn asked for. Throws Fault.
  std::string Play(const std::optional<std::string>& saveText) {
    // The seeding comes before the game is begun or resumed, so that draws made while it is set up
    // already follow from the seed.
    Random::Rules().Seed(_seed);
    if (saveText) {
      if (!_game.Resume(*saveText)) throw Fault("the save cannot be played");
    } else {
      _game.Begin(NewGameProfile());
    }
    // False means that the final screen stands and play is not to go on.
    if (!Settle()) return Ending();
    // Counts the turns ended here, not the game's own turn number, which is already higher in a
    // resumed save. With a limit of 3, three turns are played and the fourth is checked and
    // observed before the loop returns; with 0 the player never moves.
    for (int ended = 0;; ++ended) {
      CheckTurn();
      _chronicle.Observe();
      if (_options.Until && Game().Turn.Value() >= *_options.Until) return _ending.value_or("running");
      if (_options.Turns && ended == *_options.Turns) return _ending.value_or("running");
      // Done before the player moves, so that the whole turn is played on the reloaded or rebuilt
      // game. Where both are asked for, only the reload happens.
      if (_options.Reload || _options.Rebuild) {
        _options.Reload ? _game.Reload() : _game.Rebuild();
        if (!Settle()) return Ending();
      }
      _player->PlayTurn(*this);
      // Press and Pull drop what Settle tells them, so a game that ended during the player's turn
      // is noticed here, before the end of turn is clicked.
      if (Over() && !PlayOn()) return Ending();
      if (!_game.EndTurnButton().click()) throw Fault("the turn cannot be ended");
      if (!Settle()) return Ending();
      if (_options.Trace) std::cerr << TraceLine() << '\n';
    }
  }

  std::string SaveText() const { return _game.SaveText(); }
  Chronicle& History() { return _chronicle; }

  bool Press(Control& control) override {
    if (_options.Trace) std::cerr << "  press " << PathOf(control) << '\n';
    // A control that is no button, or that takes no input now, gives false without a single frame
    // being run.
    auto* button = qobject_cast<Button*>(&control);
    if (!button || !button->AcceptsInput()) return false;
    button->press();
    const bool clicked = button->click();
    Settle();
    return clicked;
  }

  bool Pull(Slider& slider, float value) override {
    if (_options.Trace) std::cerr << "  pull " << PathOf(slider) << " to " << value << '\n';
    const bool pulled = slider.drag(value);
    Settle();
    return pulled;
  }

  GameScene& Scene() const override { return _game.Playing(); }
  std::vector<Control*> GameControls() const override { return _game.GameControls(); }
  bool Over() const override { return _game.FinalScreenShown(); }

 private:
  PlayerProfile NewGameProfile() const {
    const GameModel& city = *FindById(Records().Homes, _options.City);
    PlayerProfile profile = SetupGameSystem::DefaultProfile(city);
    profile.Difficulty = _options.Difficulty;
    if (_options.Paradigm) {
      profile.Paradigm = FindById(city.Paradigms, *_options.Paradigm);
      // Not a Fault: this error passes through Run to main, which prints the usage and exits with
      // the usage code.
      if (!profile.Paradigm) throw ArgumentError(_options.City + " has no paradigm " + *_options.Paradigm);
    }
    return profile;
  }

  void Answer(Control& control) {
    if (_options.Trace) std::cerr << "  answer " << PathOf(control) << '\n';
    _player->Touch(control);
  }

  // Steps until no window stands open, answering each; false once the final screen shows.
  bool Settle() {
    // Both counts start again after an answer, while the presses add up over the whole call: the
    // 501st throws, even if each window closed properly. With no window at all, the call returns
    // on its 30th frame.
    int waited = 0;
    int quiet = 0;
    for (int presses = 0;;) {
      _game.Step();
      CheckFaults();
      // Looked at before the windows, so that the player is never asked to answer anything on top
      // of the final screen.
      if (Over() && !PlayOn()) return false;
      const std::vector<Control*> controls = _game.WindowControls();
      if (!controls.empty()) {
        if (++presses > MostWindowPresses) throw Fault("the windows never stop opening: " + _game.DescribeWindows());
        Answer(_player->Answer(controls));
        waited = quiet = 0;
      } else if (_game.WindowOpen()) {
        if (++waited > WindowPatience) throw Fault("a window with no way out: " + _game.DescribeWindows());
      } else if (++quiet == QuietFrames) {
        return true;
      }
    }
  }

  // Closes the final screen where asked to play on, keeping the first ending as the game's result.
  bool PlayOn() {
    if (!_options.PlayOn) return false;
    // Must be settled before the screen closes and the turns run on, since Ending works from the
    // present turn. Once set, it is what Ending returns.
    if (!_ending) _ending = Ending();
    if (_options.Trace) std::cerr << "  close the final screen\n";
    if (!_game.CloseFinalScreen()) throw Fault("the final screen cannot be closed");
    return true;
  }

  std::string Ending() const {
    if (_ending) return *_ending;
    const GameContext& game = Game();
    if (game.WinInTurn.Value() == 0) return "defeat";
    // With a last winning turn of 60, a win on turn 59 is domination and one on turn 60 is time.
    return game.Turn.Value() < game.WinTurns.back() ? "domination" : "time";
  }

  void CheckFaults() {
    // Only the first of the faults taken is reported.
    if (const std::vector<std::string> faults = _watch.Take(); !faults.empty()) throw Fault(faults.front());
  }

  void CheckTurn() {
    CheckFaults();
    if (_options.AllowNonFinite) return;
    if (const std::optional<std::string> found = FindNonFinite()) throw Fault("not a finite number: " + *found);
  }

  const Options& _options;
  std::uint32_t _seed;
  std::unique_ptr<Player> _player;
  // Declared before the game, so it is built earlier and destroyed later than the game.
  FaultWatch _watch;
  HeadlessGame _game;
  Chronicle _chronicle;
  std::optional<std::string> _ending;
};

std::optional<std::string> ReadSaveFile(const std::optional<std::filesystem::path>& file) {
  if (!file) return std::nullopt;
  std::optional<std::string> text = Files::Exists(*file) ? Files::Read(*file) : std::nullopt;
  // The save is parsed here only to reject a bad one before any game starts; the text itself is
  // returned, and every game resumes from it afresh.
  if (!text || !ReadSave(*text, Records())) throw ArgumentError("cannot read the save " + file->string());
  return text;
}

int Run(const Options& options) {
  const UserFolders folders;
  bool expectationMissed = false;
  const std::optional<std::string> saveText = ReadSaveFile(options.From);
  for (int game = 0; game < options.Games; ++game) {
    // Seed 7 with three games plays 7, 8 and 9, so a single game can be repeated by giving its own
    // seed.
    const std::uint32_t seed = options.Seed + static_cast<std::uint32_t>(game);
    Campaign campaign(options, seed);
    std::string result;
    try {
      result = campaign.Play(saveText);
    } catch (const ArgumentError&) {
      throw;
    } catch (const std::exception& fault) {
      // A fault may come before there is a game to ask, and then the turn is reported as 0.
      const int turn = GameState::Current() ? Game().Turn.Value() : 0;
      std::cerr << "halcyon-campaign: seed " << seed << ", turn " << turn << ": " << fault.what() << '\n';
      return ExitFault;
    }
    nlohmann::ordered_json summary = Summary(options, seed, result);
    // The chronicle's members are merged in last, so they win over members of the same name in the
    // summary.
    summary.update(campaign.History().Close());
    // Each game's line goes out as the game ends.
    std::cout << summary.dump() << '\n' << std::flush;
    // A true result means that the write failed. The path is the same for every game, so a run of
    // several leaves the save of the last one written.
    if (options.Save && Files::WriteAtomically(*options.Save, campaign.SaveText())) {
      std::cerr << "halcyon-campaign: cannot write " << options.Save->string() << '\n';
      return ExitFault;
    }
    if (options.Series && Files::WriteAtomically(*options.Series, campaign.History().SeriesText())) {
      std::cerr << "halcyon-campaign: cannot write " << options.Series->string() << '\n';
      return ExitFault;
    }
    if (const std::optional<std::string> missed = MissedExpectation(options.Expect, result)) {
      std::cerr << "halcyon-campaign: seed " << seed << ", turn " << Game().Turn.Value() << ": " << *missed << '\n';
      expectationMissed = true;
    }
  }
  return expectationMissed ? ExitExpectation : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape): any other fault ends the run loudly
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  try {
    const Options options = ParseArguments(arguments);
    if (options.Help) {
      std::cout << Usage << '\n';
      return EXIT_SUCCESS;
    }
    return Run(options);
  } catch (const ArgumentError& error) {
    std::cerr << "halcyon-campaign: " << error.what() << '\n' << Usage << '\n';
    return ExitUsage;
  } catch (const ContentError& error) {
    std::cerr << "halcyon-campaign: " << error.what() << '\n';
    return ExitFault;
  }
}
