#pragma once

#include <string>

namespace halcyon {

// Settings of the whole build.
class Config {
 public:
  // Touch behaviour: tooltips on a tap, no hover sounds, no window settings. Each flavour of the program defines it.
  static bool IsMobile();

  // Turns between autosaves. Setting it writes the preferences at once.
  static int Autosave();
  static void SetAutosave(int turns);

  // Addresses from settings.toml. One that isn't set there is empty.
  static std::string Website();
  // The store page of our other game.
  static std::string Vantrel();
  static std::string Support();
  static std::string Facebook();
  static std::string Twitter();
  static std::string Vk();
  static std::string Weibo();
  static std::string Discord();
  static std::string Youtube();
  // Where error reports go.
  static std::string ReportAddress();
};

}  // namespace halcyon
