#pragma once

#include <string>
#include <string_view>

#include "state/Content.h"
#include "state/loading/RecordReader.h"

namespace halcyon {

RecordList<Landscape> ReadLandscapes(RecordReader& reader, const Content& content, const TomlValue& list);

// Reads one of the two maps: its regions, its cities, and the scene that says where they lie.
class WorldReader {
 public:
  // The name is that of the map's folders.
  WorldReader(RecordReader& reader, const Content& content, std::string name);

  // The content must have its stats, landscapes and homes by now.
  MapRecords Read();
  Point Byzantium() const { return ReadPoint(_scene["Byzantium"]); }

 private:
  void ReadRegion(const TomlValue& table);
  void ReadCity(const TomlValue& table);
  const Stat* ReadGoods(const TomlValue& id) const;
  Effect ReadCityEffect(const TomlValue& text, const City& city) const;
  // The scene's entry for a record.
  const TomlValue& PlaceOf(std::string_view kind, const TomlValue& id) const;

  RecordReader& _reader;
  const Content& _content;
  std::string _name;
  TomlValue _scene;
  MapRecords _map;
};

}  // namespace halcyon
