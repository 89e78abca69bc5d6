// What a player sees move: menus opening, a slider under the finger, the layouts' glides, and the city left alone.
#include <fmt/format.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "Figures.h"
#include "Modes.h"
#include "WindowedGame.h"
#include "events/views/EventScreens.h"
#include "ports/IScenario.h"
#include "state/GameState.h"

namespace halcyon::bench {
namespace {

constexpr double OpeningBudget = 50;
constexpr double FrameBudget = 16;
constexpr int GlideFrames = 40;
// A turn runs within the frame of the click that ends it, at 60 frames a second.
constexpr double TurnBudget = 1000.0 / 60;
constexpr int TurnsInWindow = 11;

// A menu or window: what the player presses to open it, and to close it again.
struct Opening {
  std::string Name;
  std::function<void(WindowedGame&)> Before;
  std::function<double(WindowedGame&)> Open;
  std::function<void(WindowedGame&)> Close;
};

std::function<double(WindowedGame&)> Pressing(const std::function<Button&(GameScene&)>& button) {
  return [button](WindowedGame& game) { return game.Press(button(game.Playing())); };
}

std::function<void(WindowedGame&)> Then(const std::function<Button&(GameScene&)>& button) {
  return [button](WindowedGame& game) { game.Press(button(game.Playing())); };
}

void Nothing(WindowedGame&) {}

void OpenGameMenu(WindowedGame& game) { game.Press(*game.Playing().hud()->showMenu()); }

void CloseEventWindows(WindowedGame& game) {
  EventScreens& events = *game.Playing().eventScreens();
  for (int window = 0; window < 10 && (events.dialog()->IsActive() || events.bigDialog()->IsActive()); ++window) {
    game.Press(events.dialog()->IsActive() ? *events.dialog()->closeButton() : *events.bigDialog()->closeButton());
    game.Frames(GlideFrames, /*paced=*/true);
  }
}

std::vector<Opening> Openings() {
  const auto menu = [](std::string name, auto show, auto close) {
    return Opening{std::move(name), Nothing,
                   Pressing([show](GameScene& scene) -> Button& { return *(scene.hud()->*show)()->button(); }),
                   Then([close](GameScene& scene) -> Button& { return *close(scene); })};
  };
  return {
      menu("research", &HudView::showTechs, [](GameScene& scene) { return scene.techMenu()->close(); }),
      menu("buildings", &HudView::showConstructions,
           [](GameScene& scene) { return scene.constructionMenu()->close(); }),
      menu("regions", &HudView::showRegions, [](GameScene& scene) { return scene.regionMenu()->close(); }),
      menu("diplomacy", &HudView::showDiplomacy, [](GameScene& scene) { return scene.diplomacyMenu()->close(); }),
      menu("overview", &HudView::showOverview, [](GameScene& scene) { return scene.overviewMenu()->close(); }),
      {"in-game menu", Nothing, Pressing([](GameScene& scene) -> Button& { return *scene.hud()->showMenu(); }),
       Then([](GameScene& scene) -> Button& { return *scene.inGameMenu()->resume()->button(); })},
      {"settings", OpenGameMenu,
       Pressing([](GameScene& scene) -> Button& { return *scene.inGameMenu()->settings()->button(); }),
       [](WindowedGame& game) {
         game.Press(*game.Playing().settingsMenu()->back()->button());
         game.Press(*game.Playing().inGameMenu()->resume()->button());
       }},
      {"save window", OpenGameMenu,
       Pressing([](GameScene& scene) -> Button& { return *scene.inGameMenu()->save()->button(); }),
       Then([](GameScene& scene) -> Button& { return *scene.saveLoadView()->closeButton(); })},
      {"load window", OpenGameMenu,
       Pressing([](GameScene& scene) -> Button& { return *scene.inGameMenu()->load()->button(); }),
       Then([](GameScene& scene) -> Button& { return *scene.saveLoadView()->closeButton(); })},
      {"event window", Nothing,
       [](WindowedGame& game) {
         const Stopwatch watch;
         Scenario().ShowEventInQueue("NewCityLevel");
         game.Frame();
         if (!Scenario().EventDialogOpened()) throw std::runtime_error("the event window did not open");
         return watch.Milliseconds();
       },
       CloseEventWindows},
  };
}

// Milliseconds of each turn from the click on its button to the frame that shows the next, as a player ends them:
// the windows that a turn brings are closed before the next. A window that asks for a choice, as a battle's does,
// ends the series.
std::vector<double> EndTurns(WindowedGame& game, int count) {
  std::vector<double> times;
  for (int turn = 0; turn < count && !game.Playing().eventScreens()->AnyOpen(); ++turn) {
    const int before = Game().Turn.Value();
    times.push_back(game.Press(*game.Playing().hud()->endTurn()->button()));
    if (Game().Turn.Value() != before + 1) throw std::runtime_error("the click did not end the turn");
    EventScreens& events = *game.Playing().eventScreens();
    for (EventWindowView* window : std::initializer_list<EventWindowView*>{events.dialog(), events.bigDialog()}) {
      if (window->IsActive() && window->closeButton()->IsInteractable()) game.Press(*window->closeButton());
    }
    game.Frames(GlideFrames, /*paced=*/true);
  }
  return times;
}

// Milliseconds of each frame while the handle of the fields' slider goes to and fro under a finger.
std::vector<double> DragSlider(WindowedGame& game, int frames) {
  Slider& slider = *game.Playing().city()->FindLocation("fields")->slider();
  const float from = slider.Value();
  std::vector<double> times;
  for (int frame = 0; frame < frames; ++frame) {
    // Up and back down again, a step a frame.
    const float span = slider.Maximum() - slider.Minimum();
    const float share = static_cast<float>(frame % 60) / 30;
    slider.drag(slider.Minimum() + span * (share <= 1 ? share : 2 - share));
    times.push_back(game.Frame(/*paced=*/true));
  }
  slider.drag(from);
  return times;
}

}  // namespace

int Screens(const std::string& save) {
  WindowedGame game(1920, 1080, save);
  game.LoadSave();
  game.Frames(120, /*paced=*/true);

  // The first opening of each, when its layout is made; then again, to glide in and out.
  struct Opened {
    std::string Name;
    double First;
    double Again;
  };
  std::vector<Opened> openings;
  std::vector<double> glides;
  for (const Opening& opening : Openings()) {
    opening.Before(game);
    const double first = opening.Open(game);
    game.Frames(GlideFrames, /*paced=*/true);
    opening.Close(game);
    game.Frames(GlideFrames, /*paced=*/true);
    opening.Before(game);
    openings.push_back({opening.Name, first, opening.Open(game)});
    for (int frame = 0; frame < GlideFrames; ++frame) glides.push_back(game.Frame(/*paced=*/true));
    opening.Close(game);
    for (int frame = 0; frame < GlideFrames; ++frame) glides.push_back(game.Frame(/*paced=*/true));
  }
  constexpr int MeasuredFrames = 300;
  std::vector<double> still;
  still.reserve(MeasuredFrames);
  for (int frame = 0; frame < MeasuredFrames; ++frame) still.push_back(game.Frame(/*paced=*/true));
  const std::vector<double> drag = DragSlider(game, MeasuredFrames);

  for (const Opened& opened : openings) {
    Print("opening " + opened.Name + ", to its first frame", opened.First, "ms", OpeningBudget,
          fmt::format("again: {:.0f} ms", opened.Again));
  }
  Print("frame while dragging a slider, 95th percentile", Percentile(drag, 0.95), "ms", FrameBudget);
  Print("frame while menus glide, 95th percentile", Percentile(glides, 0.95), "ms", FrameBudget);
  Print("frame of the city alone, 95th percentile", Percentile(still, 0.95), "ms", FrameBudget);
  return EXIT_SUCCESS;
}

int WindowTurns(const std::string& save) {
  WindowedGame game(1920, 1080, save);
  game.LoadSave();
  game.Frames(120, /*paced=*/true);
  // The first turn after a load builds what the later ones find made.
  const std::vector<double> turns = EndTurns(game, TurnsInWindow);
  if (turns.size() < 2) throw std::runtime_error("a window asked for a choice after the first turn");
  Print("turn in the window, the first after a load", turns.front(), "ms", TurnBudget, "one frame at 60 a second");
  Print(fmt::format("turn in the window, median of the {} after it", turns.size() - 1),
        Median({turns.begin() + 1, turns.end()}), "ms", TurnBudget, "one frame at 60 a second");
  return EXIT_SUCCESS;
}

int Idle(const std::string& save) {
  constexpr int FramesPerSecond = 60;
  constexpr int SettleMilliseconds = 3000;
  constexpr int MeasuredMilliseconds = 10'000;
  WindowedGame game(1280, 720, save);
  game.LoadSave();
  // From here on as the program runs: the clock on a timer, and frames drawn when the window asks.
  game.Screen().RunClock(FramesPerSecond);
  const auto run = [](int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
  };
  run(SettleMilliseconds);
  const double before = ProcessorSeconds();
  const Stopwatch watch;
  run(MeasuredMilliseconds);
  const double share = (ProcessorSeconds() - before) / (watch.Milliseconds() / 1000) * 100;
  Print("city screen left alone, 1280 x 720", share, "% of a core", 5);
  return EXIT_SUCCESS;
}

int Memory(const std::string& save) {
  constexpr int Loads = 50;
  constexpr int Early = 5;
  WindowedGame game(1280, 720, save);
  double early = 0;
  for (int load = 1; load <= Loads; ++load) {
    game.LoadSave();
    game.Frames(30);
    if (load == Early) early = ResidentMemory();
  }
  const double late = ResidentMemory();
  Print("resident memory after 50 loads, 1280 x 720", late, "MiB", 150);
  Print("its growth from the 5th load to the 50th", late - early, "MiB", 0);
  return EXIT_SUCCESS;
}

}  // namespace halcyon::bench
