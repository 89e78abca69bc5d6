/*
 * Checks the record that a Chronicle builds from successive looks at a game. The tests up to the
 * last fill each Glance by hand, pass them to Note in turn order and read the result from Facts or
 * SeriesText; the last takes its looks from a running game through Chronicle::Look. A look holds
 * only the state at one moment, so stretches, met quests and city counts come from comparing it
 * with earlier looks, and the order of the Note calls matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Chronicle.h"
#include "economy/TechSystem.h"
#include "scenarios/StoryTest.h"
#include "world/DiplomacySystem.h"

namespace halcyon::campaign {
namespace {

// Looks that only count, with nothing else going on.
Glance At(int turn, int built = 0, int researched = 0) {
  // Built and Researched are running totals, so a turn is quiet when neither has grown since the
  // look before.
  Glance glance;
  glance.Turn = turn;
  glance.Built = built;
  glance.Researched = researched;
  return glance;
}

TEST(ChronicleTest, TheLongestStretchCountsTurnsWithoutABuildingOrAResearchUntilTurn260) {
  struct Case {
    std::string Name;
    std::vector<Glance> Looks;
    int Longest;
  };
  // The first look only sets the baseline. In the longer of two, turn 2 is quiet, turn 3 builds,
  // turns 4 to 6 are quiet and turn 7 builds, which gives 3. In the last case 255 to 256 adds 1
  // and the step to 262 is cut off at 260, adding 4, so the total is 5 and later looks add
  // nothing.
  const Case cases[] = {
      {"busy every turn", {At(1), At(2, 1), At(3, 1, 1), At(4, 2, 1)}, 0},
      {"quiet from the start", {At(1), At(2), At(3), At(4, 1)}, 2},
      {"a research alone ends it", {At(1), At(2), At(3), At(4, 0, 1), At(5, 0, 1)}, 2},
      {"the longer of two", {At(1), At(2), At(3, 1), At(4, 1), At(5, 1), At(6, 1), At(7, 2), At(8, 2)}, 3},
      {"a quiet end counts", {At(1, 1), At(2, 1), At(3, 1), At(4, 1)}, 3},
      {"a look in the same turn is no turn", {At(1), At(1), At(1), At(2, 1)}, 0},
      {"a skipped turn counts", {At(1), At(5)}, 4},
      {"turns from 260 on do not", {At(255), At(256), At(262), At(263), At(300)}, 5},
  };
  for (const Case& c : cases) {
    Chronicle chronicle;
    for (const Glance& look : c.Looks) chronicle.Note(look);
    EXPECT_EQ(chronicle.Facts()["quiet"], c.Longest) << c.Name;
  }
}

class ChronicleQuestsTest : public testing::Test {
 protected:
  Glance Running(int turn, std::vector<std::string> quests, bool divided = false) {
    Glance glance = At(turn);
    glance.Quests = std::move(quests);
    glance.RomeDivided = divided;
    return glance;
  }
  bool Done(const std::string& quest) const { return _chronicle.Facts()["quests"][quest]; }

  // Three separate runs. Order counts within a run, where a later quest implies the earlier ones,
  // but not between runs.
  Chronicle _chronicle{{{"First", "Second", "Third"}, {"Late", "Later"}, {"World"}}};
};

TEST_F(ChronicleQuestsTest, AQuestThatStopsRunningWasMetUnlessRomesDivisionCalledItOff) {
  _chronicle.Note(Running(10, {"First"}));
  // First is gone while Rome is still whole, so it was met.
  _chronicle.Note(Running(11, {"Second"}));
  _chronicle.Note(Running(130, {"Second", "Late"}));
  // Second and Late vanish in the very look that first shows the division, so they were called
  // off. World ends one turn later, with Rome still divided, and yet counts as met.
  _chronicle.Note(Running(179, {"World"}, /*divided=*/true));
  _chronicle.Note(Running(180, {}, /*divided=*/true));
  EXPECT_TRUE(Done("First"));
  EXPECT_FALSE(Done("Second")) << "called off";
  EXPECT_FALSE(Done("Late")) << "called off";
  EXPECT_TRUE(Done("World")) << "the division spares the quest of the world";
  EXPECT_FALSE(Done("Third")) << "never began";
}

TEST_F(ChronicleQuestsTest, AQuestRunningMeansThatThoseBeforeItInItsRunWereMet) {
  _chronicle.Note(Running(10, {}));
  // No look ever showed First or Second; Third running is the only evidence for them. Late opens
  // its own run, so it proves nothing about another quest.
  _chronicle.Note(Running(11, {"Third", "Late"}));
  EXPECT_TRUE(Done("First"));
  EXPECT_TRUE(Done("Second"));
  EXPECT_FALSE(Done("Third")) << "still running";
  EXPECT_FALSE(Done("Later"));
  EXPECT_FALSE(Done("World")) << "another run";
  const nlohmann::ordered_json quests = _chronicle.Facts()["quests"];
  EXPECT_EQ(quests.size(), 6) << "every quest of the chain is listed";
}

TEST(ChronicleTest, TheWayToTheWorldAndTheFirstTurnOfEachMarkAreKept) {
  Chronicle chronicle;
  Glance greece = At(170);
  chronicle.Note(greece);
  Glance world = At(171);
  world.WorldOpened = true;
  world.TechsDone = true;
  chronicle.Note(world);
  // The same Glance is reused, so the marks set at 171 stay on and must keep their first turn.
  world.Turn = 172;
  world.BuildingsDone = true;
  world.AtCap = "gold";
  // One turn after the world opened, so the way stays "quests".
  world.RomeDivided = true;
  chronicle.Note(world);
  world.Turn = 173;
  // A second stat at its cap must not replace the first, gold at turn 172.
  world.AtCap = "army";
  chronicle.Note(world);

  const nlohmann::ordered_json facts = chronicle.Facts();
  EXPECT_EQ(facts["world"]["turn"], 171);
  EXPECT_EQ(facts["world"]["way"], "quests") << "Rome was not divided when the world opened";
  EXPECT_EQ(facts["techs_done"], 171);
  EXPECT_EQ(facts["buildings_done"], 172);
  EXPECT_EQ(facts["cap"]["turn"], 172);
  EXPECT_EQ(facts["cap"]["stat"], "gold");

  Chronicle divided;
  Glance rome = At(179);
  // Here the division and the opening arrive in one look, and the division is named as the way.
  rome.WorldOpened = rome.RomeDivided = true;
  divided.Note(rome);
  EXPECT_EQ(divided.Facts()["world"]["way"], "rome");
  // What has not happened is null, not zero.
  EXPECT_TRUE(Chronicle().Facts()["world"].is_null());
  EXPECT_TRUE(Chronicle().Facts()["techs_done"].is_null());
}

TEST(ChronicleTest, EachCityCountsOnceForEachWayOnEachMap) {
  Chronicle chronicle;
  Glance look = At(100);
  look.Allies = {"larissa", "knossos"};
  look.Trading = {"larissa"};
  chronicle.Note(look);
  // Larissa is still allied and is not counted again. Knossos moves from ally to conquest and
  // counts once under each.
  look.Turn = 101;
  look.Allies = {"larissa"};
  look.Conquered = {"knossos"};
  chronicle.Note(look);
  look.Turn = 102;
  look.WorldOpened = true;
  look.Allies = {"larissa"};  // the world's city of the same name is another
  // Emptied lists take nothing away from the totals.
  look.Conquered = {};
  look.Bought = {"rome"};
  look.Trading = {};
  chronicle.Note(look);

  const nlohmann::ordered_json style = chronicle.Facts()["style"];
  // Larissa and Knossos on the first map, then Larissa on the world's map.
  EXPECT_EQ(style["allied"], 3);
  EXPECT_EQ(style["conquered"], 1);
  EXPECT_EQ(style["bought"], 1);
  EXPECT_EQ(style["traded"], 1);
}

TEST(ChronicleTest, TheSeriesHasOneLineATurnWithTheLatestLook) {
  Chronicle chronicle;
  Glance look = At(1);
  look.Population = 8;
  look.Income = 2.5f;
  chronicle.Note(look);
  look.Turn = 2;
  look.Population = 10;
  chronicle.Note(look);
  // The turn is still 2, so this look replaces that turn's line instead of adding a third.
  look.Army = 30;
  chronicle.Note(look);
  EXPECT_EQ(chronicle.SeriesText(), "turn,population,income,army\n1,8,2.5,0\n2,10,2.5,30\n");
}

// Needs a running game, since Look reads the game's systems and not a Glance filled by hand.
class ChronicleLookTest : public StoryTest {};

TEST_F(ChronicleLookTest, ALookReadsTheCitiesTheQuestsTheTreesAndTheCapFromTheGame) {
  BeginWithQuests("sparta");
  const std::vector<QuestRun> chain = Chronicle::HomeChain();
  ASSERT_EQ(chain.size(), 2);
  const Glance first = Chronicle::Look(chain);
  EXPECT_EQ(first.Quests, std::vector<std::string>{"SourceOfSlaves"});
  EXPECT_FALSE(first.WorldOpened);
  EXPECT_TRUE(first.AtCap.empty());

  DiplomacySystem& diplomacy = Diplomacy();
  diplomacy.SetCityAlliance(Meet("larissa"), true);
  CityContext& knossos = Meet("knossos");
  knossos.ConquerLevel.SetValue(DiplomacySystem::ConqueredLevel);
  diplomacy.TryConquerAsColony(knossos);
  CityContext& pella = Meet("pella");
  // Pella is taken by the same call as Knossos; the buy level set beforehand is what makes it
  // count as bought.
  pella.BuyLevel.SetValue(1);
  pella.ConquerLevel.SetValue(DiplomacySystem::ConqueredLevel);
  diplomacy.TryConquerAsColony(pella);
  Meet("corinth").TradeType = TradeType::Buy;
  Techs().ResearchTech("crops_1", false);
  // Enough to put gold at its cap, where the first look found no stat.
  Stats().Gold().CurValue.SetValue(3e9f);

  const Glance later = Chronicle::Look(chain);
  EXPECT_EQ(later.Allies, std::vector<std::string>{"larissa"});
  EXPECT_EQ(later.Conquered, std::vector<std::string>{"knossos"});
  EXPECT_EQ(later.Bought, std::vector<std::string>{"pella"});
  EXPECT_EQ(later.Trading, std::vector<std::string>{"corinth"});
  // Compared with the first look, so the test does not depend on how many techs the city starts
  // with.
  EXPECT_EQ(later.Researched, first.Researched + 1);
  EXPECT_EQ(later.AtCap, "gold");
  EXPECT_FALSE(later.TechsDone);
}

}  // namespace
}  // namespace halcyon::campaign
