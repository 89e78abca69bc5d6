/*
 * Fills one home city's GameModel from its entry and from the district, tree and map files, and
 * checks that what an effect names exists in that city. Later steps look up what earlier ones
 * made, so their order matters. The loaded files stay in _files, since the merged tables are
 * pointers into them, and the last step rejects the fields in them that were never asked for.
 */
#include "state/loading/HomeReader.h"

#include <algorithm>
#include <set>
#include <utility>

namespace halcyon {

void HomeReader::Read(const TomlValue& table) {
  _home.CityType = ReadCityType(table["CityType"]);
  // List fails unless there is one entry for each special stat, so exactly that many are written.
  std::ranges::transform(table["SpecialStatTurns"].List(CountOf<SpecialStat>), _home.SpecialStatTurns.begin(),
                         &TomlValue::Int);
  ReadEmblems(table);
  ReadDistricts();
  ReadTrees();
  // Paradigms come after the districts and trees because CheckEffect looks for both districts and
  // buildings.
  ReadParadigms(table);
  ReadMap(table["Map"]);
  for (const TomlValue& file : _files) file.RejectUnknownFields();
}

void HomeReader::ReadEmblems(const TomlValue& table) {
  _home.BizantiaIcon = _reader.Picture(table["BizantiaIcon"]);
  _home.CityBannerIcon = _reader.Picture(table["CityBannerIcon"]);
  _home.CityBannerColor = ReadColor(table["CityBannerColor"]);
  std::ranges::transform(table["WinMedals"].List(MedalCount), _home.WinMedals.begin(),
                         [&](const TomlValue& medal) { return _reader.Picture(medal); });
}

void HomeReader::ReadParadigms(const TomlValue& table) {
  for (const TomlValue& id : table["Paradigms"].List()) {
    const Paradigm& paradigm = ReadReference(id, _content.Paradigms, "paradigm");
    for (const Effect& effect : paradigm.Effects) CheckEffect(_home, effect, id);
    _home.Paradigms.push_back(&paradigm);
  }
  const TomlValue& index = table["DefaultParadigmIndex"];
  // With three paradigms, 0 to 2 pass; with none, every index fails.
  if (index.Int() < 0 || index.Int() >= std::ssize(_home.Paradigms)) index.Fail("there is no paradigm at this index");
  _home.DefaultParadigmIndex = index.Int();
}

void HomeReader::ReadDistricts() {
  for (const TomlValue* entry : MergeTables("districts.toml", "District")) {
    const TomlValue& table = *entry;
    Location& district = _reader.Add(_home.Locations, table, table["Id"].Text(), _home.Id);
    district.Capacity = table["Capacity"].Int();
    for (const TomlValue& id : table["Stats"].List())
      district.Stats.push_back(&ReadReference(id, _content.Stats, "stat"));
    if (district.Stats.empty()) table["Stats"].Fail("a district must yield something");
    if (const TomlValue* grouped = table.Find("GroupStats")) district.GroupStats = grouped->Bool();
    district.Modifier = ReadStatModifierType(table["Modifier"]);
    // ReadMap writes the district's place and pictures through this pointer.
    _districts[district.Id] = &district;
  }
}

// The shared entries followed by the home's own; an own entry with a shared id takes that one's place.
HomeReader::Tables HomeReader::MergeTables(std::string_view fileName, std::string_view key) {
  // Shared a, b, c and own b, d give a, own b, c, d. Keeping the place matters because ReadTree
  // takes a line's position as its slot.
  Tables merged;
  for (const std::string& folder : {std::string("shared"), _home.Id}) {
    const auto file = _reader.RecordsFolder() / folder / fileName;
    // Either folder may lack the file; if both do, the result is empty.
    if (!Files::Exists(file)) continue;

    // Made anew for each file: an id twice in one file is an error, while the same id in both
    // files is a replacement.
    std::set<std::string> ids;
    // _files is a deque, so adding a file leaves the pointers to earlier tables valid.
    for (const TomlValue& table : _files.emplace_back(TomlValue::Load(file)).Each(key)) {
      const std::string& id = table["Id"].Text();
      if (!ids.insert(id).second) table["Id"].Fail("duplicate id '" + id + "'");
      const auto shared =
          std::ranges::find_if(merged, [&](const TomlValue* other) { return (*other)["Id"].Text() == id; });
      if (shared == merged.end()) {
        merged.push_back(&table);
      } else {
        // The replaced table is not read any further, so without Skip its fields would be reported
        // as unknown.
        std::exchange(*shared, &table)->Skip();
      }
    }
  }
  return merged;
}

void CheckEffect(const GameModel& home, const Effect& effect, const TomlValue& place) {
  const auto fail = [&](const std::string& reason) {
    place.Fail("invalid effect '" + effect.KeyName + "' in " + home.Id + ": " + reason);
  };
  if (!effect.SourceId.empty() && !FindById(home.Constructions, effect.SourceId)) {
    fail("there is no building '" + effect.SourceId + "'");
  }
  // With no district named, or all of them, there is no single district to hold the stat against,
  // so StatId is not checked.
  if (effect.LocationId.empty() || effect.LocationId == Effect::AllLocations) return;

  const Location* district = FindById(home.Locations, effect.LocationId);
  if (!district) {
    fail("there is no district '" + effect.LocationId + "'");
  } else if (!effect.StatId.empty() && !FindById(district->Stats, effect.StatId)) {
    fail("'" + district->Id + "' yields no " + effect.StatId);
  }
}

}  // namespace halcyon
