#include "platform/Sprite.h"

#include "platform/Files.h"

namespace halcyon {

std::optional<std::filesystem::path> Sprite::FindFile(const std::filesystem::path& dataFolder) const {
  // A name may come from a save, and must not lead out of the folder.
  if (Name.starts_with('/') || Name.find("..") != std::string::npos) return std::nullopt;
  for (const char* extension : {".png", ".jpg"}) {
    auto file = dataFolder / "Pictures" / (Name + extension);
    if (Files::Exists(file)) return file;
  }
  return std::nullopt;
}

}  // namespace halcyon
