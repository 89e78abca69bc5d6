/*
 * Drives one audio source by timed fades. Switches move _trackVolume, hushes move _presence, and
 * Fade sends their product to the source at each step.
 */
#include "services/TrackPlayer.h"

#include "platform/Tween.h"

namespace halcyon {

TrackPlayer::TrackPlayer(AudioMixer& mixer, std::string parameter, AudioSource::Playback playback)
    : _source(mixer, std::move(parameter), playback) {}

void TrackPlayer::SwitchWithFade(std::shared_ptr<const AudioClip> clip, float defaultVolume, float fadeDuration) {
  if (clip == _chosen) return;
  // Set before the routine starts, because Switch reads it. A second request for the same clip
  // during the fade is then ignored.
  _chosen = std::move(clip);
  _switching.Restart(Switch(defaultVolume, fadeDuration));
}

void TrackPlayer::Stop() {
  // Comes first, or a switch under way could go on to play the clip that is reset below.
  _switching.StopAll();
  _source.Stop();
  _chosen.reset();
  _trackVolume = 0;
}

Routine TrackPlayer::Hush(float seconds) {
  co_await Fade(_presence, _presence, 0, seconds);
  _source.Pause();
}

Routine TrackPlayer::Unhush(float seconds) {
  _source.Resume();
  co_await Fade(_presence, 0, 1, seconds);
}

Routine TrackPlayer::Switch(float defaultVolume, float fadeDuration) {
  const float volume = _trackVolume;
  // A track that is called back while it fades out has only to swell again.
  if (_source.Clip() != _chosen.get()) {
    co_await Fade(_trackVolume, volume, 0, fadeDuration);
    _source.Play(_chosen);
  }
  co_await Fade(_trackVolume, volume, defaultVolume, fadeDuration);
}

// The tween writes through factor after this call has returned, so it must be a member. A track
// volume of 0.8 at half presence gives 0.4.
Routine TrackPlayer::Fade(float& factor, float from, float to, float seconds) {
  return Tween(from, to, seconds, Ease::InOutSine, [this, &factor](float value) {
    factor = value;
    _source.SetVolume(_trackVolume * _presence);
  });
}

}  // namespace halcyon
