#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>

#include "core/GameSystem.h"
#include "services/SoundData.h"
#include "services/TrackPlayer.h"

namespace halcyon {

class GameEvent;
enum class EventType;

// Music, the city's ambience, sound effects and the player's two volumes. It is heard while an AudioDevice lives.
class SoundSystem final : public GameSystem {
 public:
  static constexpr char MixerMusicVolume[] = "MusicVolume";
  static constexpr char MixerAmbientVolume[] = "AmbientVolume";
  static constexpr char MixerSoundVolume[] = "SoundVolume";

  explicit SoundSystem(SoundData soundData = SoundData::Read());

  // At start-up, and again at the start of every game.
  void Initialize() override;
  void LoadSounds();
  // Reads the sound table again and restarts the home city's music.
  void ReloadSounds();

  // From 0 to 100. A change is saved at once.
  int MusicVolume() const;
  void SetMusicVolume(int volume);
  int SoundVolume() const;
  void SetSoundVolume(int volume);
  // From 0 to 1.
  float SourceMusicVolume() const;
  float SourceSoundVolume() const;
  static float NormalizedToDbValue(float normalizedValue);

  void PlaySound(SoundEffect index) { PlaySound(index, _effectsSource); }
  // Keeps quiet on the heels of any other effect.
  void PlaySoundThrottleCheck(SoundEffect index);
  void PlaySoundAndMuteMusic(SoundEffect index);
  void PlayBattleSound();
  // Each event sounds once a game.
  void PlayEventSound(const GameEvent& gameEvent);
  void PlayEventSound(EventType type);
  void PlaySoundEventComplete() { PlaySound(SoundEffect::EventComplete, _eventsSource2); }
  // In seconds.
  float GetSoundLength(SoundEffect sound) const;

  void PlayMenuMusic();
  void PlayGameMusic();

  // Tells of every effect that is asked for, whether or not it can be heard.
  [[nodiscard]] Subscription OnEffect(std::function<void(SoundEffect)> listener);
  const AudioMixer& Mixer() const { return _masterMixer; }
  const AudioSource& Background() const { return _background.Source(); }
  const AudioSource& Ambient() const { return _ambient.Source(); }

  // Nothing plays until the main menu has set this.
  bool Enabled = false;

 private:
  void ApplyMusicVolume();
  void ApplySoundVolume();
  void PlaySound(SoundEffect index, AudioSource& source);
  void PlayMusic(Music index, TrackPlayer& player);
  Routine PlayClipAndFadeMusic(SoundItem item);
  Routine SilenceAmbient();

  SoundData _soundData;
  std::map<Music, SoundItem> _music;
  std::map<SoundEffect, SoundItem> _effects;

  AudioMixer _masterMixer;
  TrackPlayer _background{_masterMixer, MixerMusicVolume, AudioSource::Playback::Streamed};
  TrackPlayer _ambient{_masterMixer, MixerAmbientVolume, AudioSource::Playback::Decoded};
  AudioSource _eventsSource{_masterMixer, MixerSoundVolume};
  AudioSource _eventsSource2{_masterMixer, MixerSoundVolume};
  AudioSource _effectsSource{_masterMixer, MixerSoundVolume};

  std::optional<double> _lastEffectPlayed;
  std::set<const GameEvent*> _playedEvents;
  Broadcast<SoundEffect> _effectAsked;
  RoutineHost _ambientFade;
  RoutineHost _effectOverMusic;
};

inline SoundSystem& Sounds() { return GameSystem::Require<SoundSystem>(); }

}  // namespace halcyon
