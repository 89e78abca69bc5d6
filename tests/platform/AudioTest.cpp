/*
 * Plays small WAV files through the audio classes and reads the mixed samples just before they
 * leave for the sound card. A clip holds one steady level, so a sample heard is the sum of the
 * levels playing, scaled by the volumes of source and group. The other tests cover a missing file
 * and a missing sound card, where calls must still go through.
 */
#include <SDL_mixer.h>

#include <future>

#include "platform/AudioDevice.h"
#include "platform/AudioSource.h"
#include "platform/Files.h"
#include "support/SandboxTest.h"

namespace halcyon {
namespace {

class AudioTest : public SandboxTest {
 protected:
  // Ten milliseconds are shorter than a buffer, so a clip of that length is heard only if it loops.
  static constexpr float Blip = 0.01f;

  // A mono WAV file whose every sample is `level`.
  std::shared_ptr<AudioClip> Steady(std::int16_t level, float seconds) {
    constexpr std::uint32_t Rate = 44'100;
    const auto count = static_cast<std::uint32_t>(Rate * seconds);
    // Joins the raw memory of its arguments, so their types decide the width of a header field:
    // four bytes for an int, two for a short. The byte order is the machine's own, and WAV wants
    // little-endian.
    const auto bytes = [](auto... numbers) {
      return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
    };
    // The first size counts the file without its first 8 bytes: 44 bytes of header less 8 make 36,
    // plus two bytes a sample. Ten seconds are 441,000 samples, or 882,000 bytes of data.
    std::string wav = "RIFF" + bytes(36 + 2 * count) + "WAVEfmt " +
                      bytes(16, short{1}, short{1}, Rate, 2 * Rate, short{2}, short{16}) + "data" + bytes(2 * count);
    for (std::uint32_t i = 0; i < count; ++i) wav += bytes(level);

    // The level names the file, so a second clip of the same level in one test replaces the first
    // one's file.
    const auto file = _home / (std::to_string(level) + ".wav");
    EXPECT_FALSE(Files::WriteAtomically(file, wav));
    return std::make_shared<AudioClip>(file);
  }

  // The last sample of the next buffer that goes to the sound card.
  static int Listen() {
    struct Ear {
      std::promise<int> Sample;
      bool Heard = false;
    } ear;
    auto sample = ear.Sample.get_future();
    // The hook runs on the audio thread, hence the promise that carries the sample back to the
    // test.
    Mix_SetPostMix(
        [](void* listener, Uint8* mixed, int size) {
          Ear& ear = *static_cast<Ear*>(listener);
          // The hook may be called again before it is removed, and setting a promise twice throws,
          // so later buffers are passed over.
          if (!std::exchange(ear.Heard, true)) ear.Sample.set_value(reinterpret_cast<std::int16_t*>(mixed + size)[-1]);
        },
        &ear);
    sample.wait();
    // The hook holds a pointer to `ear` and must be gone before that leaves scope.
    Mix_SetPostMix(nullptr, nullptr);
    return sample.get();
  }
};

TEST_F(AudioTest, LoopsAndOneShotsAreMixedAtTheirVolumes) {
  // In decibels: 10 to the power of -6.0206 / 20 is one half.
  constexpr float Half = -6.0206f;
  constexpr int Rounding = 4;
  const AudioDevice device;
  ASSERT_TRUE(device.IsOpen());
  AudioMixer mixer;
  AudioSource music(mixer, "Music", AudioSource::Playback::Streamed);
  AudioSource ambient(mixer, "Music");
  AudioSource effects(mixer, "Sound");

  music.SetVolume(0.5f);
  music.Play(Steady(8000, Blip));
  ambient.Play(Steady(600, Blip));
  EXPECT_NEAR(Listen(), 4000 + 600, Rounding);
  // Both looping sources belong to this group, so both are halved: 4000 to 2000 and 600 to 300.
  mixer.SetVolume("Music", Half);
  EXPECT_NEAR(Listen(), 2000 + 300, Rounding);
  music.Pause();
  EXPECT_NEAR(Listen(), 300, Rounding);
  music.Resume();
  ambient.Stop();
  EXPECT_NEAR(Listen(), 2000, Rounding);
  music.Pause();
  // A new clip plays at once although the source was paused. Its level is 400 × 0.5 × 0.5 = 100,
  // from the source's and the group's volume.
  music.Play(Steady(400, Blip));
  EXPECT_NEAR(Listen(), 100, Rounding);
  music.Stop();

  // Long enough to be still sounding at each Listen below. The two shots overlap as 1000 + 500.
  const auto shot = Steady(1000, 10);
  effects.PlayOneShot(*shot, 1);
  effects.PlayOneShot(*shot, 0.5f);
  EXPECT_NEAR(Listen(), 1500, Rounding);
  // At -80 decibels a ten-thousandth is left: 1500 falls to 0.15, which is no sample at all.
  mixer.SetVolume("Sound", -80);
  EXPECT_EQ(Listen(), 0);
}

TEST_F(AudioTest, AMissingFileIsSilentWithAWarning) {
  const AudioDevice device;
  AudioMixer mixer;
  for (const auto playback : {AudioSource::Playback::Streamed, AudioSource::Playback::Decoded}) {
    AudioSource source(mixer, "Music", playback);
    source.Play(std::make_shared<AudioClip>(_home / "lost.wav"));
    // Pausing a source whose file could not be opened must do no harm either.
    source.Pause();
    EXPECT_TRUE(TakeLog(LogType::Warning, "lost.wav"));
  }
}

TEST_F(AudioTest, WithoutASoundCardEverythingGoesOn) {
  setenv("SDL_AUDIODRIVER", "none", /*replace=*/1);
  const AudioDevice device;
  // The driver is read when the device opens, so the dummy one is put back at once for the tests
  // that follow.
  setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/1);
  EXPECT_TRUE(TakeLog(LogType::Info, "No sound"));

  AudioMixer mixer;
  AudioSource source(mixer, "Music");
  const auto clip = Steady(1000, 0.5f);
  source.Play(clip);
  source.PlayOneShot(*clip, 1);
  // The source counts as playing, and the clip knows its length, without a device to play on.
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
}

}  // namespace
}  // namespace halcyon
