#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Sprite.h"
#include "state/Effect.h"
#include "state/Enums.h"
#include "state/HomeRecords.h"
#include "state/Record.h"
#include "state/loading/TomlValue.h"

namespace halcyon {

// What the readers of all kinds of record share: the data folder, and the keeping of what they make.
class RecordReader {
 public:
  using Store = std::vector<std::shared_ptr<const void>>;

  RecordReader(std::filesystem::path dataFolder, Store& store) : _dataFolder(std::move(dataFolder)), _store(store) {}

  const std::filesystem::path& DataFolder() const { return _dataFolder; }
  std::filesystem::path RecordsFolder() const { return _dataFolder / "Records"; }

  // Appends a record to a list. Its name is its id, after "owner." if it has an owner.
  template <typename T>
  T& Add(RecordList<T>& list, const TomlValue& place, const std::string& id, const std::string& owner = {}) {
    if (FindById(list, id)) place.Fail("duplicate id '" + id + "'");
    const auto record = std::make_shared<T>();
    record->Id = id;
    record->Name = owner.empty() ? id : owner + "." + id;
    _store.push_back(record);
    list.push_back(record.get());
    return *record;
  }

  // The same, for a table with an Id.
  template <typename T>
  T& Add(RecordList<T>& list, const TomlValue& table) {
    return Add(list, table["Id"], table["Id"].Text());
  }

  // A picture that exists.
  Sprite Picture(const TomlValue& value, const std::string& suffix = {}) const;
  MapObject ReadMapObject(const TomlValue& table) const;

 private:
  std::filesystem::path _dataFolder;
  Store& _store;
};

template <typename T>
const T& ReadReference(const TomlValue& value, const RecordList<T>& records, const std::string& kind) {
  const T* record = FindById(records, value.Text());
  if (!record) value.Fail("there is no " + kind + " '" + value.Text() + "'");
  return *record;
}

// The position of a text among those allowed.
std::size_t ReadChoice(const TomlValue& value, std::span<const std::string_view> choices);
CityType ReadCityType(const TomlValue& value);
ConstructionGroup ReadConstructionGroup(const TomlValue& value);
StatModifierType ReadStatModifierType(const TomlValue& value);

Color ReadColor(const TomlValue& value);
Point ReadPoint(const TomlValue& value);
Effect ReadEffect(const TomlValue& value);

}  // namespace halcyon
