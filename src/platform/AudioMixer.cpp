/*
 * Keeps volumes by name and tells the subscribed sources of each change, upon which they work out
 * their levels anew from Gain.
 */
#include "platform/AudioMixer.h"

#include <cmath>

namespace halcyon {

float AudioMixer::GetVolume(const std::string& parameter) const {
  const auto found = _decibels.find(parameter);
  return found != _decibels.end() ? found->second : 0;
}

void AudioMixer::SetVolume(const std::string& parameter, float decibels) {
  _decibels[parameter] = decibels;
  _changed.Notify();
}

float AudioMixer::Gain(const std::string& parameter) const {
  // -20 dB gives 0.1, 0 dB gives 1 and 20 dB gives 10.
  return std::pow(10.0f, GetVolume(parameter) / DecibelsPerDecade);
}

}  // namespace halcyon
