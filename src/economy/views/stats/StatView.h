/*
 * Declares the view that joins a stat's icon, figures and training bar with one button for its
 * tooltip. The views share a static pointer to the one that opened a tooltip last.
 */
#pragma once

#include "economy/views/stats/StatProgressBar.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"

namespace halcyon {

// One stat on the top bar.
class StatView : public Node, public ContextView<StatContext> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(bool shrinking MEMBER _shrinking NOTIFY changed)
  HALCYON_CONTROL(Button, button);
  HALCYON_CONTROL(Image, icon);
  HALCYON_CONTROL(Label, value);
  HALCYON_CONTROL(Label, growth);
  HALCYON_CONTROL(StatProgressBar, progress);

 public:
  explicit StatView(Node* parent);

 private:
  void Initialize() override;
  void UpdateState() override;
  void ShowTooltip();
  void ToggleTooltip();
  bool OwnsTooltip() const;

  // The line whose tooltip was opened last.
  static inline const StatView* _tooltipSrc = nullptr;
  // Set by the press and used up by the click, on mobile alone.
  bool _ownedTooltipAtPress = false;
  // True while growth is below zero; zero growth does not count.
  bool _shrinking = false;
};

}  // namespace halcyon
