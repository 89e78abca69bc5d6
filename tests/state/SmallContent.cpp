/*
 * Holds the texts of a tiny data folder and writes them to disk for tests. The constructor puts
 * each text under its path in _files, a test may change that map, and Load writes the files and
 * builds a Content from the folder. The texts refer to each other by id and to pictures by name,
 * so a renamed id has to change wherever it is used. Their layout matters too, since tests expect
 * errors at given lines and replace the first match of a phrase.
 */
#include "state/SmallContent.h"

#include <fstream>
#include <sstream>

namespace halcyon {
namespace {

constexpr const char* Homes = R"([[Home]]
Id = "sparta"
CityType = "War"
Map = "map"
BizantiaIcon = "cross"
CityBannerIcon = "dot"
CityBannerColor = "#862B20"
WinMedals = ["dot", "dot", "dot", "dot", "dot"]
Paradigms = ["militia"]
DefaultParadigmIndex = 0
SpecialStatTurns = [6, 5, 10, 10, 10]
)";

constexpr const char* Paradigms = R"([[Paradigm]]
Id = "militia"
Icon = "dot"
Background = "dot"
Effects = ["add_max_population_modifier_to_location=all=0.1"]
)";

constexpr const char* SharedDistricts = R"([[District]]
Id = "fields"
Capacity = 4
Stats = ["population"]
Modifier = "FromLocationFields"
[[District]]
Id = "center"
Capacity = -1
Stats = ["production", "culture", "gold"]
GroupStats = true
Modifier = "FromLocationCenter"
)";

// Has the id of a shared district and so replaces it; capacity 7 and the added gold show which of
// the two was taken.
constexpr const char* OwnDistricts = R"([[District]]
Id = "fields"
Capacity = 7
Stats = ["population", "gold"]
Modifier = "FromLocationFields"
)";

// The two levels become the records crops_1 and crops_2. Only the first has an effect and only the
// second a required level.
constexpr const char* SharedTechs = R"([[Tech]]
Id = "crops"
Icon = "dot"
Background = "dot"
X = 0
Y = 0
[[Tech.Level]]
Cost = 1
Effects = ["add_productivity_to_location=fields=population=0.5"]
[[Tech.Level]]
Cost = 350
RequiredTechLevel = 40
)";

constexpr const char* OwnTechs = R"([[Tech]]
Id = "diarchy"
Icon = "dot"
Background = "dot"
X = 1
Y = 0
From = "crops"
[[Tech.Level]]
Cost = 10
Needs = ["crops_1"]
)";

// The agoge needs both a technology and a building, so each of the two kinds of unlock has an
// example.
constexpr const char* Buildings = R"([[Building]]
Id = "houses"
Slot = 1
Group = "Population"
Icon = "dot"
X = 0
Y = 0
[[Building.Level]]
Cost = 3
Effects = ["add_population_limit=7=of|houses_1"]
[[Building]]
Id = "agoge"
Slot = 20
Group = "Army"
Icon = "dot"
X = 0
Y = 1
From = "houses"
[[Building.Level]]
Cost = 30
NeedsTech = "crops_2"
NeedsBuilding = "houses_1"
)";

// A row of another group stands between the two workers of the empty group, so gathering them has
// to look past neighbouring rows.
constexpr const char* Scene = R"(Construction = [
  { Name = "houses_1", Picture = "dot", X = 1, Y = 2, Width = 3, Height = 4, Depth = 5 },
]
Graphic = [{ District = "fields", Picture = "cross", X = 0, Y = 0, Width = 1, Height = 1, Depth = 0 }]
Worker = [
  { District = "fields", Group = "", Picture = "dot", X = 0, Y = 0, Width = 1, Height = 1, Depth = 0 },
  { District = "fields", Group = "agoge_1", Picture = "dot", X = 0, Y = 0, Width = 1, Height = 1, Depth = 0 },
  { District = "fields", Group = "", Picture = "dot", X = 0, Y = 0, Width = 1, Height = 1, Depth = 0, Motion = "work" },
]
[Plaques]
center = [950, 990]
fields = [290, 565]
)";

constexpr const char* Landscapes = R"([[Landscape]]
Id = "hills"
Icon = "dot"
CapitalBonus = "production"
ColonyBonus = ["army", "gold"]
)";

constexpr const char* Regions = R"([[Region]]
Id = "laconia"
Landscape = "hills"
)";

constexpr const char* Cities = R"([[City]]
Id = "sparta"
Icon = "dot"
CityType = "War"
DescriptionId = "city_descr_sparta"
Region = "laconia"
ToSell = "army"
ToBuy = "culture"
UnionEffect = "enable_city_double_help=sparta"
TradeEffect = "add_capacity_to_location=fields=5"
AtWarEffect = "add_relation_to_all=1"
BaseBuyOutCost = 100
DiplomacyActionsModifier = 1
)";

// Used for both maps. It gives the places and shapes for the ids that Regions and Cities define.
constexpr const char* MapScene = R"(City = [{ Id = "sparta", Position = [7, 8], NameOffset = [0, 40] }]
[[Region]]
Id = "laconia"
Position = [5, 6]
NameOffset = [1, 2]
Outline = [[0, 0], [9, 0], [0, 9]]
Fog = { Picture = "dot", X = 0, Y = 0, Width = 9, Height = 9 }
Cloud = [{ Picture = "cross", X = 1, Y = 2, Width = 3, Height = 4 }]
)";

// Writes one table of five lines for each id and keeps the order of the ids.
std::string StatTables(const std::string& key, std::span<const std::string_view> ids) {
  std::string text;
  for (const std::string_view id : ids) {
    text += "[[" + key + "]]\nId = '" + std::string(id) + "'\n";
    text += "Icon = 'dot'\nLowResolutionIcon = 'dot'\nProgressColor = '#7C8447'\n";
  }
  return text;
}

}  // namespace

// The Byzantium line goes in front of the world's scene, because a top-level TOML key must come
// before the first table header; after [[Region]] it would belong to a region. The pictures are
// empty files, which is enough for their names to be found.
SmallContentTest::SmallContentTest()
    : _files{
          {"Records/stats.toml", StatTables("Stat", StatIds::All) + StatTables("Specialist", StatIds::Specialists)},
          {"Records/languages.toml", "[[Language]]\nCode = 'en'\nLanguage = 10\nFlag = 'dot'\n"},
          {"Records/paradigms.toml", Paradigms},
          {"Records/homes.toml", Homes},
          {"Records/shared/districts.toml", SharedDistricts},
          {"Records/shared/techs.toml", SharedTechs},
          {"Records/shared/buildings.toml", Buildings},
          {"Records/sparta/districts.toml", OwnDistricts},
          {"Records/sparta/techs.toml", OwnTechs},
          {"Records/landscapes.toml", Landscapes},
          {"Records/greece/regions.toml", Regions},
          {"Records/greece/cities.toml", Cities},
          {"Records/world/regions.toml", Regions},
          {"Records/world/cities.toml", Cities},
          {"Pictures/maps/greece/scene.toml", MapScene},
          {"Pictures/maps/world/scene.toml", (std::ostringstream() << "Byzantium = [9, 6.5]\n"
                                                                   << MapScene)
                                                 .str()},
          {"Pictures/map/scene.toml", Scene},
          {"Pictures/map/land.jpg", ""},
          {"Pictures/dot.png", ""},
          {"Pictures/cross.png", ""},
      } {}

// Each call writes every file again, so a changed text replaces what an earlier call wrote. A file
// taken out of the map between two calls would stay on disk.
Content SmallContentTest::Load() const {
  const auto folder = _home / "game";
  for (const auto& [name, text] : _files) {
    std::filesystem::create_directories((folder / name).parent_path());
    // The unnamed stream closes at the end of the statement, so the text is written out before
    // Content reads the folder.
    std::ofstream(folder / name) << text;
  }
  return Content(folder);
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  const std::size_t position = text.find(from);
  // EXPECT does not leave the function, so a text without a match still needs a return value: it
  // comes back unchanged.
  EXPECT_NE(position, text.npos) << "Nothing to replace: " << from;
  return position == text.npos ? text : text.replace(position, from.size(), to);
}

}  // namespace halcyon
