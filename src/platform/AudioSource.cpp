/*
 * Turns one looping clip and up to eight overlapping one-shots into SDL_mixer calls. A loop runs
 * either as the device's single music stream or as decoded samples on the source's own channel,
 * and one-shots use the channels after it. The levels are set again whenever the source's or the
 * mixer's volume changes.
 */
#include "platform/AudioSource.h"

#include <SDL_mixer.h>

#include <cmath>

#include "platform/AudioDevice.h"

namespace halcyon {
namespace {

constexpr int Forever = -1;
constexpr int JustAsk = -1;

}  // namespace

// Claims a block of channels from the mixer: one for the loop, then eight for one-shots. The first
// source takes 0 to 8, so the second starts at 9. The mixer is held by reference and must outlive
// the source.
AudioSource::AudioSource(AudioMixer& mixer, std::string parameter, Playback playback)
    : _mixer(mixer),
      _parameter(std::move(parameter)),
      _playback(playback),
      _loopChannel(mixer._channelsTaken),
      _mixerChanges(mixer._changed.Subscribe([this] { ApplyVolume(); })) {
  mixer._channelsTaken = OneShotChannel(OneShotVoices);
}

void AudioSource::SetVolume(float volume) {
  _volume = volume;
  ApplyVolume();
}

void AudioSource::Play(std::shared_ptr<const AudioClip> clip) {
  Stop();
  _clip = std::move(clip);
  if (!AudioDevice::IsOpen()) return;

  // Before the start, so that the loop does not open at an old level.
  ApplyVolume();
  IsStreamed() ? StartStream() : StartDecoded();
}

void AudioSource::StartStream() {
  Mix_Music* stream = Mix_LoadMUS(_clip->File().c_str());
  if (!stream) return _clip->WarnUnreadable();
  _loop.reset(stream, Mix_FreeMusic);
  Mix_PlayMusic(stream, Forever);
}

void AudioSource::StartDecoded() {
  // Decoded afresh rather than kept in the clip, so that Stop frees the memory of a long loop.
  const AudioClip::Samples samples = _clip->Decode();
  if (!samples) return;
  _loop = samples;
  Mix_PlayChannel(_loopChannel, samples.get(), Forever);
}

void AudioSource::Pause() {
  _paused = true;
  if (_loop) IsStreamed() ? Mix_PauseMusic() : Mix_Pause(_loopChannel);
}

void AudioSource::Resume() {
  _paused = false;
  if (_loop) IsStreamed() ? Mix_ResumeMusic() : Mix_Resume(_loopChannel);
}

void AudioSource::Stop() {
  // SDL halts whatever it is asked to free.
  _loop.reset();
  _clip.reset();
  _paused = false;
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volume) {
  if (!AudioDevice::IsOpen()) return;
  Mix_Chunk* samples = clip.KeptSamples();
  if (!samples) return;

  AllocateChannels();
  const int voice = ChooseVoice();
  // Remembered so that ApplyVolume can rescale a one-shot that is still sounding.
  _voiceVolumes[voice] = volume;
  Mix_Volume(OneShotChannel(voice), Level(volume));
  Mix_PlayChannel(OneShotChannel(voice), samples, /*loops=*/0);
}

// The next silent voice. When all are sounding, they give way in turn.
int AudioSource::ChooseVoice() {
  // One try more than there are voices: if all sound and the last was 3, the ninth try lands on 4,
  // whereas eight would end on 3 each time.
  for (int tried = 0; tried <= OneShotVoices; ++tried) {
    _lastVoice = (_lastVoice + 1) % OneShotVoices;
    if (!Mix_Playing(OneShotChannel(_lastVoice))) break;
  }
  return _lastVoice;
}

void AudioSource::AllocateChannels() const {
  // Channels are only ever added, since shrinking the number would cut off other sources.
  if (Mix_AllocateChannels(JustAsk) < _mixer._channelsTaken) Mix_AllocateChannels(_mixer._channelsTaken);
}

int AudioSource::Level(float volume) const {
  // A one-shot at 0.5 from a source at 1, with the mixer at -20 dB, gets 0.5 * 1 * 0.1 * 128 =
  // 6.4, rounded to 6.
  return static_cast<int>(std::lround(volume * _volume * _mixer.Gain(_parameter) * MIX_MAX_VOLUME));
}

void AudioSource::ApplyVolume() const {
  if (!AudioDevice::IsOpen()) return;

  AllocateChannels();
  IsStreamed() ? Mix_VolumeMusic(Level(1)) : Mix_Volume(_loopChannel, Level(1));
  for (int voice = 0; voice < OneShotVoices; ++voice) Mix_Volume(OneShotChannel(voice), Level(_voiceVolumes[voice]));
}

}  // namespace halcyon
