/*
 * Turns the table of event classes and events.toml into one filled record per class. For each
 * class the constructor makes the object, stamps its name, and lets ReadEvent fill the common
 * fields; VisitTuning then offers the class's own fields to a TuningReader over the same table.
 * Faults in the content surface here, while loading, and not when an event first opens.
 */
#include "scenarios/EventRecords.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "state/EventPaintings.h"
#include "state/loading/RecordReader.h"

namespace halcyon {
namespace {

// A word's position becomes the enum value, so the order must follow EventType: "Trial" gives 3.
constexpr std::array<std::string_view, CountOf<EventType>> EventTypes{"Neutral", "Positive", "Negative", "Trial",
                                                                      "None"};

// Sets the fields of a class that its record names.
class TuningReader final : public ITuning {
 public:
  explicit TuningReader(const TomlValue& table) : _table(table) {}

  void operator()(std::string_view name, int& field) override {
    // A field that the record does not name keeps the default its class gave it.
    if (const TomlValue* value = _table.Find(name)) field = value->Int();
  }
  void operator()(std::string_view name, float& field) override {
    if (const TomlValue* value = _table.Find(name)) field = value->Float();
  }
  void operator()(std::string_view name, bool& field) override {
    if (const TomlValue* value = _table.Find(name)) field = value->Bool();
  }

 private:
  const TomlValue& _table;
};

// The cities that a player can lead, each of which has its own painting of a victory.
std::vector<std::string> ReadHomeIds(const RecordReader& reader) {
  const TomlValue file = TomlValue::Load(reader.RecordsFolder() / "homes.toml");
  std::vector<std::string> ids;
  for (const TomlValue& home : file["Home"].List()) ids.push_back(home["Id"].Text());
  return ids;
}

Sprite ReadPainting(const TomlValue& value, const RecordReader& reader, std::span<const std::string> homes) {
  Sprite painting{value.Text()};
  // Such a painting stands for one picture per home city, so each is looked up now; otherwise a
  // missing one would show only to players of that city.
  if (!IsPaintedForEachHome(painting)) return reader.Picture(value);
  for (const std::string& home : homes) {
    const Sprite seen = PaintingForHome(painting, home);
    if (!seen.FindFile(reader.DataFolder())) value.Fail("there is no picture '" + seen.Name + "'");
  }
  return painting;
}

void ReadEvent(GameEvent& record, const TomlValue& table, const RecordReader& reader,
               std::span<const std::string> homes) {
  record.Id = table["Id"].Text();
  record.Icon = reader.Picture(table["Icon"]);
  record.Background = reader.Picture(table["Background"]);
  record.Painting = ReadPainting(table["Painting"], reader, homes);
  if (const TomlValue* duration = table.Find("Duration")) record.Duration = duration->Int();
  if (const TomlValue* battle = table.Find("IsBattleEvent")) record.IsBattleEvent = battle->Bool();
  if (const TomlValue* type = table.Find("EventType")) {
    record.EventType = static_cast<EventType>(ReadChoice(*type, EventTypes));
  }
  if (const TomlValue* complete = table.Find("EventComplete")) record.EventComplete = complete->Bool();
  TuningReader tuning(table);
  record.VisitTuning(tuning);
}

}  // namespace

EventRecords::EventRecords(const std::filesystem::path& dataFolder, std::span<const EventClass> classes) {
  RecordReader::Store unused;
  const RecordReader reader(dataFolder, unused);
  const TomlValue file = TomlValue::Load(reader.RecordsFolder() / "events.toml");
  const std::vector<std::string> homes = ReadHomeIds(reader);
  for (const EventClass& eventClass : classes) {
    const TomlValue& table = file[eventClass.Name];
    std::unique_ptr<GameEvent> record = eventClass.Make();
    record->Name = eventClass.Name;
    ReadEvent(*record, table, reader, homes);
    // Checked before the record joins the list, or it would find itself.
    if (FindById(_list, record->Id)) table["Id"].Fail("another event has the Id '" + record->Id + "'");
    // The list borrows what _records owns. The pointer is taken before the move empties the
    // unique_ptr, and stays good when the vector grows.
    _list.push_back(record.get());
    _records.push_back(std::move(record));
  }
  // Must follow the loop, once every class has read its fields.
  file.RejectUnknownFields();
}

const EventRecords& Events() {
  static const EventRecords records;
  return records;
}

}  // namespace halcyon
