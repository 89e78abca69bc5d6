#pragma once

#include <deque>
#include <map>

#include "state/Content.h"
#include "state/loading/RecordReader.h"

namespace halcyon {

// What an effect names must exist in this city.
void CheckEffect(const GameModel& home, const Effect& effect, const TomlValue& place);

// Reads one home city: its entry in homes.toml, its districts, its two trees and its map.
class HomeReader {
 public:
  // The content must already have its stats and paradigms.
  HomeReader(RecordReader& reader, const Content& content, GameModel& home)
      : _reader(reader), _content(content), _home(home) {}

  void Read(const TomlValue& table);

 private:
  using Tables = std::vector<const TomlValue*>;

  // A level of a tree, with the table that it came from.
  template <typename T>
  struct TreeLevel {
    T* Record;
    const TomlValue* Table;
  };
  template <typename T>
  using Tree = std::vector<TreeLevel<T>>;

  // HomeReader.cpp
  void ReadEmblems(const TomlValue& table);
  void ReadParadigms(const TomlValue& table);
  void ReadDistricts();
  Tables MergeTables(std::string_view fileName, std::string_view key);

  // Trees.cpp
  void ReadTrees();
  template <typename T, typename ReadOwnFields>
  Tree<T> ReadTree(RecordList<T>& records, const Tables& lines, ReadOwnFields readOwnFields);
  template <typename T>
  void ReadEffects(const Tree<T>& tree) const;

  // CityMap.cpp
  void ReadMap(const TomlValue& name);
  void ReadWorker(const TomlValue& table);

  RecordReader& _reader;
  const Content& _content;
  GameModel& _home;
  std::map<std::string, Location*> _districts;
  std::deque<TomlValue> _files;
};

}  // namespace halcyon
