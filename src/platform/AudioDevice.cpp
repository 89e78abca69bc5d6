#include "platform/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "platform/Log.h"

namespace halcyon {
namespace {

constexpr int SampleRate = 44'100;
constexpr int Stereo = 2;
// 23 ms: a click still feels immediate.
constexpr int BufferFrames = 1024;

}  // namespace

AudioDevice::AudioDevice() {
  // Or SDL would swallow the signals that end the program.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  _open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(SampleRate, AUDIO_S16SYS, Stereo, BufferFrames) == 0;
  if (!_open) Log::Info(fmt::format("No sound: {}", SDL_GetError()));
}

AudioDevice::~AudioDevice() {
  if (_open) Mix_CloseAudio();
  _open = false;
  Mix_Quit();
  SDL_Quit();
}

}  // namespace halcyon
