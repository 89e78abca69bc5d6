#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "state/Enums.h"

namespace halcyon {

// The emblem of a stat or a specialist with a value beside it. A specialist's can explain itself in a tooltip.
class StatIconView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(Alignment alignment MEMBER _alignment NOTIFY changed)
  HALCYON_CONTROL(Button, button);
  HALCYON_CONTROL(Image, icon);
  HALCYON_CONTROL(Label, value);
  HALCYON_CONTROL(Label, tooltip);

 public:
  enum class Alignment { Left, Center, Right };
  Q_ENUM(Alignment)

  explicit StatIconView(Node* parent);
  ~StatIconView() override { HideTooltip(); }

  // Takes its tooltip away. Center leaves the value's box as it was.
  void Setup(Sprite icon, std::string text, Alignment alignment);
  void SetupTooltip(SpecialStat special);

  // Closes it instead when it is open.
  void ShowTooltip();
  void HideTooltip();

 private:
  void OnVisibleChanged() override { HideTooltip(); }

  // At most one is open in the whole game.
  static inline StatIconView* _activeTooltip = nullptr;
  std::optional<SpecialStat> _tooltipType;
  Alignment _alignment = Alignment::Center;
};

}  // namespace halcyon
