#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <ranges>
#include <vector>

#include "services/SoundData.h"

namespace halcyon {
namespace {

// The ear sums a short sound over about a tenth of a second; music is heard by its loudest phrase.
constexpr float EffectStretch = 0.1f;
constexpr float MusicStretch = 3;

// A shipped file as its table volume plays it: the RMS of its loudest stretch in decibels, and its length.
struct Hearing {
  float Decibels = 0;
  float Seconds = 0;
};

Hearing Hear(const SoundItem& item, float stretchSeconds) {
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV(item.Clip->File().c_str(), &format, &bytes, &size)) {
    ADD_FAILURE() << item.FileName << ": " << SDL_GetError();
    return {};
  }
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
  EXPECT_EQ(format.format, AUDIO_S16LSB) << item.FileName;

  const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
  const std::size_t frames = size / sizeof(std::int16_t) / format.channels;
  std::vector<double> energy(frames + 1);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    double mono = 0;
    for (int channel = 0; channel < format.channels; ++channel) mono += samples[frame * format.channels + channel];
    mono /= format.channels * -static_cast<double>(std::numeric_limits<std::int16_t>::min());
    energy[frame + 1] = energy[frame] + mono * mono;
  }
  const auto stretch = static_cast<std::size_t>(std::lround(stretchSeconds * static_cast<float>(format.freq)));
  // A sound shorter than the stretch is heard with the silence after it.
  double loudest = frames < stretch ? energy.back() : 0;
  for (std::size_t end = stretch; end <= frames; ++end)
    loudest = std::max(loudest, energy[end] - energy[end - stretch]);
  return {20 * std::log10(item.Volume * static_cast<float>(std::sqrt(loudest / static_cast<double>(stretch)))),
          static_cast<float>(frames) / static_cast<float>(format.freq)};
}

template <typename Id>
std::map<Id, Hearing> HearAll(bool music, float stretchSeconds) {
  std::map<Id, Hearing> heard;
  for (const SoundItem& item : SoundData::Read().Items) {
    if (item.Music == music) heard[static_cast<Id>(item.Id)] = Hear(item, stretchSeconds);
  }
  return heard;
}

TEST(ShippedSounds, TheControlsTickSoftlyAndBriefly) {
  // Each is heard hundreds of times in a game, so far under any other effect: 12 dB is less than half as loud.
  constexpr float Margin = 12;
  const std::map<SoundEffect, float> longest = {{SoundEffect::ButtonClickOn, 0.04f},
                                                {SoundEffect::ButtonClickOff, 0.04f},
                                                {SoundEffect::ButtonClick, 0.04f},
                                                {SoundEffect::MouseOn, 0.04f},
                                                {SoundEffect::Scroll, 0.08f}};
  const auto heard = HearAll<SoundEffect>(false, EffectStretch);
  float softestOther = std::numeric_limits<float>::max();
  for (const auto& [effect, hearing] : heard) {
    if (!longest.contains(effect)) softestOther = std::min(softestOther, hearing.Decibels);
  }
  ASSERT_LT(softestOther, 0);

  for (const auto& [effect, seconds] : longest) {
    const Hearing& tick = heard.at(effect);
    EXPECT_LE(tick.Seconds, seconds) << static_cast<int>(effect);
    EXPECT_LE(tick.Decibels, softestOther - Margin) << static_cast<int>(effect);
  }
}

TEST(ShippedSounds, ThePiecesAreEquallyLoudAndTheAmbienceLiesUnderThem) {
  // A change of level smaller than a decibel passes unnoticed; the ambience is to be heard under the music.
  constexpr float PieceSpread = 1;
  constexpr float AmbienceUnder = 6;
  std::map<Music, Hearing> pieces = HearAll<Music>(true, MusicStretch);
  std::map<Music, Hearing> ambience;
  for (const Music backdrop : {Music::AthensAmbient, Music::SpartaAmbient, Music::CorinthAmbient}) {
    ambience.insert(pieces.extract(backdrop));
  }
  ASSERT_EQ(pieces.size(), 5);
  ASSERT_EQ(ambience.size(), 3);

  const auto [softest, loudest] = std::ranges::minmax(pieces | std::views::values, {}, &Hearing::Decibels);
  EXPECT_LE(loudest.Decibels - softest.Decibels, PieceSpread);
  for (const auto& [backdrop, hearing] : ambience) {
    EXPECT_LE(hearing.Decibels, softest.Decibels - AmbienceUnder) << static_cast<int>(backdrop);
  }
}

}  // namespace
}  // namespace halcyon
