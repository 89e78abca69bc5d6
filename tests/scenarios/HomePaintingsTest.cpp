#include <algorithm>
#include <set>

#include "scenarios/EventRecords.h"
#include "scenarios/StoryTest.h"
#include "state/Content.h"
#include "state/EventPaintings.h"

namespace halcyon {
namespace {

// The paintings of the home city's own men that the events' records name, the Huns' defeat, which the Scythians' window
// names in its time, and the union's, which its own window names.
std::vector<Sprite> NamedHomePaintings() {
  std::vector<Sprite> paintings{{"events/paintings/victory_huns"}, {"events/paintings/union"}};
  for (const GameEvent* event : Events().All()) {
    if (IsPaintedForEachHome(event->Painting)) paintings.push_back(event->Painting);
  }
  return paintings;
}

// The home city's men bear its device, so no two home cities share a painting of a victory or of any scene of its
// own men.
TEST(HomePaintings, EachHomeCityHasItsOwnOfEveryPaintingOfItsMen) {
  const std::vector<Sprite> named = NamedHomePaintings();
  // The Dorians, the Arabs, Rome, Persia, the Scythians, the Huns and Greece.
  EXPECT_GE(
      std::ranges::count_if(named, [](const Sprite& p) { return p.Name.starts_with("events/paintings/victory_"); }), 7);
  // The scenes besides the victories in which the home city's men bear its device.
  for (const std::string_view scene :
       {"dorians", "union", "persians", "march_east", "coalition", "raid", "scythians", "assembly", "coronation"}) {
    const Sprite painting{"events/paintings/" + std::string(scene)};
    EXPECT_TRUE(IsPaintedForEachHome(painting)) << scene;
    EXPECT_TRUE(std::ranges::find(named, painting) != named.end()) << scene << " is named by no window";
  }
  for (const Sprite& victory : named) {
    std::set<std::string> paintings;
    for (const GameModel* home : Records().Homes) {
      const Sprite seen = PaintingForHome(victory, home->Id);
      const std::optional<std::filesystem::path> file = seen.FindFile();
      ASSERT_TRUE(file) << seen.Name;
      paintings.insert(Files::Read(*file).value_or(""));
    }
    EXPECT_EQ(paintings.size(), Records().Homes.size()) << victory.Name;
  }
}

struct Shown {
  std::string_view Home;
  std::string_view Event;
  std::string_view Painting;

  friend void PrintTo(const Shown& shown, std::ostream* out) { *out << shown.Home << " " << shown.Event; }
};

class HomePaintingWindowTest : public StoryTest, public testing::WithParamInterface<Shown> {};

// The window shows the home city's own painting of its record's victory or scene, and any other painting as it is.
TEST_P(HomePaintingWindowTest, ShowsTheHomeCitysOwnMen) {
  Begin(GetParam().Home);
  Engine().ShowEventInQueue(GetParam().Event);
  ASSERT_NE(Top(), nullptr) << Showing();
  EXPECT_EQ(Top()->painting()->GetSprite().Name, GetParam().Painting);
}

INSTANTIATE_TEST_SUITE_P(Homes, HomePaintingWindowTest,
                         testing::Values(Shown{"sparta", "DorianDefeat", "events/paintings/victory_dorians_sparta"},
                                         Shown{"corinth", "RomeDefeat", "events/paintings/victory_romans_corinth"},
                                         Shown{"athens", "MarchEastwardVictory",
                                               "events/paintings/victory_persians_athens"},
                                         Shown{"sparta", "DorianInvasion", "events/paintings/dorians_sparta"},
                                         Shown{"sparta", "PersianInvasion", "events/paintings/persians_sparta"},
                                         Shown{"sparta", "Domination", "events/paintings/assembly_sparta"},
                                         Shown{"corinth", "ScythiansInvade", "events/paintings/scythians_corinth"},
                                         Shown{"sparta", "Walkout", "events/paintings/walkout"}),
                         [](const testing::TestParamInfo<Shown>& shown) {
                           return std::string(shown.param.Home) + "_" + std::string(shown.param.Event);
                         });

}  // namespace
}  // namespace halcyon
