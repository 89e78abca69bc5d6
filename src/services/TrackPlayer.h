#pragma once

#include <memory>
#include <string>

#include "platform/AudioSource.h"
#include "platform/Routine.h"

namespace halcyon {

// Plays one looping track at a time and fades between them.
class TrackPlayer {
 public:
  TrackPlayer(AudioMixer& mixer, std::string parameter, AudioSource::Playback playback);

  const AudioSource& Source() const { return _source; }

  // Takes over from a switch that is still under way. The track already chosen plays on undisturbed.
  void SwitchWithFade(std::shared_ptr<const AudioClip> clip, float defaultVolume, float fadeDuration);
  void Stop();

  // A hush scales the track's own volume, so it cannot spoil a switch that overlaps it.
  Routine Hush(float seconds);
  Routine Unhush(float seconds);

 private:
  Routine Switch(float defaultVolume, float fadeDuration);
  Routine Fade(float& factor, float from, float to, float seconds);

  AudioSource _source;
  std::shared_ptr<const AudioClip> _chosen;
  float _trackVolume = 0;
  float _presence = 1;
  RoutineHost _switching;
};

}  // namespace halcyon
