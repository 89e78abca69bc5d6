/*
 * Starts the panel hidden on the tooltip layer and fills it before showing it.
 */
#include "ui/TooltipView.h"

namespace halcyon {

TooltipView::TooltipView(Node* parent) : Node(parent) {
  SetLayer(Layer::Tooltip);
  SetActive(false);
}

void TooltipView::Show(const std::string& text, TooltipSide side, Point pointer) {
  _message.SetText(text);
  Assign(_side, side);
  Assign(_pointer, pointer);
  // Last, so that the former message and place don't show first.
  SetActive(true);
}

}  // namespace halcyon
