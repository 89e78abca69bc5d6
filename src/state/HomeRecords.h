#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "state/Effect.h"
#include "state/Enums.h"
#include "state/Stat.h"

// The records of a city that the player can lead.
namespace halcyon {

inline constexpr std::size_t MedalCount = 5;

// A picture that stands on the city map.
struct MapObject {
  // Only buildings have one: the id of the level that it shows.
  std::string Name;
  Sprite AddSprite;
  Rect Bounds;
  // Greater is drawn later.
  int Depth = 0;
  // Empty, or one of "bob", "flicker", "work", "drift", "glide", "leap" and "sway".
  std::string Motion;
};

// The people of a district; more of them show as it fills.
struct WorkerGroup {
  // The building level that brings this group; empty for the first.
  std::string Name;
  std::vector<MapObject> Figures;
};

struct DistrictWorkers {
  std::string LocationId;
  std::vector<WorkerGroup> Groups;
};

// A district.
struct Location : RecordBase {
  // Negative when the player cannot move workers there.
  int Capacity = 0;
  RecordList<Stat> Stats;
  // All its stats share one productivity and one efficiency.
  bool GroupStats = false;
  // The slot that its output is written to.
  StatModifierType Modifier = StatModifierType::None;
  // The centre of its plaque.
  int X = 0;
  int Y = 0;
  std::vector<MapObject> Graphics;

  // How many productivities and efficiencies it has.
  std::size_t OutputCount() const { return GroupStats ? 1 : Stats.size(); }
};

// What a level of a building and a level of a technology have in common. The levels of a line share a Slot and a cell.
struct TreeRecord : RecordBase {
  static constexpr int NoSlot = -1;

  Sprite Icon;
  int Slot = 0;
  int Level = 0;
  int X = 0;
  int Y = 0;
  // Where the tree's connecting line comes from.
  int LineFromSlot = NoSlot;
  int Cost = 0;
  std::vector<Effect> Effects;
};

struct Construction : TreeRecord {
  int Cell = 0;
  ConstructionGroup Group = ConstructionGroup::None;
  RecordList<Construction> UnlockConstructions;
};

struct Tech : TreeRecord {
  // A technology line without a source of its own hangs from the tree's first line.
  Tech() { LineFromSlot = 0; }

  Sprite Background;
  int RequiredTechLevel = 0;
  RecordList<Construction> UnlockConstructions;
  RecordList<Tech> UnlockTeches;
};

struct Paradigm : RecordBase {
  Sprite Icon;
  Sprite Background;
  std::vector<Effect> Effects;
};

// A home city.
struct GameModel : RecordBase {
  halcyon::CityType CityType = halcyon::CityType::None;
  Sprite CitySprite;
  Point BizantiaPos;
  Sprite BizantiaIcon;
  Sprite CityBannerIcon;
  Color CityBannerColor;
  // Lowest first.
  std::array<Sprite, MedalCount> WinMedals;
  RecordList<Paradigm> Paradigms;
  int DefaultParadigmIndex = 0;
  Per<SpecialStat, int> SpecialStatTurns{};

  RecordList<Location> Locations;
  // Line by line, each line's first level before its second.
  RecordList<Tech> Techs;
  RecordList<Construction> Constructions;

  std::vector<MapObject> MapConstructions;
  std::vector<MapObject> MapVisualEffects;
  std::vector<DistrictWorkers> Workers;
};

}  // namespace halcyon
