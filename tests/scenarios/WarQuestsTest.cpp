/*
 * Plays Sparta's war quests from opening window to reward, checking at each stage which window
 * shows, what it says and which numbers it moves. The first test is one long chain where finishing
 * a quest opens the next, so its steps lean on the state left by earlier ones and cannot be
 * reordered. The second starts its quest by name and follows the growth bonus through raids, the
 * reward and one raid too many. Conquests, alliances, raids, a technology and passing turns drive
 * the progress.
 */
#include "economy/TechSystem.h"
#include "scenarios/EventPatterns.h"
#include "scenarios/StoryTest.h"
#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

std::string N(float number) { return Texts().ReplaceNumber(number); }

class WarQuestsTest : public StoryTest {
 protected:
  // Status and count are written before the engine is told, so whatever OnCityConquered sets off
  // already sees the new colony. Call it once per city, as every call adds one to the count.
  static void Conquer(CityContext& city) {
    city.Status = CityStatus::Colony;
    ++Game().ConquredCities;
    Engine().OnCityConquered();
  }
};

TEST_F(WarQuestsTest, FromMesseneToTheConquestOfGreece) {
  BeginWithQuests("sparta");
  QuietNeighbours();
  ASSERT_TRUE(Started("SourceOfSlaves"));
  EXPECT_EQ(Showing(), "none");
  EXPECT_FLOAT_EQ(FromEvents(Stats().Army()), 1);
  TapIcon("SourceOfSlaves");
  EXPECT_EQ(Title(), GoodNews("event_131_title"));
  EXPECT_EQ(Message(), Text("event_131_descr", 100.0f, N(400), N(200)));
  Close();

  // Reloading here shows that a quest in progress survives a save. Messene is fetched only
  // afterwards, so the reference belongs to the loaded game.
  SaveLoad();
  CityContext& messene = Meet("messina");
  PassTurns(1);
  EXPECT_TRUE(Started("SourceOfSlaves")) << "Messene is still free";
  // Round figures set just before the conquest make the reward exact: the limit goes from 1000 to
  // 1400 and the people from 1000 to 1200.
  SetPopulation(1000, 1000);
  Conquer(messene);
  ASSERT_EQ(Showing(), "dialog SourceOfSlaves");
  EXPECT_EQ(Title(), GoodNews("common_quest_completed"));
  EXPECT_EQ(Message(), Text("event_131_result", N(400), N(200)));
  EXPECT_FLOAT_EQ(FromEvents(Stats().Army()), 0);
  EXPECT_EQ(Game().PopulationRawMax.Value(), 1400);
  EXPECT_FLOAT_EQ(Stats().Population().CurValue.Value(), 1200);
  Close();

  // The hegemony opens its window as it starts.
  ASSERT_EQ(Showing(), "dialog GreeceHegemon");
  EXPECT_EQ(Message(), Text("event_132_descr", 80.0f, 4, N(4000), 30.0f));
  Close();
  // Read while the quest runs, so the 80% bonus is already inside; the finish has to take exactly
  // 0.8 off again.
  const float power = Game().PlayerWarPowerModifier.Value();
  Muster(1000);
  for (const char* id : {"corinth", "knossos"}) Diplomacy().SetCityAlliance(Meet(id), true);
  EXPECT_TRUE(Started("GreeceHegemon"));
  // The third ally and Messene make four.
  Diplomacy().SetCityAlliance(Meet("larissa"), true);
  ASSERT_EQ(Showing(), "dialog GreeceHegemon");
  EXPECT_EQ(Message(), Text("event_132_result", 4, N(4000)));
  EXPECT_FLOAT_EQ(Game().PlayerWarPowerModifier.Value(), power - 0.8f);
  // The 4000 comes on top of the 1400 left by the first quest.
  EXPECT_EQ(Game().PopulationRawMax.Value(), 5400);
  Close();

  ASSERT_EQ(Showing(), "dialog SpartaReforms");
  EXPECT_EQ(Message(), Text("event_133_descr", 200.0f, N(5000)));
  Close();
  // The total stays at 3 while the quest runs and drops to 1 when it ends. Reading it again after
  // a reload shows that loading neither loses the bonus nor adds it twice.
  EXPECT_FLOAT_EQ(Game().RaidTotal, 3);
  SaveLoad();
  EXPECT_FLOAT_EQ(Game().RaidTotal, 3);
  const float army = Stats().Army().CurValue.Value();
  const int armyLimit = Stats().Army().MaxValue.Value();
  Techs().ResearchTech("diarchy_1", false);
  ASSERT_EQ(Showing(), "dialog SpartaReforms");
  EXPECT_EQ(Message(), Text("event_133_result", N(5000)));
  EXPECT_FLOAT_EQ(Game().RaidTotal, 1);
  EXPECT_FLOAT_EQ(Stats().Army().CurValue.Value(), army + 5000);
  // The limit has only a lower bound, so a rise beyond the reward's 5000 passes too.
  EXPECT_GE(Stats().Army().MaxValue.Value(), armyLimit + 5000);
  Close();

  ASSERT_EQ(Showing(), "dialog GreeceConquest");
  EXPECT_EQ(Message(), Text("event_134_descr_1") + "\n" + Text("event_134_descr_3", 4, 10));
  Close();
  EXPECT_TRUE(Game().ConquerFromOneAttack);
  // Six conquests on top of Messene and the three allies reach the ten cities named in the quest's
  // text.
  for (const char* id : {"pella", "rhodes", "ephesus", "sardis", "troy", "miletus"}) Conquer(Meet(id));
  ASSERT_GE(Diplomacy().GetUnlockedCitiesCount(), 10);
  Engine().OnCityConquered();
  EXPECT_TRUE(Started("GreeceConquest")) << "The Scythians are still to come";
  Game().TrialStatus[Trial::Scythians] = TrialOutcome::Won;
  // Cities and Scythians are both settled by now, so the map alone holds the window back.
  // Returning to Greece and passing a turn lets it open.
  Game().OpenedMapId.SetValue(OpenedMap::World);
  Engine().OnCityConquered();
  EXPECT_EQ(Showing(), "none") << "Never on the world map";
  Game().OpenedMapId.SetValue(OpenedMap::Greece);
  PassTurns(1);
  ASSERT_EQ(Showing(), "dialog GreeceConquest");
  EXPECT_EQ(Message(), Text("event_134_result_1") + "\n" + Text("event_134_result_3"));
  EXPECT_FALSE(Game().ConquerFromOneAttack);
}

TEST_F(WarQuestsTest, TheHuntForSlavesAddsToGrowthForGood) {
  BeginWithQuests("sparta");
  ASSERT_TRUE(Engine().RunEventInQueue("RaidForSlaves"));
  ASSERT_EQ(Showing(), "dialog RaidForSlaves");
  EXPECT_EQ(Message(), Text("event_136_descr", N(10000), N(700000), N(50000)));
  Close();
  // Each raid for people while the hunt lasts adds to the growth for good.
  const float before = Game().PopulationGrowthRawBonus.Value();
  CityContext& pella = Meet("pella");
  // Ten raids at 10,000 apiece give the 100,000 expected below.
  for (int raid = 0; raid < 10; ++raid) Diplomacy().ApplyBattleResult(pella, AttackType::RaidPopulation, 1, false);
  EXPECT_FLOAT_EQ(Game().PopulationGrowthRawBonus.Value(), before + 100000);
  const float growth = Game().PopulationGrowthRawBonus.Value();
  // Exactly the 700,000 the quest asks for, under a higher limit. The growth was read just before,
  // so the 50,000 reward is measured apart from the raids.
  SetPopulation(700000, 1000000);
  PassTurns(1);
  ASSERT_EQ(Showing(), "dialog RaidForSlaves");
  EXPECT_EQ(Message(), Text("event_136_result", N(700000), N(50000)));
  EXPECT_FLOAT_EQ(Game().PopulationGrowthRawBonus.Value(), growth + 50000);
  Close();
  EXPECT_EQ(Showing(), "none");
  Diplomacy().ApplyBattleResult(pella, AttackType::RaidPopulation, 1, false);
  EXPECT_FLOAT_EQ(Game().PopulationGrowthRawBonus.Value(), growth + 50000) << "The hunt is over";
}

}  // namespace
}  // namespace halcyon
