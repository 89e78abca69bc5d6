#pragma once

#include <string>
#include <vector>

#include "platform/DeviceLanguage.h"
#include "platform/Sprite.h"

namespace halcyon {

struct LanguageItem {
  // Names its text table.
  std::string Code;
  // The device's number for it.
  int Language = DeviceLanguage::English;
  Sprite Flag;
};

struct Languages {
  // In the order of the language button. English is always among them.
  std::vector<LanguageItem> Items;
};

}  // namespace halcyon
