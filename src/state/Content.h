#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/Files.h"
#include "state/ContentError.h"
#include "state/HomeRecords.h"
#include "state/Languages.h"
#include "state/WorldRecords.h"

namespace halcyon {

// All the definition records. Look one up with FindById or FindByName: FindById(Records().Homes, "athens").
class Content {
 public:
  // Reads and checks the records of a data folder; throws ContentError at the first fault.
  explicit Content(const std::filesystem::path& dataFolder = Files::DataFolder());

  // In the order of StatIds.
  RecordList<Stat> Stats;
  RecordList<Stat> Specialists;
  halcyon::Languages Languages;
  RecordList<Paradigm> Paradigms;
  RecordList<GameModel> Homes;
  RecordList<Landscape> Landscapes;
  MapRecords Greece;
  MapRecords World;

  const MapRecords& Map(OpenedMap map) const { return map == OpenedMap::World ? World : Greece; }

 private:
  std::vector<std::shared_ptr<const void>> _records;
};

// The game's own records, read on first use.
const Content& Records();

}  // namespace halcyon
