/*
 * Looks up sounds and tracks by number and plays them through one mixer. Effects go to one-shot
 * sources, while music and ambience go to two TrackPlayers that fade between tracks. The volumes
 * live in the preferences as whole numbers and reach the mixer as decibels through the Apply
 * methods. Initialize comes before any playing, since LoadSounds fills the maps in which requests
 * are looked up.
 */
#include "services/SoundSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "state/GameEvent.h"
#include "state/GameState.h"

namespace halcyon {
namespace {

constexpr char MusicVolumeKey[] = "MusicVolume";
constexpr char SoundVolumeKey[] = "SoundVolume";
constexpr int DefaultVolume = 50;
constexpr int FullVolume = 100;
constexpr float VolumeStep = 0.01f;
// Keeps log10 away from zero, where it has no finite value. Its own log10 is -4, so the volume
// curve ends four decades below full.
constexpr float FaintestAmplitude = 0.0001f;
constexpr float SilentDecibels = -80;

constexpr double EffectThrottleSeconds = 0.1;
constexpr float TrackFadeSeconds = 1;
constexpr float HushSeconds = 0.3f;
constexpr float UnhushSeconds = 2;

// Clamping happens on reading, so a number out of range, whether set by a caller or found in the
// preferences, still gives a volume from 0 to 100.
int ReadVolume(const char* key) { return std::clamp(Preferences::GetInt(key, DefaultVolume), 0, FullVolume); }

void StoreVolume(const char* key, int volume) {
  Preferences::SetInt(key, volume);
  Preferences::Save();
}

Music GetCityMusic(CityType type) {
  if (type == CityType::War) return Music::Sparta;
  return type == CityType::Trade ? Music::Corinth : Music::Athens;
}

Music GetCityAmbient(CityType type) {
  if (type == CityType::War) return Music::SpartaAmbient;
  return type == CityType::Trade ? Music::CorinthAmbient : Music::AthensAmbient;
}

template <typename Id>
const SoundItem* Find(const std::map<Id, SoundItem>& items, Id id) {
  if (const auto found = items.find(id); found != items.end()) return &found->second;
  const char* kind = std::same_as<Id, Music> ? "track" : "effect";
  Log::Warning(fmt::format("The sound table has no {} {}", kind, static_cast<int>(id)));
  return nullptr;
}

}  // namespace

SoundSystem::SoundSystem(SoundData soundData) : _soundData(std::move(soundData)) {}

void SoundSystem::Initialize() {
  GameSystem::Add(*this);
  LoadSounds();
  // A fade left over from the menu would go on lowering the ambient volume that ApplyMusicVolume
  // is about to set.
  _ambientFade.StopAll();
  ApplyMusicVolume();
  ApplySoundVolume();
}

void SoundSystem::LoadSounds() {
  // Events are remembered by address, so the set must not outlive the game whose events it holds.
  _playedEvents.clear();
  _effects.clear();
  _music.clear();
  for (const SoundItem& item : _soundData.Items) {
    (item.Music ? _music[static_cast<Music>(item.Id)] : _effects[static_cast<SoundEffect>(item.Id)]) = item;
  }
}

void SoundSystem::ReloadSounds() {
  _soundData = SoundData::Read();
  LoadSounds();
  // Stopping forgets the old clips and sets the track volume to zero. While Enabled is false,
  // PlayGameMusic then starts nothing in their place.
  _background.Stop();
  _ambient.Stop();
  PlayGameMusic();
}

int SoundSystem::MusicVolume() const { return ReadVolume(MusicVolumeKey); }
int SoundSystem::SoundVolume() const { return ReadVolume(SoundVolumeKey); }
float SoundSystem::SourceMusicVolume() const { return static_cast<float>(MusicVolume()) * VolumeStep; }
float SoundSystem::SourceSoundVolume() const { return static_cast<float>(SoundVolume()) * VolumeStep; }

void SoundSystem::SetMusicVolume(int volume) {
  StoreVolume(MusicVolumeKey, volume);
  ApplyMusicVolume();
}

void SoundSystem::SetSoundVolume(int volume) {
  StoreVolume(SoundVolumeKey, volume);
  ApplySoundVolume();
}

void SoundSystem::ApplyMusicVolume() {
  const float decibels = NormalizedToDbValue(SourceMusicVolume());
  _masterMixer.SetVolume(MixerMusicVolume, decibels);
  _masterMixer.SetVolume(MixerAmbientVolume, decibels);
}

void SoundSystem::ApplySoundVolume() {
  _masterMixer.SetVolume(MixerSoundVolume, NormalizedToDbValue(SourceSoundVolume()));
}

float SoundSystem::NormalizedToDbValue(float normalizedValue) {
  // A value of 1 gives 0 decibels, and 0.1 lies one DecibelsPerDecade below it.
  return AudioMixer::DecibelsPerDecade * std::log10(std::max(normalizedValue, FaintestAmplitude));
}

void SoundSystem::PlaySound(SoundEffect index, AudioSource& source) {
  // Time and listeners come before the checks, so an effect that is missing from the table or
  // disabled still counts for the throttle.
  _lastEffectPlayed = FrameClock::Time();
  _effectAsked.Notify(index);
  const SoundItem* item = Find(_effects, index);
  if (item && Enabled) source.PlayOneShot(*item->Clip, item->Volume);
}

void SoundSystem::PlaySoundThrottleCheck(SoundEffect index) {
  // After an effect at 5.00 seconds, a request at 5.05 is dropped and one at 5.20 plays. Before
  // the first effect the time is unset and nothing is held back.
  if (!_lastEffectPlayed || FrameClock::Time() - *_lastEffectPlayed >= EffectThrottleSeconds) PlaySound(index);
}

void SoundSystem::PlaySoundAndMuteMusic(SoundEffect index) {
  _effectAsked.Notify(index);
  const SoundItem* item = Find(_effects, index);
  if (item && Enabled) _effectOverMusic.Restart(PlayClipAndFadeMusic(*item));
}

// Takes the item by value: the coroutine keeps its own copy across the waits, while LoadSounds may
// clear the map that it came from. With a clip of 4 seconds the whole course lasts about 6.3.
Routine SoundSystem::PlayClipAndFadeMusic(SoundItem item) {
  co_await _background.Hush(HushSeconds);
  _effectsSource.PlayOneShot(*item.Clip, item.Volume);
  co_await Seconds(item.Clip->Length());
  co_await _background.Unhush(UnhushSeconds);
}

void SoundSystem::PlayBattleSound() {
  PlaySound(Random::Decoration().Value() > 0.5f ? SoundEffect::Battle : SoundEffect::Battle2);
}

void SoundSystem::PlayEventSound(const GameEvent& gameEvent) {
  // The insertion is also the test for a repeat. Events of type None leave before it and are not
  // remembered.
  if (gameEvent.EventType == EventType::None || !_playedEvents.insert(&gameEvent).second) return;
  PlayEventSound(gameEvent.EventType);
  // Goes to a source of its own, apart from the event's sound that has just been started.
  if (gameEvent.EventComplete) PlaySoundEventComplete();
}

void SoundSystem::PlayEventSound(EventType type) {
  switch (type) {
    case EventType::Neutral: return PlaySound(SoundEffect::EventNeutral, _eventsSource);
    case EventType::Positive: return PlaySound(SoundEffect::EventPositive, _eventsSource);
    case EventType::Negative: return PlaySound(SoundEffect::EventNegative, _eventsSource);
    case EventType::Trial: return PlaySound(SoundEffect::EventTrial, _eventsSource);
    case EventType::None: return;
  }
}

float SoundSystem::GetSoundLength(SoundEffect sound) const {
  const SoundItem* item = Find(_effects, sound);
  return item ? item->Clip->Length() : 0;
}

void SoundSystem::PlayMusic(Music index, TrackPlayer& player) {
  const SoundItem* item = Find(_music, index);
  // With no such track, or while disabled, the player keeps whatever it is playing.
  if (item && Enabled) player.SwitchWithFade(item->Clip, item->Volume, TrackFadeSeconds);
}

void SoundSystem::PlayMenuMusic() {
  PlayMusic(Music::Menu, _background);
  _ambientFade.Restart(SilenceAmbient());
}

Routine SoundSystem::SilenceAmbient() {
  // Starts from the mixer's present value, so the fade has no jump at its beginning. It leaves the
  // ambient volume at the silent end; ApplyMusicVolume, through Initialize or the slider, raises
  // it again.
  co_await Tween(_masterMixer.GetVolume(MixerAmbientVolume), SilentDecibels, TrackFadeSeconds, Ease::InOutSine,
                 [this](float decibels) { _masterMixer.SetVolume(MixerAmbientVolume, decibels); });
  // Or the menu's music slider would bring the city's birds back.
  _ambient.Stop();
}

void SoundSystem::PlayGameMusic() {
  PlayMusic(GetCityMusic(Home().CityType), _background);
  PlayMusic(GetCityAmbient(Home().CityType), _ambient);
}

Subscription SoundSystem::OnEffect(std::function<void(SoundEffect)> listener) {
  return _effectAsked.Subscribe(std::move(listener));
}

}  // namespace halcyon
