/*
 * Reads the landscapes, and the regions and cities of one map by joining two sources on their ids:
 * the record files tell what a region or city is, the scene tells where it stands. A WorldReader
 * loads its scene when it is made; Read then loads the other files, fills _map and hands it over.
 * The content must already have its stats, landscapes and home cities, as the records point to the
 * first two and the cities' effects are checked against the homes.
 */
#include "state/loading/WorldReader.h"

#include <algorithm>
#include <utility>

#include "state/loading/HomeReader.h"

namespace halcyon {

RecordList<Landscape> ReadLandscapes(RecordReader& reader, const Content& content, const TomlValue& list) {
  constexpr std::size_t FavouredStats = 2;
  RecordList<Landscape> landscapes;
  for (const TomlValue& table : list.List()) {
    Landscape& landscape = reader.Add(landscapes, table);
    landscape.Icon = reader.Picture(table["Icon"]);
    landscape.CapitalBonus = &ReadReference(table["CapitalBonus"], content.Stats, "stat");
    // Exactly two stats, as List fails on any other number.
    for (const TomlValue& id : table["ColonyBonus"].List(FavouredStats)) {
      landscape.ColonyBonus.push_back(&ReadReference(id, content.Stats, "stat"));
    }
  }
  return landscapes;
}

// The scene's path uses _name because the parameter has been moved from. Members are initialised
// in the order of their declaration, so _name must be declared before _scene.
WorldReader::WorldReader(RecordReader& reader, const Content& content, std::string name)
    : _reader(reader),
      _content(content),
      _name(std::move(name)),
      _scene(TomlValue::Load(reader.DataFolder() / "Pictures" / "maps" / _name / "scene.toml")) {}

MapRecords WorldReader::Read() {
  const TomlValue regions = TomlValue::Load(_reader.RecordsFolder() / _name / "regions.toml");
  const TomlValue cities = TomlValue::Load(_reader.RecordsFolder() / _name / "cities.toml");

  _map.Land = {"maps/" + _name + "/land"};
  // Regions come first, because each city looks up its region among them.
  for (const TomlValue& table : regions["Region"].List()) ReadRegion(table);
  for (const TomlValue& table : cities["City"].List()) ReadCity(table);
  for (const TomlValue& table : _scene.Each("Effect")) _map.Animations.push_back(_reader.ReadMapObject(table));

  // Each home city must also be a city of this map, under the same id.
  for (const GameModel* home : _content.Homes) {
    if (!FindById(_map.Cities, home->Id)) cities["City"].Fail("the home city '" + home->Id + "' is missing");
  }
  // This must follow all reading, or fields not yet asked for would be taken for unknown ones. The
  // as_const gives the three pointers one type, which the braced list needs.
  for (const TomlValue* file : {&regions, &cities, &std::as_const(_scene)}) file->RejectUnknownFields();
  // The map is moved out, so a reader serves for one Read.
  return std::move(_map);
}

void WorldReader::ReadRegion(const TomlValue& table) {
  // Region r of map m gets the name m.r, while its id stays r.
  Region& region = _reader.Add(_map.Regions, table["Id"], table["Id"].Text(), _name);
  region.Landscape = &ReadReference(table["Landscape"], _content.Landscapes, "landscape");

  const TomlValue& place = PlaceOf("Region", table["Id"]);
  region.Position = ReadPoint(place["Position"]);
  region.NameOffset = ReadPoint(place["NameOffset"]);
  std::ranges::transform(place["Outline"].List(), std::back_inserter(region.Outline), ReadPoint);
  region.FogImage = _reader.ReadMapObject(place["Fog"]);
  for (const TomlValue& cloud : place.Each("Cloud")) region.Clouds.push_back(_reader.ReadMapObject(cloud));
}

void WorldReader::ReadCity(const TomlValue& table) {
  City& city = _reader.Add(_map.Cities, table["Id"], table["Id"].Text(), _name);
  city.Icon = _reader.Picture(table["Icon"]);
  if (const TomlValue* second = table.Find("SecondIcon")) city.SecondIcon = _reader.Picture(*second);
  city.CityType = ReadCityType(table["CityType"]);
  city.DescriptionId = table["DescriptionId"].Text();
  // The pointer stays valid as the list grows, since the list holds pointers to records that are
  // allocated one by one.
  city.Region = &ReadReference(table["Region"], _map.Regions, "region");
  city.ToSell = ReadGoods(table["ToSell"]);
  city.ToBuy = ReadGoods(table["ToBuy"]);
  city.UnionEffect = ReadCityEffect(table["UnionEffect"], city);
  city.TradeEffect = ReadCityEffect(table["TradeEffect"], city);
  city.AtWarEffect = ReadCityEffect(table["AtWarEffect"], city);
  city.BaseBuyOutCost = table["BaseBuyOutCost"].Int();
  city.DiplomacyActionsModifier = table["DiplomacyActionsModifier"].Int();

  const TomlValue& place = PlaceOf("City", table["Id"]);
  city.RegionPos = ReadPoint(place["Position"]);
  city.NameOffset = ReadPoint(place["NameOffset"]);
}

// ReadChoice allows only the ids in Goods, so "fleet" and "gold" are refused although they are
// stats too.
const Stat* WorldReader::ReadGoods(const TomlValue& id) const {
  return FindById(_content.Stats, StatIds::Goods[ReadChoice(id, StatIds::Goods)]);
}

// The effect may leave its city open or name its own. It is checked against every home, so a
// building or district that it names must exist in all of them.
Effect WorldReader::ReadCityEffect(const TomlValue& text, const City& city) const {
  const Effect effect = ReadEffect(text);
  // Its words say "this city".
  if (!effect.CityId.empty() && effect.CityId != city.Id) text.Fail("a city's effect cannot name another city");
  for (const GameModel* home : _content.Homes) CheckEffect(*home, effect, text);
  return effect;
}

// The first entry with the id wins. A place that belongs to no record is not refused here but by
// the final check, because its Position is never asked for.
const TomlValue& WorldReader::PlaceOf(std::string_view kind, const TomlValue& id) const {
  const auto places = _scene[kind].List();
  const auto place = std::ranges::find(places, id.Text(), [](const TomlValue& entry) { return entry["Id"].Text(); });
  if (place == places.end()) id.Fail("'" + id.Text() + "' has no place on the map");
  return *place;
}

}  // namespace halcyon
