#include <QMetaProperty>

#include <algorithm>
#include <functional>
#include <utility>

#include "events/GameEventSystem.h"
#include "events/views/EventIconView.h"
#include "events/views/EventScreens.h"
#include "platform/Random.h"
#include "scenarios/EventRecords.h"
#include "screens/ScreenTest.h"
#include "world/DiplomacySystem.h"
#include "world/RegionSystem.h"

namespace halcyon {
namespace {

// Every event of the game, opened in a real window in each home city, with each window that follows it answered
// as a player in a hurry would: every one must find its texts, and fit them. While the icons of the running events
// fill no more than the two columns that the plaques keep clear of, no text may lie on another, and every target
// must take a finger.
struct Home {
  std::string_view Id;
  // Each city is seen on a screen of another shape.
  int Width;
  int Height;

  friend void PrintTo(const Home& home, std::ostream* out) { *out << home.Id; }
};

class EveryEventScreensTest : public ScreenTest, public testing::WithParamInterface<Home> {
 protected:
  // As many event icons as the plaques keep clear of.
  static constexpr int TwoColumns = 10;

  // The controls of the open event windows that take a finger.
  std::vector<Control*> WindowControls() const {
    std::vector<Control*> controls;
    for (Control* control : Playing().findChildren<Control*>()) {
      if (control->AcceptsInput() && control->property("depth").toInt() == static_cast<int>(Layer::EventWindow))
        controls.push_back(control);
    }
    return controls;
  }

  // Closes where it may, and otherwise takes the first choice. Tells how many windows it answered.
  int AnswerWindows(std::string_view event) {
    constexpr int MostWindows = 20;
    for (int window = 0; window < MostWindows; ++window) {
      Wait(0.3f);
      // The icons slide to their new places as events come and go.
      const int icons = IconPlaces();
      if (icons != std::exchange(_iconPlaces, icons)) Wait(0.2f);
      const std::vector<Control*> controls = WindowControls();
      if (controls.empty()) return window;
      const std::string where = std::string(GetParam().Id) + ", " + std::string(event);
      // A third column of icons goes on over the map.
      if (icons <= TwoColumns) {
        ExpectLaidOut(where);
      } else {
        ExpectTextsFit(where);
      }
      const auto close = std::ranges::find_if(controls, IsClose);
      Tap(close != controls.end() ? **close : *controls.front());
    }
    ADD_FAILURE() << event << " opens window after window";
    return MostWindows;
  }

  // How many places of the icons' columns are taken, up to the last shown icon's.
  int IconPlaces() const {
    int places = 0;
    for (const EventIconView& icon : Playing().eventScreens()->icons()->All()) {
      if (icon.IsVisible()) places = std::max(places, icon.Slot() + 1);
    }
    return places;
  }

  static bool IsClose(const Control* control) {
    const QObject* view = control->parent();
    if (!view) return false;
    const QMetaObject* type = view->metaObject();
    for (int i = 0; i < type->propertyCount(); ++i) {
      const QMetaProperty property = type->property(i);
      if (property.read(view).value<QObject*>() == control) return QByteArray(property.name()).contains("close");
    }
    return false;
  }

  int _iconPlaces = 0;
};

// The battles, incidents and windows that their callers word by what they set first, and the fortunes that they
// word by what is drawn: each way in which they may be set. Other events have one way, as the game leaves them.
std::vector<std::function<void()>> WaysToShow(std::string_view event) {
  std::vector<std::function<void()>> ways;
  const auto each = [&](int first, int last, auto set) {
    for (int value = first; value <= last; ++value) ways.emplace_back([=] { set(Blackboard(), value); });
  };
  if (event == "ScythiansBattle") {
    // A tribe attacks, the player attacks all three, or takes revenge on one.
    each(1, 7, [](BlackboardContext& board, int type) { board.ScythiansAttackType = type; });
  } else if (event == "HunnsBattle") {
    each(0, 1, [](BlackboardContext& board, int type) { board.HunnsAttackType = type; });
  } else if (event == "RomeBattle") {
    // Rome's legions are counted from the turn it rises.
    Game().Turn.SetValue(std::max(Game().Turn.Value(), 80));
    each(1, 3, [](BlackboardContext& board, int type) { board.RomeBattleType = type; });
  } else if (event == "PlayerAttacksCity") {
    each(static_cast<int>(AttackType::RaidPopulation), static_cast<int>(AttackType::Ambush),
         [](BlackboardContext& board, int type) {
           board.PlayerCityAttackId = "knossos";
           board.PlayerCityAttackType = static_cast<AttackType>(type);
         });
  } else if (event == "Insult" || event == "Revenge") {
    ways.emplace_back([] { Blackboard().InsultCityId = "knossos"; });
  } else if (event == "DiplomacyEnemyRaid" || event == "DiplomacyIncident" || event == "DiplomacyCultureChange" ||
             event == "DiplomacyGifts") {
    ways.emplace_back([] { Blackboard().DiplomacyCultureChangeCityId = "knossos"; });
  } else if (event == "DiplomacyMarriage") {
    // A bride of each kind of city, and a lone one.
    ways.emplace_back([] { Blackboard().DiplomacyMarriageCities = {"pella", "knossos", "larissa", "rhodes"}; });
    ways.emplace_back([] { Blackboard().DiplomacyMarriageCities = {"miletus", "", "", ""}; });
  } else if (event == "Domination") {
    // Only the others' learning, or their people, workshops and gold too.
    each(2, 4, [](BlackboardContext& board, int ratio) { board.Domination = ratio; });
  } else if (event == "CreateColony") {
    // Settlers at the first colony site of the home city's map.
    ways.emplace_back([] {
      for (const RegionContext& region : Regions().Contexts()) {
        if (!region.CanColonize()) continue;
        Blackboard().CreateColonyCityId = region.ColonyId;
        Blackboard().CreateColonyRegionId = region.Model().Id;
        return;
      }
    });
  } else if (event == "BoughtPolis") {
    // The city bought is the one chosen in the diplomacy menu.
    ways.emplace_back([] { Diplomacy().ShowMenu(); });
  }
  // The answers of a city to the player's deeds, with each draw that words them apart.
  const auto dealtWith = [&](std::initializer_list<float> draws) {
    for (const float draw : draws) {
      ways.emplace_back([=] {
        CityContext& city = Diplomacy().RequireCity("knossos");
        Diplomacy().UnlockCity(city, CityStatus::Independent, 40'000);
        Diplomacy().ShowMenu();
        Diplomacy().HideMenu();
        Random::Rules().Script({draw});
      });
    }
  };
  if (event == "RandomEvent") {
    // Each row of the misfortunes and of the windfalls that the city allows.
    for (const bool misfortune : {true, false}) {
      for (const float row : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
        ways.emplace_back([=] {
          Game().IsLastEventNegative = false;
          Random::Rules().Script({misfortune ? 0.0f : 1.0f, row});
        });
      }
    }
  } else if (event == "RandomInvasion") {
    dealtWith({0.0f, 0.5f, 1.0f});
  } else if (event == "RandomSendGifts" || event == "RandomChangeCulture") {
    dealtWith({0.0f, 1.0f});
  }
  if (ways.empty()) ways.emplace_back([] {});
  return ways;
}

TEST_P(EveryEventScreensTest, OpensWithItsTextsInPlaceAndFitsItsWindows) {
  StartGame(GetParam().Id);
  Resize(GetParam().Width, GetParam().Height);
  GameEventSystem& engine = EventSystem();
  for (const EventClass& event : EventClasses()) {
    SCOPED_TRACE(event.Name);
    const GameEvent* record = FindByName(Events().All(), event.Name);
    ASSERT_NE(record, nullptr) << event.Name;
    // An event with a countdown is run, as the game runs it; its window, if it opens none, is asked for as a tap on
    // its icon asks for it.
    if (record->Duration > 0) engine.RunEventInQueue(event.Name);
    AnswerWindows(event.Name);
    for (const std::function<void()>& setUp : WaysToShow(event.Name)) {
      setUp();
      engine.ShowEventInQueue(event.Name);
      EXPECT_GT(AnswerWindows(event.Name), 0) << event.Name << " shows no window";
    }
  }
  // Events unlock achievements, and the test has no store to keep them.
  TakeLog(LogType::Warning, "stays locked: no store is connected");
  // The report, asked for here before any trial was decided, says so in its window and in the log.
  EXPECT_TRUE(TakeLogLine(LogType::Error, "Trial not implemented: 0"));
}

INSTANTIATE_TEST_SUITE_P(Homes, EveryEventScreensTest,
                         testing::Values(Home{"athens", 1920, 1080}, Home{"sparta", 1024, 768},
                                         Home{"corinth", 2560, 1080}),
                         [](const testing::TestParamInfo<Home>& home) { return std::string(home.param.Id); });

}  // namespace
}  // namespace halcyon
