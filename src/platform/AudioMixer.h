#pragma once

#include <map>
#include <string>

#include "platform/Broadcast.h"

namespace halcyon {

// Named volumes in decibels, each 0 until it is set. Every source plays through one of them.
class AudioMixer {
 public:
  // Ten times the amplitude is this much louder.
  static constexpr float DecibelsPerDecade = 20;

  float GetVolume(const std::string& parameter) const;
  void SetVolume(const std::string& parameter, float decibels);

 private:
  friend class AudioSource;

  float Gain(const std::string& parameter) const;

  std::map<std::string, float> _decibels;
  Broadcast<> _changed;
  int _channelsTaken = 0;
};

}  // namespace halcyon
