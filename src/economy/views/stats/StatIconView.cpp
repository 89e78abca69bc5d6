/*
 * Shows an icon with a text, and a tooltip on a specialist if SetupTooltip has named one. The
 * icons share _activeTooltip, so that opening one tooltip closes the one before.
 */
#include "economy/views/stats/StatIconView.h"

#include "economy/views/stats/SpecialistTexts.h"
#include "state/Config.h"

namespace halcyon {

StatIconView::StatIconView(Node* parent) : Node(parent) {
  _tooltip.SetActive(false);
  _button.SetActive(false);
  _button.Silent = true;
  // A touch screen has no hovering, so a tap opens the tooltip and a second tap closes it.
  if (Config::IsMobile()) {
    _button.OnClick = [this] { ShowTooltip(); };
  } else {
    _button.OnEnter = [this] { ShowTooltip(); };
    _button.OnExit = [this] { HideTooltip(); };
  }
}

void StatIconView::Setup(Sprite icon, std::string text, Alignment alignment) {
  _icon.SetSprite(std::move(icon));
  _value.SetText(std::move(text));
  // Center changes nothing: an alignment set earlier stays.
  if (alignment != Alignment::Center) Assign(_alignment, alignment);
  // Setup takes away any earlier tooltip, so SetupTooltip has to be called after it.
  _tooltipType.reset();
  _button.SetActive(false);
  HideTooltip();
}

void StatIconView::SetupTooltip(SpecialStat special) {
  _tooltipType = special;
  _button.SetActive(true);
}

void StatIconView::ShowTooltip() {
  if (!_tooltipType) return;
  if (_activeTooltip == this) return HideTooltip();
  if (_activeTooltip) _activeTooltip->HideTooltip();
  _activeTooltip = this;
  _tooltip.SetText(IntroduceSpecialist(*_tooltipType) + "\n" + SpecialistProgress(*_tooltipType));
  _tooltip.SetActive(true);
}

void StatIconView::HideTooltip() {
  _tooltip.SetActive(false);
  // An icon clears only its own entry, so hiding it doesn't lose track of another's open tooltip.
  if (_activeTooltip == this) _activeTooltip = nullptr;
}

}  // namespace halcyon
