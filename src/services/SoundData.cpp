/*
 * Builds the sound table from JSON: Read fetches the text from the data folder, and Parse turns
 * the elements of Items into SoundItems with their clips attached.
 */
#include "services/SoundData.h"

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Log.h"

namespace halcyon {
namespace {

const std::string TableFile = "SoundsData.json";

SoundItem ReadItem(const nlohmann::json& entry) {
  SoundItem item;
  entry.at("Id").get_to(item.Id);
  entry.at("FileName").get_to(item.FileName);
  entry.at("Volume").get_to(item.Volume);
  entry.at("Music").get_to(item.Music);
  // The flag picks the folder, so Music has to be read before this.
  item.Clip =
      std::make_shared<AudioClip>(GetFileLocation((item.Music ? "Music/" : "Sounds/") + item.FileName + ".wav"));
  return item;
}

}  // namespace

SoundData SoundData::Read() { return Parse(Files::Read(GetFileLocation(TableFile)).value_or("")); }

SoundData SoundData::Parse(std::string_view json) try {
  const auto table = nlohmann::json::parse(json);
  SoundData data;
  // One entry with a missing or mistyped field throws, and the catch below then drops the entries
  // read before it too.
  for (const auto& entry : table.at("Items")) data.Items.push_back(ReadItem(entry));
  return data;
} catch (const nlohmann::json::exception& error) {
  Log::Error("Cannot read " + TableFile + ": " + error.what());
  return {};
}

std::filesystem::path GetFileLocation(const std::filesystem::path& relativePath) {
  return Files::DataFolder() / relativePath;
}

}  // namespace halcyon
