#include "services/TooltipSystem.h"

#include "platform/FrameClock.h"
#include "platform/Input.h"

namespace halcyon {
namespace {

// Keeps the tap that opens a tooltip from closing it at once.
constexpr double GraceSeconds = 0.1;

}  // namespace

void TooltipSystem::Initialize() {
  GameSystem::Add(*this);
  Hide();
}

void TooltipSystem::Update() {
  if (Input::IsAnythingHeld() && FrameClock::Time() - _showTooltipTime > GraceSeconds) Hide();
}

void TooltipSystem::Show(const std::string& text, bool right) {
  _panel.Show(text, right ? TooltipSide::Right : TooltipSide::Left, Input::PointerPosition());
  _showTooltipTime = FrameClock::Time();
}

}  // namespace halcyon
