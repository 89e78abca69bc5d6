#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"

namespace halcyon {

// Loops one clip and plays one-shots on top of it. It keeps its state whether or not anything can be heard.
class AudioSource {
 public:
  // The device has a single stream, for the source with the longest clips.
  enum class Playback { Decoded, Streamed };

  AudioSource(AudioMixer& mixer, std::string parameter, Playback playback = Playback::Decoded);
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // From 0 to 1.
  float Volume() const { return _volume; }
  void SetVolume(float volume);

  // Loops the clip from its start, in place of the earlier one.
  void Play(std::shared_ptr<const AudioClip> clip);
  void Pause();
  void Resume();
  // Also lets go of the clip and its memory.
  void Stop();
  const AudioClip* Clip() const { return _clip.get(); }
  bool IsPlaying() const { return _clip && !_paused; }

  // The sound ends early if the clip dies.
  void PlayOneShot(const AudioClip& clip, float volume);

 private:
  static constexpr int OneShotVoices = 8;

  int OneShotChannel(int voice) const { return _loopChannel + 1 + voice; }
  bool IsStreamed() const { return _playback == Playback::Streamed; }
  void StartStream();
  void StartDecoded();
  int ChooseVoice();
  void AllocateChannels() const;
  int Level(float volume) const;
  void ApplyVolume() const;

  AudioMixer& _mixer;
  std::string _parameter;
  Playback _playback;
  int _loopChannel;
  float _volume = 1;
  bool _paused = false;
  std::shared_ptr<const AudioClip> _clip;
  // The stream or the samples being looped; nothing while there is nothing to hear.
  std::shared_ptr<void> _loop;
  std::array<float, OneShotVoices> _voiceVolumes{};
  int _lastVoice = 0;
  Subscription _mixerChanges;
};

}  // namespace halcyon
