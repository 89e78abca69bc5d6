#include <map>
#include <set>

#include "economy/LocationSystem.h"
#include "economy/TechSystem.h"
#include "platform/Random.h"
#include "scenarios/EventPatterns.h"
#include "scenarios/StoryTest.h"
#include "state/Content.h"
#include "world/DiplomacySystem.h"
#include "world/views/diplomacy/DiplomacyMenu.h"

namespace halcyon {
namespace {

// The districts that size the lottery's losses, and what each yields.
struct Yield {
  std::string_view District;
  StatContext& (StatSystem::*Stat)() const;
};
constexpr Yield Yields[] = {
    {"fields", &StatSystem::Population}, {"quarry", &StatSystem::Production}, {"woods", &StatSystem::Production},
    {"market", &StatSystem::Gold},       {"temple", &StatSystem::Culture},    {"barracks", &StatSystem::Army},
};

class LotteryTest : public StoryTest {
 protected:
  // No district yields anything, so that the losses are their smallest.
  static void Barren() {
    for (const Yield& yield : Yields) {
      Locations().FindContext(yield.District)->SetStatProductivity((Stats().*yield.Stat)().Model(), 0);
    }
  }
  static void Draw(std::initializer_list<float> draws) { Random::Rules().Script(draws); }
  static float Value(const StatContext& stat) { return stat.CurValue.Value(); }

  CityContext& Select(std::string_view cityId) const {
    CityContext& city = Diplomacy().RequireCity(cityId);
    Diplomacy().UnlockCity(city, CityStatus::Independent, 40'000);
    Diplomacy().ShowMenu();
    EXPECT_TRUE(Diplomacy().SelectedCity() == &city || View<DiplomacyMenu>().FindCard(cityId)->button()->click());
    Diplomacy().HideMenu();
    return city;
  }
};

struct Lot {
  std::string_view Home;
  int Turn;
  bool LastNegative;
  float Fortune;
  float Outcome;
  float Gold;
  // The window, and what it changed.
  bool Good;
  std::string_view Stem;
  std::string Amount;
  StatContext& (StatSystem::*Stat)() const;
  float Change;
  // The story that its painting tells.
  std::string_view Painting;

  friend void PrintTo(const Lot& lot, std::ostream* out) { *out << lot.Home << " " << lot.Stem; }
};

class LotTest : public LotteryTest, public testing::WithParamInterface<Lot> {};

TEST_P(LotTest, TakesTheFirstOutcomeThatTheDrawAndTheCityAllow) {
  const Lot& lot = GetParam();
  Begin(lot.Home);
  Barren();
  SetPopulation(100, 100);
  Muster(50);
  Stats().Army().CurValue.SetValue(20);
  Stats().Gold().CurValue.SetValue(lot.Gold);
  Stats().Production().Growth.SetValue(0);
  Game().Turn.SetValue(lot.Turn);
  Game().IsLastEventNegative = lot.LastNegative;
  const float before = Value((Stats().*lot.Stat)());
  Draw({lot.Fortune, lot.Outcome});
  Engine().ShowEventInQueue("RandomEvent");

  ASSERT_EQ(Showing(), "dialog RandomEvent");
  const std::string stem(lot.Stem);
  EXPECT_EQ(Title(), News(lot.Good, stem + "_title"));
  EXPECT_EQ(Message(), Text(stem + "_descr", lot.Amount));
  EXPECT_FLOAT_EQ(Value((Stats().*lot.Stat)()), before + lot.Change);
  EXPECT_EQ(Game().IsLastEventNegative, !lot.Good);
  EXPECT_EQ(Top()->painting()->GetSprite().Name, "events/paintings/" + std::string(lot.Painting));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, LotTest,
    testing::Values(
        // A draw of one half is a misfortune; before turn 50 the people are spared, and the gold goes first.
        Lot{"athens", 30, false, 0.5f, 0.1f, 1'000, false, "event_118_1", "100", &StatSystem::Gold, -100, "theft"},
        // The treasury must keep something, so the workshops burn instead.
        Lot{"athens", 30, false, 0.5f, 0.1f, 100, false, "event_118_4", "50", &StatSystem::Production, -50, "fire"},
        // A merchant city whose woods yield nothing loses soldiers.
        Lot{"corinth", 30, false, 0.2f, 0.5f, 100, false, "event_118_17", "5", &StatSystem::Army, -5, "desertion"},
        // From turn 50 the people go first, even none of them.
        Lot{"sparta", 60, false, 0.2f, 0.1f, 1'000, false, "event_118_3", "0", &StatSystem::Population, 0, "winter"},
        Lot{"sparta", 60, false, 0.2f, 0.9f, 1'000, false, "event_118_8", "50", &StatSystem::Culture, -50, "exiles"},
        // A city of culture loses its learning to a fire in its hall of scrolls, not in its workshops.
        Lot{"athens", 60, false, 0.2f, 0.9f, 1'000, false, "event_118_18", "50", &StatSystem::Culture, -50,
            "burning_scrolls"},
        // After a misfortune comes a windfall; a city of culture gets no learning from it.
        Lot{"athens", 30, true, 0.1f, 0.3f, 0, true, "event_118_12", "50", &StatSystem::Production, 50, "workshops"},
        Lot{"corinth", 30, false, 0.6f, 0.5f, 0, true, "event_118_20", "50", &StatSystem::Production, 50, "workshops"},
        Lot{"sparta", 30, false, 0.6f, 0.7f, 0, true, "event_118_14", "12", &StatSystem::Army, 12, "recruits"}),
    [](const testing::TestParamInfo<Lot>& lot) {
      return std::string(lot.param.Stem.substr(6)) + "_" + std::to_string(lot.index);
    });

// A fever never shows the harvest: no painting tells both a misfortune and a windfall, and the many kinds of each are
// not all told by one scene. Every row of each city's misfortunes and windfalls is drawn.
TEST_F(LotteryTest, EachLotShowsAPaintingOfItsOwnStory) {
  std::map<bool, std::set<std::string>> paintings;
  for (const std::string_view home : {"athens", "sparta", "corinth"}) {
    Begin(home);
    Game().Turn.SetValue(60);
    for (const bool good : {false, true}) {
      for (const float row : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
        SCOPED_TRACE(std::string(home) + (good ? " windfall " : " misfortune ") + std::to_string(row));
        SetPopulation(1'000, 2'000);
        Muster(50);
        Stats().Army().CurValue.SetValue(20);
        Stats().Gold().CurValue.SetValue(100'000);
        Game().IsLastEventNegative = false;
        Draw({good ? 1.0f : 0.0f, row});
        Engine().ShowEventInQueue("RandomEvent");
        ASSERT_EQ(Showing(), "dialog RandomEvent");
        const Sprite painting = Top()->painting()->GetSprite();
        EXPECT_NE(painting, FindByName(Events().All(), "RandomEvent")->Painting);
        EXPECT_TRUE(painting.FindFile()) << painting.Name;
        paintings[good].insert(painting.Name);
        Close();
      }
    }
  }
  for (const std::string& name : paintings[false]) EXPECT_FALSE(paintings[true].contains(name)) << name;
  // Thefts, fevers, winters, fires, deserters and exiles; newcomers, workshops, recruits and new fields.
  EXPECT_GE(paintings[false].size(), 5u);
  EXPECT_GE(paintings[true].size(), 4u);
}

// Whichever city is beaten, of Greece or of the world, its victory shows it under its own device, at the feet of the
// victor of each home city but its own.
TEST_F(LotteryTest, EveryCityHasAPaintingOfItsDefeat) {
  for (const GameModel* home : Records().Homes) {
    for (const MapRecords* map : {&Records().Greece, &Records().World}) {
      for (const auto& city : map->Cities) {
        if (city->Id == home->Id) continue;
        EXPECT_TRUE(Sprite{"events/paintings/victory_" + city->Id + "_" + home->Id}.FindFile()) << city->Id;
      }
    }
  }
}

// The loss is sized by fields staffed to the full; a large farmland feeds more than a city of its limit holds.
TEST_F(LotteryTest, AFeverThatWouldLeaveNobodyPassesToTheTreasury) {
  Begin("athens");
  Barren();
  SetPopulation(100, 100);
  Stats().Gold().CurValue.SetValue(1'000);
  Locations().FindContext("fields")->SetStatProductivity(Stats().Population().Model(), 1'000);
  Game().Turn.SetValue(60);
  Draw({0.5f, 0.1f});
  Engine().ShowEventInQueue("RandomEvent");
  EXPECT_EQ(Title(), BadNews("event_118_1_title"));
  EXPECT_EQ(Message(), Text("event_118_1_descr", "100"));
  EXPECT_FLOAT_EQ(Value(Stats().Population()), 100);
  EXPECT_FLOAT_EQ(Value(Stats().Gold()), 900);
}

TEST_F(LotteryTest, AFullArmyLeavesTheCityNewLand) {
  Begin("sparta");
  SetPopulation(100, 100);
  Muster(50);
  Draw({0.6f, 0.7f});
  Stats().Army().CurValue.SetValue(static_cast<float>(Stats().Army().MaxValue.Value()));
  const int room = Game().PopulationRawMax.Value();
  Engine().ShowEventInQueue("RandomEvent");
  EXPECT_EQ(Title(), GoodNews("event_118_15_title"));
  EXPECT_EQ(Message(), Text("event_118_15_descr", "20"));
  EXPECT_EQ(Game().PopulationRawMax.Value(), room + 20);
}

TEST_F(LotteryTest, AWindfallBringsNewcomersWhileThereIsRoomAndElseLearningToACityNotOfCulture) {
  Begin("sparta");
  Game().IsLastEventNegative = true;
  SetPopulation(100, 160);
  Draw({0.1f, 0.1f});
  Engine().ShowEventInQueue("RandomEvent");
  EXPECT_EQ(Title(), GoodNews("event_118_10_title"));
  EXPECT_EQ(Message(), Text("event_118_10_descr", "20"));
  EXPECT_FLOAT_EQ(Value(Stats().Population()), 120);
  EXPECT_FALSE(Game().IsLastEventNegative);
  Close();

  // Room for five more is too little to tell of.
  SetPopulation(100, 117);
  const float culture = Value(Stats().Culture());
  const auto learning = static_cast<float>(Techs().CultureReward());
  Draw({0.6f, 0.1f});
  Engine().ShowEventInQueue("RandomEvent");
  EXPECT_EQ(Title(), GoodNews("event_118_11_title"));
  EXPECT_EQ(Message(), Text("event_118_11_descr", Texts().ReplaceNumber(learning)));
  EXPECT_FLOAT_EQ(Value(Stats().Culture()), culture + learning);
  EXPECT_FLOAT_EQ(Value(Stats().Population()), 100);
}

TEST_F(LotteryTest, AnInvasionBringsAGeneralAFurtherStepOrTheCitysStores) {
  Begin("athens");
  CityContext& knossos = Select("knossos");
  knossos.ConquerLevel.SetValue(1);
  knossos.ProductionGrowth.SetValue(10.5f);
  knossos.CultureGrowth.SetValue(7);
  knossos.GoldGrowth.SetValue(20.9f);
  const int generals = Game().Generals.Value();

  Draw({0.33f});
  Engine().ShowEventInQueue("RandomInvasion");
  EXPECT_EQ(Title(), GoodNews("event_135_title_1"));
  EXPECT_EQ(Message(), Text("event_135_descr_1", 1));
  EXPECT_EQ(Game().Generals.Value(), generals + 1);
  EXPECT_EQ(Top()->painting()->GetSprite().Name, "events/paintings/victory_knossos_athens");
  Close();

  Draw({0.66f});
  Engine().ShowEventInQueue("RandomInvasion");
  EXPECT_EQ(Message(), Text("event_135_descr_2", 1));
  EXPECT_EQ(knossos.ConquerLevel.Value(), 2);
  Close();

  // A step from here would take the city: it yields its stores instead.
  const float production = Value(Stats().Production());
  const float gold = Value(Stats().Gold());
  Draw({0.5f});
  Engine().ShowEventInQueue("RandomInvasion");
  EXPECT_EQ(Title(), GoodNews("event_135_title_3"));
  EXPECT_EQ(Message(), Text("event_135_descr_3", "20", "14", "40"));
  EXPECT_EQ(knossos.ConquerLevel.Value(), 2);
  EXPECT_FLOAT_EQ(Value(Stats().Production()), production + 20);
  EXPECT_FLOAT_EQ(Value(Stats().Gold()), gold + 40);
}

// The city is beaten by the home city's own man, under its device.
TEST_F(LotteryTest, AnInvasionShowsTheVictorOfTheHomeCity) {
  for (const std::string_view home : {"sparta", "corinth"}) {
    Begin(home);
    Select("knossos");
    Draw({0.33f});
    Engine().ShowEventInQueue("RandomInvasion");
    EXPECT_EQ(Top()->painting()->GetSprite().Name, "events/paintings/victory_knossos_" + std::string(home));
  }
}

TEST_F(LotteryTest, AnAnswerToTheEnvoysNeedsTheCityTheyWentTo) {
  Begin("athens");
  Engine().ShowEventInQueue("RandomSendGifts");
  EXPECT_EQ(Title(), "");
  EXPECT_TRUE(TakeLogLine(LogType::Error, "City is missing"));
  Close();

  CityContext& knossos = Select("knossos");
  const float relation = knossos.RelationToPlayer;
  // Too poor a city to send gold answers with friendship, whatever the draw.
  knossos.GoldGrowth.SetValue(0.3f);
  Draw({0});
  Engine().ShowEventInQueue("RandomSendGifts");
  EXPECT_EQ(Title(), GoodNews("event_115_title_2"));
  EXPECT_EQ(Message(), Text("event_115_descr_2", 1));
  EXPECT_GT(knossos.RelationToPlayer, relation);
  Close();

  const int scouts = Game().Scouts.Value();
  const float culture = Value(Stats().Culture());
  Draw({0.5f, 0.51f});
  Engine().ShowEventInQueue("RandomChangeCulture");
  EXPECT_EQ(Message(), Text("event_116_descr_1", Texts().ReplaceNumber(static_cast<float>(Techs().CultureReward()))));
  EXPECT_FLOAT_EQ(Value(Stats().Culture()), culture + static_cast<float>(Techs().CultureReward()));
  Close();
  Engine().ShowEventInQueue("RandomChangeCulture");
  EXPECT_EQ(Message(), Text("event_116_descr_2", "1"));
  EXPECT_EQ(Game().Scouts.Value(), scouts + 1);
}

TEST_F(LotteryTest, ARaidNeedsBarracksAndAMarketAndLandRaisesTheLimitByThreePercent) {
  Begin("athens");
  Barren();
  EXPECT_FALSE(Engine().CanRunRandomRaid());
  Draw({0});
  Engine().ShowEventInQueue("RandomRaid");
  EXPECT_EQ(Title(), GoodNews("event_113_title_2")) << "no soldiers, and no more than nothing in gold";
  Close();

  const float limit = Game().PopulationMaxModifier.Value();
  Engine().ShowEventInQueue("RandomBuyLands");
  EXPECT_EQ(Title(), GoodNews("event_117_title_1"));
  EXPECT_EQ(Message(), Text("event_117_descr_1", "3"));
  EXPECT_FLOAT_EQ(Game().PopulationMaxModifier.Value(), limit + 0.03f);
}

}  // namespace
}  // namespace halcyon
