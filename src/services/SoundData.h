#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AudioClip.h"

namespace halcyon {

// The sound table knows both of these by their numbers.
enum class SoundEffect {
  Battle,
  Battle2,
  Building,
  Cheering,
  ButtonClick,
  ButtonClickOff,
  ButtonClickOn,
  EarthQuake,
  EndTurn,
  EventComplete,
  EventNegative,
  EventNeutral,
  EventPopup,
  EventPositive,
  EventTrial,
  MouseOn,
  OrderExploreWhoosh,
  Scroll,
  Splash,
  UIBuild,
  UIChange,
  UIDiplomacy,
  UISettle,
  UITech,
};

enum class Music { AthensAmbient, SpartaAmbient, CorinthAmbient, Game, Athens, Sparta, Corinth, Menu };

struct SoundItem {
  int Id = 0;
  std::string FileName;
  float Volume = 1;
  // A music or ambient track rather than an effect.
  bool Music = false;
  std::shared_ptr<const AudioClip> Clip;
};

struct SoundData {
  // The game's own table. One that cannot be read logs an error and is empty.
  static SoundData Read();
  static SoundData Parse(std::string_view json);

  std::vector<SoundItem> Items;
};

std::filesystem::path GetFileLocation(const std::filesystem::path& relativePath);

}  // namespace halcyon
