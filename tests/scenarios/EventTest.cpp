#include "scenarios/EventTest.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "platform/Files.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

// The records file of the game, and an empty picture for each that it names.
std::filesystem::path StandInContent(const std::filesystem::path& folder) {
  const std::filesystem::path records = folder / "Records";
  std::filesystem::create_directories(records);
  std::filesystem::copy_file(Files::DataFolder() / "Records" / "events.toml", records / "events.toml",
                             std::filesystem::copy_options::overwrite_existing);
  std::ifstream file(records / "events.toml");
  std::stringstream text;
  text << file.rdbuf();
  const std::string content = text.str();
  const std::regex picture(R"((Icon|Background|Painting) = "([^"]+)")");
  for (auto match = std::sregex_iterator(content.begin(), content.end(), picture); match != std::sregex_iterator();
       ++match) {
    const std::filesystem::path png = folder / "Pictures" / ((*match)[2].str() + ".png");
    std::filesystem::create_directories(png.parent_path());
    std::ofstream{png};
  }
  return folder;
}

}  // namespace

void FakeEventWindows::Open(std::string kind, GameEventContext& event, EventText text, std::vector<EventCard> cards) {
  _opened.push_back(kind + " " + event.Model().Name);
  _open.push_back({std::move(kind), &event.Model(), ContextRef(event), std::move(text), std::move(cards)});
}

void FakeEventWindows::Close(const Window& window, GameEventSystem& engine) {
  const auto found = std::ranges::find(_open, &window, [](const Window& open) { return &open; });
  ASSERT_NE(found, _open.end()) << "The window is not open";
  GameEventContext* context = found->Context.Get();
  _open.erase(found);
  engine.DestroyEvent(context);
  engine.UpdateEventQueue();
}

void EventTest::Begin(std::string_view home, DifficultyLevel difficulty) {
  StartGame(home, difficulty);
  _records.emplace(StandInContent(_home / "content"));
  StartEngine();
}

void EventTest::StartEngine() {
  _engine.reset();
  _battles.reset();
  _engine.emplace(_windows, _records->All());
  _engine->Initialize();
  _battles.emplace();
  _battles->Initialize();
}

void EventTest::SaveLoadAndRestart() {
  SaveAndLoad();
  StartEngine();
}

const FakeEventWindows::Window& EventTest::Top() const {
  const FakeEventWindows::Window* top = _windows.Top();
  if (!top) throw std::logic_error("No event window is open");
  return *top;
}

void EventTest::Press(int card) {
  const FakeEventWindows::Window& window = Top();
  ASSERT_LE(card, static_cast<int>(window.Cards.size()));
  const EventCard& chosen = window.Cards[static_cast<std::size_t>(card - 1)];
  ASSERT_TRUE(chosen.Visible && chosen.Enabled) << window.Event->Name << " card " << card;
  window.Event->ResolveAction(card);
  _windows.Close(window, *_engine);
}

void EventTest::Close() {
  const FakeEventWindows::Window& window = Top();
  ASSERT_TRUE(window.Kind == "result" || window.Event->CanCloseEvent()) << window.Event->Name << " cannot close";
  _windows.Close(window, *_engine);
}

void EventTest::CloseAll() {
  while (_windows.Top()) Close();
}

void EventTest::TapIcon(std::string_view eventId) {
  GameEventContext* running = Engine().FindContext(*Engine().FindEventModel(eventId));
  ASSERT_TRUE(running);
  Engine().ShowEffect(*running);
}

void EventTest::PassTurns(int turns) {
  for (int turn = 0; turn < turns; ++turn) {
    Game().Turn.Add(1);
    Engine().Update();
  }
}

void EventTest::Muster(float army) {
  Game().ArmyMaxRaw.SetValue(army);
  Stats().CalculateArmy();
  Stats().Army().CurValue.SetValue(army);
  Diplomacy().UpdateAlliancePower();
}

}  // namespace halcyon
