/*
 * Reads a WAV file on demand, to measure it or to decode it. The first length and the first kept
 * samples are remembered in mutable members, so that const clips can fill them.
 */
#include "platform/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <climits>

#include "platform/Log.h"

namespace halcyon {

float AudioClip::Length() const {
  if (!_length) _length = Measure();
  return *_length;
}

float AudioClip::Measure() const {
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV(_file.c_str(), &format, &bytes, &size)) {
    WarnUnreadable();
    return 0;
  }
  SDL_FreeWAV(bytes);
  // 44,100 Hz in 16-bit stereo makes 44,100 * 2 * 16 / 8 = 176,400 bytes a second, so 352,800
  // bytes last 2 seconds.
  const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / CHAR_BIT;
  return static_cast<float>(size) / static_cast<float>(bytesPerSecond);
}

AudioClip::Samples AudioClip::Decode() const {
  Samples samples(Mix_LoadWAV(_file.c_str()), Mix_FreeChunk);
  if (!samples) WarnUnreadable();
  return samples;
}

Mix_Chunk* AudioClip::KeptSamples() const {
  // A failed decode is kept too, as a null pointer, so the file is neither tried nor warned about
  // again.
  if (!_samples) _samples = Decode();
  return _samples->get();
}

void AudioClip::WarnUnreadable() const {
  Log::Warning(fmt::format("Cannot read the sound {}: {}", _file.string(), SDL_GetError()));
}

}  // namespace halcyon
