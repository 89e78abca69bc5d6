#pragma once

#include "ui/CounterButtonView.h"

namespace halcyon {

// A button of the HUD, with a caption.
class MenuButtonView : public CounterButtonView {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, title);

 public:
  using CounterButtonView::CounterButtonView;

  void SetTitle(std::string title) { _title.SetText(std::move(title)); }
};

}  // namespace halcyon
