/*
 * Builds a home city's technologies and buildings from merged lines of one or two levels, each
 * level becoming a record of its own. It works in passes: first all records, then the unlock links
 * between them, then their effects, because links and effects may name records that are read
 * later. The Tree that ReadTree returns keeps each writable record beside its table for those
 * later passes.
 */
#include <algorithm>

#include "state/loading/HomeReader.h"

namespace halcyon {
namespace {

constexpr std::size_t MaxLevels = 2;

// The id of a line's level: "crops_2".
std::string LevelId(const std::string& line, int level) { return line + "_" + std::to_string(level); }

// Like ReadReference, but the record may still be written to.
auto& Prerequisite(const TomlValue& id, const auto& tree, const std::string& kind) {
  const auto found = std::ranges::find_if(tree, [&](const auto& level) { return level.Record->Id == id.Text(); });
  if (found == tree.end()) id.Fail("there is no " + kind + " '" + id.Text() + "'");
  return *found->Record;
}

// The record is already in the list, so it must skip itself. Only equal levels are compared:
// crops_1 and crops_2 share a slot and a cell without clashing.
template <typename T>
void CheckPlaceIsFree(const T& record, const RecordList<T>& records, const TomlValue& line) {
  for (const T* other : records) {
    if (other == &record || other->Level != record.Level) continue;
    if (other->Slot == record.Slot) line.Fail("'" + other->Id + "' already has this slot");
    if (other->X == record.X && other->Y == record.Y) line.Fail("'" + other->Id + "' already stands in this cell");
  }
}

}  // namespace

void HomeReader::ReadTrees() {
  const auto techs = ReadTree(_home.Techs, MergeTables("techs.toml", "Tech"),
                              [&](Tech& tech, const TomlValue& line, const TomlValue& level) {
                                tech.Background = _reader.Picture(line["Background"]);
                                if (const TomlValue* required = level.Find("RequiredTechLevel"))
                                  tech.RequiredTechLevel = required->Int();
                              });
  const auto buildings = ReadTree(_home.Constructions, MergeTables("buildings.toml", "Building"),
                                  [](Construction& building, const TomlValue& line, const TomlValue&) {
                                    // Replaces the slot that ReadTree took from the line's
                                    // position. ReadTree calls this before CheckPlaceIsFree, which
                                    // therefore compares the slots given in the file.
                                    building.Cell = building.Slot = line["Slot"].Int();
                                    building.Group = ReadConstructionGroup(line["Group"]);
                                  });

  // The files say what a level needs; the rules ask what it unlocks.
  for (const auto& [tech, table] : techs) {
    // If b_1 needs a_1, then b_1 is added to the UnlockTeches of a_1. An id here names a level,
    // not a line.
    for (const TomlValue& id : table->Each("Needs")) Prerequisite(id, techs, "technology").UnlockTeches.push_back(tech);
  }
  for (const auto& [building, table] : buildings) {
    // A building may need a technology, another building, both or neither.
    if (const TomlValue* id = table->Find("NeedsTech")) {
      Prerequisite(*id, techs, "technology").UnlockConstructions.push_back(building);
    }
    if (const TomlValue* id = table->Find("NeedsBuilding")) {
      Prerequisite(*id, buildings, "building").UnlockConstructions.push_back(building);
    }
  }
  // Effects wait until the buildings exist, because a technology's effect may name one and
  // CheckEffect looks for it.
  ReadEffects(techs);
  ReadEffects(buildings);
}

template <typename T, typename ReadOwnFields>
HomeReader::Tree<T> HomeReader::ReadTree(RecordList<T>& records, const Tables& lines, ReadOwnFields readOwnFields) {
  Tree<T> tree;
  // Resolved after the loop, because From may name a line that comes later.
  std::vector<std::pair<T*, const TomlValue*>> connections;
  for (int position = 0; position < std::ssize(lines); ++position) {
    const TomlValue& line = *lines[position];
    const auto levels = line["Level"].List();
    if (levels.empty() || levels.size() > MaxLevels) line.Fail("a line has one level or two");

    for (int number = 1; const TomlValue& level : levels) {
      // A line "crops" with two levels gives crops_1 and crops_2, which share the line's icon,
      // slot and cell but have their own costs.
      T& record = _reader.Add(records, line, LevelId(line["Id"].Text(), number), _home.Id);
      record.Level = number++;
      record.Slot = position;
      record.Icon = _reader.Picture(line["Icon"]);
      record.X = line["X"].Int();
      record.Y = line["Y"].Int();
      record.Cost = level["Cost"].Int();
      readOwnFields(record, line, level);
      CheckPlaceIsFree(record, records, line);
      if (const TomlValue* from = line.Find("From")) connections.emplace_back(&record, from);
      tree.push_back({&record, &level});
    }
  }

  for (const auto& [record, from] : connections) {
    // Every line has a first level, so looking for that finds the line: From "crops" looks for
    // crops_1 and takes its slot.
    const T* origin = FindById(records, LevelId(from->Text(), 1));
    if (!origin) from->Fail("there is no line '" + from->Text() + "'");
    record->LineFromSlot = origin->Slot;
  }
  return tree;
}

template <typename T>
void HomeReader::ReadEffects(const Tree<T>& tree) const {
  for (const auto& [record, table] : tree) {
    for (const TomlValue& text : table->Each("Effects"))
      CheckEffect(_home, record->Effects.emplace_back(ReadEffect(text)), text);
  }
}

}  // namespace halcyon
