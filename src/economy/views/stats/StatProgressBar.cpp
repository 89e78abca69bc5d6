/*
 * Turns a specialist's training turns into the fill of a bar and eases the bar toward each new
 * value. A state update works out the fraction, SetProgress drops it if it has not changed, and
 * otherwise a restarted routine tweens on from the fill on screen. A stat without a specialist
 * keeps its bar inactive and skips its updates.
 */
#include "economy/views/stats/StatProgressBar.h"

#include "economy/views/stats/SpecialistTexts.h"
#include "state/GameState.h"

namespace halcyon {
namespace {

constexpr float FillTime = 0.5f;
constexpr float EmptyTime = 0.25f;

}  // namespace

void StatProgressBar::Initialize() {
  const Stat& stat = GetContext()->Model();
  _bar.SetActive(SpecialistOf(stat).has_value());
  _bar.SetColor(stat.ProgressColor);
  _bar.SetFill(0);
}

void StatProgressBar::UpdateState() {
  const auto kind = SpecialistOf(GetContext()->Model());
  if (!kind) return;
  // At least 1, so that the division holds: 3 turns of 4 give 0.75.
  const int turns = std::max(Game().GetSpecialStatTurns(*kind), 1);
  SetProgress(static_cast<float>(Game().SpecialStatTurns[*kind]) / static_cast<float>(turns));
}

void StatProgressBar::SetProgress(float percent) {
  // The stat changes at every step of a slider, which must not start the bar's run anew.
  if (std::exchange(_progress, percent) == percent) return;
  // A fall to zero, say from 0.75, first runs up to full and then empties.
  _animation.Restart(percent == 0 ? RunFullAndEmpty() : FillTo(percent, FillTime, Ease::InOutSine));
}

Routine StatProgressBar::FillTo(float fill, float seconds, Ease ease) {
  return Tween(_bar.Fill(), fill, seconds, ease, [this](float value) { _bar.SetFill(value); });
}

Routine StatProgressBar::RunFullAndEmpty() {
  co_await FillTo(1, FillTime, Ease::InOutSine);
  co_await FillTo(0, EmptyTime, Ease::OutSine);
}

}  // namespace halcyon
