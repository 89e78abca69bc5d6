/*
 * Puts the tooltip panel behind the ITooltipPanel interface, while its layout reads the pointer's
 * place and the side to extend to from two properties.
 */
#pragma once

#include <QPointF>

#include "platform/controls/Label.h"
#include "services/TooltipSystem.h"

namespace halcyon {

// The panel of the pointer tooltip.
class TooltipView : public Node, public ITooltipPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, message);
  Q_PROPERTY(QPointF pointer READ Pointer NOTIFY changed)
  Q_PROPERTY(bool extendsRight READ ExtendsRight NOTIFY changed)

 public:
  explicit TooltipView(Node* parent);

  void Show(const std::string& text, TooltipSide side, Point pointer) override;
  // Changes visibility alone: text, side and pointer stay until the next Show replaces them.
  void Hide() override { SetActive(false); }
  bool IsShown() const override { return IsActive(); }

  QPointF Pointer() const { return {_pointer.X, _pointer.Y}; }
  // Any side other than Right reads as false.
  bool ExtendsRight() const { return _side == TooltipSide::Right; }

 private:
  Point _pointer;
  TooltipSide _side = TooltipSide::Right;
};

}  // namespace halcyon
