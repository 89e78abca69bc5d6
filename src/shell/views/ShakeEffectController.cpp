#include "shell/views/ShakeEffectController.h"

#include <cmath>

#include "platform/Tween.h"
#include "services/SoundSystem.h"

namespace halcyon {
namespace {

constexpr float QuakeTime = 2;
constexpr float TremorTime = 0.02f;
constexpr float FlashTime = 0.4f;
constexpr float FadeTime = 0.1f;
constexpr float BrightestGlare = 0.5f;

// Runs from 0 to 1 in one stroke and back in the next.
float BackAndForth(float time, float stroke) { return 1 - std::abs(1 - std::fmod(time / stroke, 2.0f)); }

}  // namespace

void ShakeEffectController::Shake() {
  SetActive(true);
  Sounds().PlaySoundAndMuteMusic(SoundEffect::EarthQuake);
  // A quake during a quake starts the tremor afresh, so that the end of the first cannot cut the second short.
  _playing.Restart(Play());
}

Routine ShakeEffectController::Play() {
  co_await Tween(0, QuakeTime, QuakeTime, Ease::Linear, [this](float time) {
    Assign(_shake, BackAndForth(time, TremorTime));
    Assign(_glare, BrightestGlare * Eased(Ease::InOutSine, BackAndForth(time, FlashTime)));
  });
  Assign(_shake, 0.0f);
  co_await Tween(_glare, 0, FadeTime, Ease::InOutSine, [this](float glare) { Assign(_glare, glare); });
  SetActive(false);
  Sounds().PlayGameMusic();
}

}  // namespace halcyon
