#pragma once

#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "state/Effect.h"
#include "state/Enums.h"
#include "state/HomeRecords.h"
#include "state/Stat.h"

// The records of the world beyond the home city.
namespace halcyon {

struct Landscape : RecordBase {
  Sprite Icon;
  // What the home city gains from such a region, and what a colony there gains.
  const Stat* CapitalBonus = nullptr;
  RecordList<Stat> ColonyBonus;
};

// All places are those of the screen; only a NameOffset counts from the Position or RegionPos beside it.
struct Region : RecordBase {
  // Its shape, in white.
  MapObject FogImage;
  // They hide it until it is explored.
  std::vector<MapObject> Clouds;
  // Where a tap selects it.
  std::vector<Point> Outline;
  Point Position;
  Point NameOffset;
  const halcyon::Landscape* Landscape = nullptr;
};

struct City : RecordBase {
  Sprite Icon;
  // Rome's, once it has fallen.
  Sprite SecondIcon;
  halcyon::CityType CityType = halcyon::CityType::None;
  std::string DescriptionId;
  const halcyon::Region* Region = nullptr;
  Point RegionPos;
  Point NameOffset;
  // What it sells to the player, and what it buys.
  const Stat* ToSell = nullptr;
  const Stat* ToBuy = nullptr;
  Effect UnionEffect;
  Effect AtWarEffect;
  Effect TradeEffect;
  int BaseBuyOutCost = 0;
  int DiplomacyActionsModifier = 0;
};

// Greece, or the known world.
struct MapRecords {
  Sprite Land;
  RecordList<Region> Regions;
  // In the order of their cards.
  RecordList<City> Cities;
  // Ships, dolphins and the like.
  std::vector<MapObject> Animations;
};

}  // namespace halcyon
