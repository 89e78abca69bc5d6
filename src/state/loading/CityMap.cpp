/*
 * Reads a home city's map scene: the places of plaques go to its districts, and the pictures of
 * buildings, districts, workers and effects to the lists that hold them. ReadMap looks up
 * districts and building levels, so both must have been read before it. The loaded scene joins
 * _files, where Read later rejects the fields that nobody asked for.
 */
#include <algorithm>

#include "core/Numbers.h"
#include "state/loading/HomeReader.h"

namespace halcyon {
namespace {

// A new item has only its key set. The returned reference lasts until the vector next grows.
template <typename T>
T& FindOrAdd(std::vector<T>& items, std::string T::*key, const std::string& name) {
  const auto found = std::ranges::find(items, name, key);
  if (found != items.end()) return *found;
  items.emplace_back().*key = name;
  return items.back();
}

}  // namespace

void HomeReader::ReadMap(const TomlValue& name) {
  _home.CitySprite = _reader.Picture(name, "/land");
  const TomlValue& scene =
      _files.emplace_back(TomlValue::Load(_reader.DataFolder() / "Pictures" / name.Text() / "scene.toml"));

  // A district without a plaque fails here; a plaque for an unknown district stays unasked and
  // fails in the final check.
  for (const auto& [id, district] : _districts) {
    const Point plaque = ReadPoint(scene["Plaques"][id]);
    district->X = SafeRoundToInt(plaque.X);
    district->Y = SafeRoundToInt(plaque.Y);
  }
  for (const TomlValue& table : scene.Each("Construction")) {
    MapObject& picture = _home.MapConstructions.emplace_back(_reader.ReadMapObject(table));
    picture.Name = table["Name"].Text();
    // A level may have further pictures, named like "walls_1_1".
    const auto isShown = [&](const Construction* building) { return picture.Name.starts_with(building->Id); };
    if (std::ranges::none_of(_home.Constructions, isShown))
      table["Name"].Fail("there is no building '" + picture.Name + "'");
  }
  for (const TomlValue& table : scene.Each("Graphic")) {
    const Location& district = ReadReference(table["District"], _home.Locations, "district");
    // ReadReference gives a const record, so the writable one is fetched by its id.
    _districts[district.Id]->Graphics.push_back(_reader.ReadMapObject(table));
  }
  for (const TomlValue& table : scene.Each("Worker")) ReadWorker(table);
  for (const TomlValue& table : scene.Each("Effect")) _home.MapVisualEffects.push_back(_reader.ReadMapObject(table));
}

void HomeReader::ReadWorker(const TomlValue& table) {
  const Location& district = ReadReference(table["District"], _home.Locations, "district");
  const TomlValue& group = table["Group"];
  // A worker may belong to no building; otherwise the group is the id of a building's level, such
  // as "walls_1".
  if (!group.Text().empty()) ReadReference(group, _home.Constructions, "building");

  auto& groups = FindOrAdd(_home.Workers, &DistrictWorkers::LocationId, district.Id).Groups;
  FindOrAdd(groups, &WorkerGroup::Name, group.Text()).Figures.push_back(_reader.ReadMapObject(table));
}

}  // namespace halcyon
