/*
 * Loads the definition records from the data folder and checks them, stopping at the first fault.
 * The order of the steps matters: the readers for landscapes, maps and homes are given this
 * half-filled object, so they can rely just on what was read before them. Other code reaches the
 * result through Records, which builds it once.
 */
#include "state/Content.h"

#include <fmt/format.h>

#include <algorithm>

#include "state/loading/HomeReader.h"
#include "state/loading/RecordReader.h"
#include "state/loading/WorldReader.h"

namespace halcyon {
namespace {

// The rules know the stats by id and by position, so the file may only dress them.
RecordList<Stat> ReadStats(RecordReader& reader, const TomlValue& list, std::span<const std::string_view> ids) {
  RecordList<Stat> stats;
  for (const TomlValue& table : list.List()) {
    Stat& stat = reader.Add(stats, table);
    stat.Icon = reader.Picture(table["Icon"]);
    stat.LowResolutionIcon = reader.Picture(table["LowResolutionIcon"]);
    stat.ProgressColor = ReadColor(table["ProgressColor"]);
  }
  // Compares number, order and spelling at once: a stat that is missing, added or swapped with
  // another fails.
  if (!std::ranges::equal(stats, ids, {}, &Stat::Id))
    list.Fail(fmt::format("the ids must be {}", fmt::join(ids, ", ")));
  return stats;
}

Languages ReadLanguages(const RecordReader& reader, const TomlValue& list) {
  Languages languages;
  for (const TomlValue& table : list.List()) {
    languages.Items.push_back({table["Code"].Text(), table["Language"].Int(), reader.Picture(table["Flag"])});
  }
  // Catches both a list without English and one that names it twice.
  if (std::ranges::count(languages.Items, DeviceLanguage::English, &LanguageItem::Language) != 1) {
    list.Fail("English must be listed, once");
  }
  return languages;
}

RecordList<Paradigm> ReadParadigms(RecordReader& reader, const TomlValue& list) {
  RecordList<Paradigm> paradigms;
  for (const TomlValue& table : list.List()) {
    Paradigm& paradigm = reader.Add(paradigms, table);
    paradigm.Icon = reader.Picture(table["Icon"]);
    paradigm.Background = reader.Picture(table["Background"]);
    for (const TomlValue& text : table.Each("Effects")) {
      paradigm.Effects.push_back(ReadEffect(text));
      // Its text is shown before there is a city to scale it.
      if (!paradigm.Effects.back().SourceId.empty()) text.Fail("a paradigm's effect cannot name a building");
    }
  }
  return paradigms;
}

}  // namespace

Content::Content(const std::filesystem::path& dataFolder) {
  // The reader is given _records, which belongs to this object and so lasts after the reader is
  // gone.
  RecordReader reader(dataFolder, _records);
  const auto readFile = [&](std::string_view name, auto read) {
    const TomlValue file = TomlValue::Load(reader.RecordsFolder() / name);
    read(file);
    // Comes after the reading, when it is settled which fields are in use; the rest are then
    // refused.
    file.RejectUnknownFields();
  };

  readFile("stats.toml", [&](const TomlValue& file) {
    Stats = ReadStats(reader, file["Stat"], StatIds::All);
    Specialists = ReadStats(reader, file["Specialist"], StatIds::Specialists);
  });
  readFile("languages.toml", [&](const TomlValue& file) { Languages = ReadLanguages(reader, file["Language"]); });
  readFile("paradigms.toml", [&](const TomlValue& file) { Paradigms = ReadParadigms(reader, file["Paradigm"]); });
  readFile("landscapes.toml",
           [&](const TomlValue& file) { Landscapes = ReadLandscapes(reader, *this, file["Landscape"]); });

  // Made ahead of the homes because they need the position of Byzantium from it. Its records are
  // read further down, after the homes.
  WorldReader world(reader, *this, "world");
  readFile("homes.toml", [&](const TomlValue& file) {
    for (const TomlValue& table : file["Home"].List()) {
      GameModel& home = reader.Add(Homes, table);
      // Set before HomeReader runs, as it comes from the map and not from the home's own table.
      home.BizantiaPos = world.Byzantium();
      HomeReader(reader, *this, home).Read(table);
    }
  });
  Greece = WorldReader(reader, *this, "greece").Read();
  World = world.Read();
}

const Content& Records() {
  // Built on the first call, and by one thread even if several ask at once. If the constructor
  // throws, the next call tries again.
  static const Content content;
  return content;
}

}  // namespace halcyon
