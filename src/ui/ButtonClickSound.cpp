/*
 * Turns button feedback into sounds through a subscription that the object holds.
 */
#include "ui/ButtonClickSound.h"

#include "platform/controls/Button.h"
#include "services/SoundSystem.h"
#include "state/Config.h"

namespace halcyon {
namespace {

void Play(const Button& /*button*/, PointerEvent event) {
  switch (event) {
    case PointerEvent::Down: return Sounds().PlaySound(SoundEffect::ButtonClickOn);
    case PointerEvent::Click: return Sounds().PlaySound(SoundEffect::ButtonClickOff);
    case PointerEvent::Enter:
      // Hovering takes the throttled call, since a pointer that sweeps over a row of buttons
      // enters many in quick succession.
      if (!Config::IsMobile()) Sounds().PlaySoundThrottleCheck(SoundEffect::MouseOn);
  }
}

}  // namespace

ButtonClickSound::ButtonClickSound() : _feedback(Button::OnFeedback(Play)) {}

}  // namespace halcyon
