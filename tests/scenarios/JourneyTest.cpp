#include <array>
#include <vector>

#include "economy/ConstructionSystem.h"
#include "economy/TechSystem.h"
#include "events/views/FinalScreenView.h"
#include "scenarios/EventPatterns.h"
#include "scenarios/StoryTest.h"
#include "services/Colored.h"
#include "world/DiplomacySystem.h"
#include "world/RegionSystem.h"

namespace halcyon {
namespace {

// The turn after the eastern caliphate splits, when the unions of the world are offered.
constexpr int UnionsTurn = 271;

class JourneyTest : public StoryTest {
 protected:
  // The world map and the victory unlock achievements, and no store runs under the tests.
  void TearDown() override { TakeLog(LogType::Warning, "achievement"); }

  static void Ally(std::string_view cityId) { Diplomacy().SetCityAlliance(Meet(cityId), true); }
  // Taken by arms or bought: either way the city becomes a colony.
  static void Take(std::string_view cityId) {
    Meet(cityId).Status = CityStatus::Colony;
    ++Game().ConquredCities;
    Engine().OnCityConquered();
  }
  // The world is open and the Scythians have come and gone.
  // The last quest of Greece waits for them.
  static void BeatTheScythians() { Game().TrialStatus[Trial::Scythians] = TrialOutcome::Won; }
  static std::array<StatContext*, 6> SixStats() {
    StatSystem& stats = Stats();
    return {&stats.Population(), &stats.Production(), &stats.Culture(), &stats.Fleet(), &stats.Army(), &stats.Gold()};
  }

  // The window of a notice or of a quest that opens as it starts, closed once read.
  void Announced(std::string_view quest) {
    ASSERT_EQ(Showing(), "dialog " + std::string(quest));
    Close();
  }
  // The quest's result is on top; it is left open for its rewards to be looked at.
  void Completed(std::string_view quest) {
    ASSERT_EQ(Showing(), "dialog " + std::string(quest));
    EXPECT_EQ(Title(), GoodNews("common_quest_completed"));
    EXPECT_FALSE(Started(quest));
  }
  void Submit() {
    ASSERT_EQ(Top(), Screens().dialog());
    ASSERT_TRUE(Screens().dialog()->actionButton()->click()) << Showing();
  }

  // The stages that differ by city, public so that the cases can name them.
 public:
  // Athens: Attica, three allies, the trade race, philosophy, and all Greece as allies.
  void Attica() {
    ASSERT_TRUE(Started("UnionAttika"));
    EXPECT_FLOAT_EQ(FromEvents(Stats().Population()), 0.4f);
    SetPopulation(150, 1000);
    PassTurns(1);
    ASSERT_NO_FATAL_FAILURE(Completed("UnionAttika"));
    EXPECT_FLOAT_EQ(FromEvents(Stats().Population()), 0);
    Close();

    ASSERT_NO_FATAL_FAILURE(Announced("DiplomacyAge"));
    EXPECT_FLOAT_EQ(FromEvents(Stats().Gold()), 0.4f);
    Muster(1000);
    for (const char* id : {"sparta", "corinth", "knossos"}) Ally(id);
    ASSERT_NO_FATAL_FAILURE(Completed("DiplomacyAge"));
    EXPECT_FLOAT_EQ(FromEvents(Stats().Gold()), 0);
    Close();

    ASSERT_NO_FATAL_FAILURE(Announced("TradeRace"));
    EXPECT_FLOAT_EQ(FromEvents(Stats().Fleet()), 0.4f);
    SaveLoad();
    EXPECT_FLOAT_EQ(FromEvents(Stats().Fleet()), 0.4f);
    Stats().Production().SetModifier(StatModifierType::FromTrade, 10000);
    Engine().TryCompleteEvent("TradeRace", false);
    ASSERT_NO_FATAL_FAILURE(Completed("TradeRace"));
    EXPECT_FLOAT_EQ(FromEvents(Stats().Fleet()), 0);
    Close();
    EXPECT_EQ(Showing(), "none") << "the race leads nowhere";

    Game().Turn.SetValue(129);
    PassTurns(1);
    ASSERT_NO_FATAL_FAILURE(Announced("ClassicAge"));
    EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), 0.4f);
    EXPECT_FLOAT_EQ(FromEvents(Stats().Production()), 0.4f);
    TechContext* philosophy = Techs().FindContext("philosopher_stone_1");
    ASSERT_TRUE(philosophy);
    philosophy->Researched.SetValue(true);
    Engine().TryCompleteEvent("ClassicAge", false);
    ASSERT_NO_FATAL_FAILURE(Completed("ClassicAge"));
    EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), 0);
    EXPECT_FLOAT_EQ(FromEvents(Stats().Production()), 0);
    Close();

    ASSERT_NO_FATAL_FAILURE(Announced("UnionGreece"));
    Muster(100000);
    for (const char* id : {"larissa", "messina", "pella", "rhodes", "ephesus", "sardis", "troy"}) Ally(id);
    ASSERT_EQ(Diplomacy().GetUnitedCitiesCount(), 10);
    BeatTheScythians();
    Engine().TryCompleteEvent("UnionGreece", false);
    ASSERT_NO_FATAL_FAILURE(Completed("UnionGreece"));
    Close();
  }

  // Sparta: Messene, the hegemony, the reforms, and the conquest of Greece.
  void Laconia() {
    ASSERT_TRUE(Started("SourceOfSlaves"));
    EXPECT_FLOAT_EQ(FromEvents(Stats().Army()), 1);
    const float power = Game().PlayerWarPowerModifier.Value();
    SetPopulation(1000, 1000);
    Take("messina");
    ASSERT_NO_FATAL_FAILURE(Completed("SourceOfSlaves"));
    EXPECT_FLOAT_EQ(FromEvents(Stats().Army()), 0);
    Close();

    ASSERT_NO_FATAL_FAILURE(Announced("GreeceHegemon"));
    EXPECT_FLOAT_EQ(Game().PlayerWarPowerModifier.Value(), power + 0.8f);
    Muster(1000);
    for (const char* id : {"corinth", "knossos", "larissa"}) Ally(id);
    ASSERT_NO_FATAL_FAILURE(Completed("GreeceHegemon"));
    EXPECT_FLOAT_EQ(Game().PlayerWarPowerModifier.Value(), power);
    Close();

    ASSERT_NO_FATAL_FAILURE(Announced("SpartaReforms"));
    EXPECT_FLOAT_EQ(Game().RaidTotal, 3);
    SaveLoad();
    EXPECT_FLOAT_EQ(Game().RaidTotal, 3);
    Techs().ResearchTech("diarchy_1", false);
    ASSERT_NO_FATAL_FAILURE(Completed("SpartaReforms"));
    EXPECT_FLOAT_EQ(Game().RaidTotal, 1);
    Close();

    ASSERT_NO_FATAL_FAILURE(Announced("GreeceConquest"));
    EXPECT_TRUE(Game().ConquerFromOneAttack);
    for (const char* id : {"pella", "rhodes", "ephesus", "sardis", "troy", "miletus"}) Take(id);
    EXPECT_TRUE(Started("GreeceConquest")) << "Still on the map of Greece";
    Game().Turn.SetValue(150);
    BeatTheScythians();
    PassTurns(1);
    ASSERT_NO_FATAL_FAILURE(Completed("GreeceConquest"));
    EXPECT_FALSE(Game().ConquerFromOneAttack);
    Close();
  }

  // Corinth: the first routes, the first purchases, the merchant fleet, luxury, and Greece bought.
  void Corinthia() {
    ASSERT_TRUE(Started("UsefulConnections"));
    EXPECT_FLOAT_EQ(FromEvents(Stats().Fleet()), 0.5f);
    CityContext& sparta = Meet("sparta");
    CityContext& athens = Meet("athens");
    sparta.TradeType = athens.TradeType = TradeType::Buy;
    sparta.UsedFleet = 6;
    athens.UsedFleet = 4;
    SetPopulation(2000, 2000);
    Engine().TryCompleteEvent("UsefulConnections", false);
    ASSERT_NO_FATAL_FAILURE(Completed("UsefulConnections"));
    EXPECT_FLOAT_EQ(FromEvents(Stats().Fleet()), 0);
    Close();

    // The next quests open only from their icons.
    EXPECT_EQ(Showing(), "none");
    ASSERT_TRUE(Started("FirstPurchases"));
    EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), 0.4f);
    for (const char* id : {"knossos", "larissa"}) Ally(id);
    SetFleet(100, 100);
    Take("sparta");
    Take("athens");
    ASSERT_NO_FATAL_FAILURE(Completed("FirstPurchases"));
    EXPECT_FLOAT_EQ(FromEvents(Stats().Culture()), 0);
    Close();

    ASSERT_TRUE(Started("CommercialFleet"));
    EXPECT_FLOAT_EQ(FromEvents(Stats().Production()), 0.4f);
    SaveLoad();
    EXPECT_FLOAT_EQ(FromEvents(Stats().Production()), 0.4f);
    SetFleet(550, 600);
    Muster(1000);
    PassTurns(1);
    ASSERT_NO_FATAL_FAILURE(Completed("CommercialFleet"));
    EXPECT_FLOAT_EQ(FromEvents(Stats().Production()), 0);
    Close();

    ASSERT_TRUE(Started("LuxuryLife"));
    EXPECT_FLOAT_EQ(Game().GoldFromTradeModifier.Value(), 1.3f);
    Stats().Gold().CurValue.SetValue(10000000);
    Constructions().BuildConstruction("dicterion_1", false);
    ASSERT_NO_FATAL_FAILURE(Completed("LuxuryLife"));
    // Exactly as before: the quests of the world count trade by this factor against round goals.
    EXPECT_EQ(Game().GoldFromTradeModifier.Value(), 1.0f);
    Close();

    ASSERT_TRUE(Started("BuyingGreece"));
    for (const char* id : {"pella", "rhodes", "ephesus", "sardis", "troy", "miletus"}) Take(id);
    BeatTheScythians();
    Engine().OnCityConquered();
    ASSERT_NO_FATAL_FAILURE(Completed("BuyingGreece"));
    Close();
  }

  // The world quests, from their goals to their results.
  void Partners() {
    EXPECT_FLOAT_EQ(FromEvents(Stats().Production()), 0.2f);
    EXPECT_FLOAT_EQ(FromEvents(Stats().Fleet()), 0.2f);
    // Three routes with the first cities of the world, two of them allies.
    int routes = 0;
    for (CityContext& city : State().Cities) {
      if (routes == 3) break;
      if (city.Model().Id == Home().Id) continue;
      if (!city.Unlocked.Value()) Diplomacy().UnlockCity(city, CityStatus::Independent, 1000);
      city.Enabled.SetValue(true);
      city.Explored.SetValue(true);
      city.TradeType = TradeType::Buy;
      if (++routes < 3) Diplomacy().SetCityAlliance(city, true);
    }
    ASSERT_EQ(Diplomacy().TradeRoutes(), 3);
    EXPECT_TRUE(Started("TradePartners")) << "the routes are still to be counted";
    Engine().TryCompleteEvent("TradePartners", false);
    ASSERT_NO_FATAL_FAILURE(Completed("TradePartners"));
    EXPECT_FLOAT_EQ(FromEvents(Stats().Production()), 0);
    EXPECT_FLOAT_EQ(FromEvents(Stats().Fleet()), 0);
    Close();
  }
  void Raids() {
    const float growth = Game().PopulationGrowthRawBonus.Value();
    SetPopulation(700000, 1000000);
    PassTurns(1);
    ASSERT_NO_FATAL_FAILURE(Completed("RaidForSlaves"));
    EXPECT_FLOAT_EQ(Game().PopulationGrowthRawBonus.Value(), growth + 50000);
    Close();
  }
  void Investments() {
    const float fleetBonus = FromEvents(Stats().Fleet());
    Stats().Culture().SetModifier(StatModifierType::FromTrade, 1000000);
    SetPopulation(8000, 10000);
    Engine().TryCompleteEvent("RiskyInvestments", false);
    ASSERT_NO_FATAL_FAILURE(Completed("RiskyInvestments"));
    EXPECT_FLOAT_EQ(FromEvents(Stats().Fleet()), fleetBonus - 0.2f);
    EXPECT_EQ(Game().PopulationRawMax.Value(), 60000);
    Close();
  }
};

TEST_F(JourneyTest, EachHomeCityGoesFromItsFirstQuestToMasteryOfTheWorld) {
  struct Case {
    std::string_view Home;
    void (JourneyTest::*Greece)();
    // The eastern empire instead of the city's own.
    bool Eastern;
    std::string_view Notice;
    std::string_view WorldQuest;
    void (JourneyTest::*World)();
    int DefencePrice;
    std::string_view Victory;
    std::string_view Reward;
    // The turn of the victory as the city counts it: the cities of war and trade start 24 turns late.
    int WonAt;
  };
  for (const Case& test : {
           Case{"athens", &JourneyTest::Attica, false, "NewEmpireAthens", "TradePartners", &JourneyTest::Partners,
                3'000'000, "common_final_view_15", "common_final_view_16", UnionsTurn},
           Case{"sparta", &JourneyTest::Laconia, false, "NewEmpireSparta", "RaidForSlaves", &JourneyTest::Raids,
                8'000'000, "common_final_view_17", "common_final_view_13", UnionsTurn - 24},
           Case{"corinth", &JourneyTest::Corinthia, true, "NewEmpireBezantia", "RiskyInvestments",
                &JourneyTest::Investments, 3'000'000, "common_final_view_18", "common_final_view_19", UnionsTurn - 24},
       }) {
    SCOPED_TRACE(test.Home);
    BeginWithQuests(test.Home);
    QuietNeighbours();
    KeepFortunesAway();
    EXPECT_EQ(Showing(), "none");
    ASSERT_NO_FATAL_FAILURE((this->*test.Greece)());

    // Greece is one: the union waits for the city's choice of empire.
    ASSERT_EQ(Showing(), "dialog UnionGreeceBizantia");
    EXPECT_EQ(Title(), GoodNews("event_122_title"));
    Submit();
    EXPECT_FALSE(Started("UnionGreeceBizantia"));
    Wait(0.2f);
    EventUnionView& choice = *Screens().unionDialog();
    ASSERT_TRUE(choice.IsActive());
    if (test.Eastern) {
      ASSERT_TRUE(choice.bizantia()->actionButton()->click());
    } else {
      ASSERT_TRUE(choice.empire()->actionButton()->click());
    }
    EXPECT_EQ(Game().OpenedMapId.Value(), OpenedMap::World);
    EXPECT_EQ(Game().IsBizantia.Value(), test.Eastern);
    EXPECT_TRUE(Regions().IsMenuActive());
    ASSERT_NO_FATAL_FAILURE(Announced(test.Notice));
    ASSERT_NO_FATAL_FAILURE(Announced(test.WorldQuest));
    EXPECT_TRUE(Started(test.WorldQuest));
    EXPECT_EQ(Showing(), "none");

    SaveLoad();
    ASSERT_NO_FATAL_FAILURE((this->*test.World)());
    EXPECT_EQ(Showing(), "none");

    // The unions of the world, paid for at once with what the city has gathered.
    std::vector<float> fromEvents;
    for (StatContext* stat : SixStats()) fromEvents.push_back(FromEvents(*stat));
    const auto expectBonus = [&](float bonus) {
      for (std::size_t i = 0; i < fromEvents.size(); ++i) {
        EXPECT_FLOAT_EQ(FromEvents(*SixStats()[i]), fromEvents[i] + bonus) << SixStats()[i]->Model().Id;
      }
    };
    AllyFirstCities(9);
    Stats().Gold().CurValue.SetValue(250'000'000);
    Muster(static_cast<float>(test.DefencePrice));
    Game().Turn.SetValue(UnionsTurn - 1);
    PassTurns(1);
    ASSERT_EQ(Showing(), "cards ConquerWorld");
    expectBonus(0.5f);
    EXPECT_TRUE(Card(1).Enabled()) << "nine allies in the world make the union of cities";
    Press(1);
    ASSERT_EQ(Showing(), "cards ConquerWorld");
    EXPECT_EQ(Blackboard().WorldDomination, 50);
    Close();
    SaveLoad();
    TapIcon("ConquerWorld");
    EXPECT_FALSE(Card(1).Enabled()) << "taken";
    Press(2);
    EXPECT_EQ(Blackboard().WorldDomination, 75);
    ASSERT_EQ(Showing(), "cards ConquerWorld");
    Press(4);
    EXPECT_EQ(Blackboard().WorldDomination, 100);
    EXPECT_FALSE(Started("ConquerWorld"));
    EXPECT_EQ(Showing(), "none");
    expectBonus(0);

    Wait(0.2f);
    FinalScreenView& screen = *Screens().finalScreen();
    ASSERT_TRUE(screen.IsActive());
    EXPECT_EQ(screen.winTypeTitle()->Text(), LocalizationSystem::ReplaceTags(Colored("green", Text(test.Victory))));
    EXPECT_EQ(screen.rewardValue1()->Text(), Text(test.Reward, test.WonAt));
    EXPECT_TRUE(TakeLog(LogType::Warning, "achiv11ach"));
    screen.Hide();
  }
}

}  // namespace
}  // namespace halcyon
