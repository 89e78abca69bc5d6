/*
 * Shows a stat's amount, growth and training, and drives its tooltip. Away from mobile, the
 * pointer opens it on entering and closes it on leaving. On mobile the press notes whether the
 * open tooltip is this view's own, and the click that follows uses up the note to decide between
 * closing and opening.
 */
#include "economy/views/stats/StatView.h"

#include "economy/views/stats/StatTooltip.h"
#include "services/LocalizationSystem.h"
#include "services/TooltipSystem.h"
#include "state/Config.h"

namespace halcyon {

StatView::StatView(Node* parent) : Node(parent), ContextView(this) {
  _button.Silent = true;
  if (Config::IsMobile()) {
    // The finger closes any tooltip as it lands, well before it lifts again.
    _button.OnDown = [this] { _ownedTooltipAtPress = OwnsTooltip(); };
    _button.OnClick = [this] { ToggleTooltip(); };
  } else {
    _button.OnEnter = [this] { ShowTooltip(); };
    _button.OnExit = [] { Tooltips().Hide(); };
  }
}

void StatView::Initialize() {
  _icon.SetSprite(GetContext()->Model().Icon);
  _progress.Attach(*GetContext());
}

void StatView::UpdateState() {
  const StatContext& stat = *GetContext();
  std::string amount = Texts().ReplaceNumberTruncated(stat.CurValue.Value());
  // MaxInt stands for no limit, and the amount is then shown alone.
  if (const int limit = stat.MaxValue.Value(); limit != MaxInt) {
    amount += "/" + Texts().ReplaceNumberTruncated(static_cast<float>(limit));
  }
  _value.SetText(amount);
  _growth.SetText(Texts().ToModifier(stat.Growth.Value()));
  Assign(_shrinking, stat.Growth.Value() < 0);
}

void StatView::ShowTooltip() {
  const Stat& stat = GetContext()->Model();
  const bool right = stat.Id != StatIds::Army && stat.Id != StatIds::Gold;
  Tooltips().Show(GenerateTooltip(stat), right);
  _tooltipSrc = this;
}

void StatView::ToggleTooltip() {
  // Without the note from the press, a second tap would find the tooltip closed and open it again.
  if (std::exchange(_ownedTooltipAtPress, false) || OwnsTooltip()) return Tooltips().Hide();
  ShowTooltip();
}

// The pointer is not cleared when a tooltip closes, so both halves are needed.
bool StatView::OwnsTooltip() const { return _tooltipSrc == this && Tooltips().IsShown(); }

}  // namespace halcyon
