#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Files.h"

namespace halcyon {

// A picture, by its name under the folder "Pictures", without extension: "banners/athens".
struct Sprite {
  std::string Name;

  // Nothing when there is no such picture.
  std::optional<std::filesystem::path> FindFile(const std::filesystem::path& dataFolder = Files::DataFolder()) const;

  bool operator==(const Sprite&) const = default;
};

}  // namespace halcyon
